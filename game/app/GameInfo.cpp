// The game's identity as the platform layer reports it.
namespace game_info {
const char* DisplayName() { return "Snack Town"; }
}
