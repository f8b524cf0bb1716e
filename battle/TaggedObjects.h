#pragma once
// The fighters of each side, listed once a frame. Every enemy looks for the nearest player-side
// object each frame and auto-play for the nearest enemy; one scan of the world per frame
// serves them all instead of one per asker.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace tagged_objects {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kEnemy = "Enemy";

// Active objects tagged "Player" or "Enemy" (creation order), as listed at the first ask of
// this frame; ones destroyed, deactivated or retagged since are skipped.
template <class F>
void ForEach(std::string_view tag, F&& f);

namespace detail {
const std::vector<engine::Ref<engine::GameObject>>& List(std::string_view tag);
}

template <class F>
void ForEach(std::string_view tag, F&& f) {
  for (const engine::Ref<engine::GameObject>& ref : detail::List(tag)) {
    engine::GameObject* go = ref.get();
    if (go && go->tag() == tag && go->activeInHierarchy()) f(go);
  }
}

}  // namespace tagged_objects
