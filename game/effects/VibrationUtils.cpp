/*
 * Asks the platform for support first and reads the player's preference only when vibration is
 * possible.
 */
#include "game/effects/VibrationUtils.h"

#include "engine/core/Application.h"
#include "game/data/Prefs.h"

void VibrationUtils::Vibration() {
  engine::Platform& platform = engine::Application::GetPlatform();
  if (!platform.SupportsVibration() || !Prefs::IsVibrationOn()) return;
  platform.Vibrate();
}
