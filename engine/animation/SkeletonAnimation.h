#pragma once
// A character drawn from part sprites and animated by procedural poses (see CharacterClips.h).
//
// Content fields:
//   skeletonData       the character assembly asset ("assembly")
//   startingSkin       skin shown after Initialize (empty: the first skin of the data)
//   startingAnimation  animation played after Initialize, looping ("Idle"; empty: the setup pose)
//   timeScale          speed of the animation clock (1 = game time)
//
// Parts: Initialize gives the component's object one child per part of the assembly, named after the
// part ("leg_l", "torso", "head", ...), each with a SpriteRenderer in the Characters layer whose order is
// the part's place in the current view's draw order; an existing child of that name with a
// SpriteRenderer is reused (copies of a built character keep theirs). The object also carries a
// SortingGroup, so the character sorts among others by its own y and its parts by their order. Mirror
// the character with a negative x scale on an ancestor: the parts' places and turns mirror with it
// (turns are written reversed while mirrored, see PlaceParts, and follow a new facing at the next
// animation step or ApplyPose).
//
// Contracts:
// - OnCreated calls Initialize when the data is set (a missing one is reported at the first update);
//   Initialize rebuilds everything from the data (skin, setup pose, the starting animation) and may be
//   called again.
// - SetSkin swaps every part sprite at once; SetAnimation(0, ...) replaces the animation at once (its
//   view and first pose are applied before it returns). ApplyPose shows the current pose now.
// - The clock advances in the frame-hook phase (game delta × timeScale), from the frame after the
//   animation was set, while the component is active in the scene.
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/CharacterClips.h"
#include "engine/animation/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"

namespace engine {

class Scene;
class SceneObject;
class SpriteRenderer;

class SkeletonAnimation : public Component {
  ENGINE_REFLECT(SkeletonAnimation)

 public:
  // Code that adds the component sets the data right after (SetData): only content-built ones build here.
  void OnCreated() override {
    if (skeletonData) Initialize();
  }
  void OnActivated() override;
  void OnFirstUpdate() override;

  void Initialize();

  SkeletonData* Data() const { return skeletonData; }
  // Replaces the data and rebuilds (Initialize).
  void SetData(SkeletonData* data);

  // The skins of the data, in data order (empty without data).
  const std::vector<std::string>& SkinNames() const;
  // False (and nothing changes) for a name the data does not have.
  bool SetSkin(std::string_view name);
  const std::string& Skin() const { return skin_; }

  // Every part back at its assembly place: no turn, no stretch.
  void SetToSetupPose();
  // The current animation's pose at its current time, with the current skin, now.
  void ApplyPose();

  // Only track 0 exists. False (nothing changes) for another track or an unknown name.
  bool SetAnimation(int track, std::string_view name, bool loop);
  const std::string& AnimationName() const { return animation_; }
  bool Looping() const { return loop_; }
  double AnimationTime() const { return time_; }
  SkeletonView View() const { return view_; }

  float TimeScale() const { return timeScale; }
  void SetTimeScale(float s) { timeScale = s; }

  // The object of a part, or nullptr.
  SceneObject* Part(std::string_view partName) const;
  SpriteRenderer* PartRenderer(std::string_view partName) const;

 private:
  friend class AnimationSystem;

  // What placing one part needs, gathered when the data, the view or the scene's structure change
  // rather than every frame.
  struct PartRig {
    SceneObject* object = nullptr;    // the part's object (valid while rigScene_ stands at rigVersion_)
    int slot = -1;                    // its slot in the view, or -1
    bool placed = false;              // in the view (and, for a follower, its leader too)
    bool follows = false;             // carried by a leader: its turn and stretch, about its pivot
    PartRole role = PartRole::Other;  // whose pose it takes: its own, or its leader's
    Vec2 pivot;                       // its pivot in px; a follower's: its leader's
    Vec2 arm;                         // a follower's: from the leader's pivot to its own
  };

  // Moves the clip on; the parts are placed only when `placeParts` (AnimationSystem's posing).
  void Advance(double gameDelta, uint64_t frame, bool placeParts);
  void ShowView();              // sprites, order and visibility of the parts for skin and view
  void PlaceParts(bool setup);  // places, turns and stretches
  void RigSlots();              // rig_ pivots, roles and leaders for the data and view
  void RigObjects(const Scene& scene);
  bool Mirrored() const;  // the lossy scale's x and y differ in sign

  SkeletonData* skeletonData = nullptr;
  std::string startingSkin;
  std::string startingAnimation = "Idle";
  float timeScale = 1.0f;

  std::vector<ObjectRef> parts_;
  std::vector<PartRole> roles_;
  // One per part: slots for rigData_ and rigView_, objects while rigScene_ stands at rigVersion_.
  std::vector<PartRig> rig_;
  const SkeletonData* rigData_ = nullptr;
  SkeletonView rigView_ = SkeletonView::Front;
  const Scene* rigScene_ = nullptr;
  uint64_t rigVersion_ = 0;
  int skinIndex_ = -1;
  std::string skin_;
  std::string animation_;
  CharacterClipInfo clip_{};
  bool hasClip_ = false;
  bool loop_ = true;
  double time_ = 0.0;
  uint64_t setFrame_ = 0;
  SkeletonView view_ = SkeletonView::Front;
  bool registered_ = false;
};

}  // namespace engine
