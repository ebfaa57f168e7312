/*
 * Flies a group of coins in parallel, one tween sequence per coin, and reports each arrival as
 * well as the end of the whole group. OnCreated records the authored position and scale of each
 * coin. Play needs them because a finished flight leaves the coins at the target with scale zero.
 */
#include "game/effects/CollectGold.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(CollectGold, BaseBehaviour) { t.Field("childs", &CollectGold::childs); }

void CollectGold::OnCreated() {
  BaseBehaviour::OnCreated();
  if (childs.empty())
    for (size_t i = 0; i < Object()->ChildCount(); ++i) childs.emplace_back(Object()->Child(i));
  // An empty entry still gets placeholder values, so index i means the same coin in all three
  // vectors.
  for (const engine::ObjectRef& coin : childs) {
    startPositions.push_back(coin ? coin->LocalPosition() : engine::Vec3{});
    startScales.push_back(coin ? coin->LocalScale() : engine::Vec3::One());
  }
}

void CollectGold::Play(engine::Vec3 to, std::function<void(float)> OnSubComplete, std::function<void()> OnComplete) {
  onSubComplete = std::move(OnSubComplete);
  onComplete = std::move(OnComplete);
  arrived = 0;
  engine::Scene* scene = GetScene();
  if (!scene) return;
  engine::Tweens& tw = scene->System<engine::Tweens>();
  engine::TweenSequence all = tw.CreateParallel();
  for (size_t i = 0; i < childs.size(); ++i) {
    engine::SceneObject* coin = childs[i].Get();
    if (!coin) continue;
    // A group is reused: every coin starts from where and how big it was authored.
    coin->SetLocalPosition(startPositions[i]);
    coin->SetLocalScale(startScales[i]);
    engine::TweenSequence one = tw.CreateSequence();
    // The delay follows the index: coin 0 starts at once, while coin 3 waits 0.15 s and lands at
    // 0.15 + 0.5 + 0.07 + 0.8 = 1.52 s.
    one.AppendInterval(0.05 * static_cast<double>(i))
        .Append(tw.ScaleTo(coin, {0.8f, 0.8f, 0.8f}, 0.5))
        .AppendInterval(0.07)
        .Append(tw.MoveTo(coin, to, 0.8).Ease(engine::Ease::InBack))
        .AppendCallback([coin = engine::ObjectRef(coin)] {
          if (coin) coin->SetLocalScale({0.0f, 0.0f, 0.0f});
        })
        .OnComplete([this] { CoinArrived(); });
    all.Add(one);
  }
  all.OnComplete([this] {
       if (onComplete) {
         auto done = std::move(onComplete);
         onComplete = nullptr;
         done();
       }
     })
      .Owner(this);
}

void CollectGold::CoinArrived() {
  ++arrived;
  // Passes the running count, 1 for the first coin and 2 for the second, not a fraction of the
  // group.
  if (onSubComplete) onSubComplete(static_cast<float>(arrived));
}
