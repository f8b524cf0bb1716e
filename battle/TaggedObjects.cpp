/*
 * Gathers the tagged fighters of both sides into one static cache, rebuilt by the first List call
 * of a new frame number and read through ForEach.
 */
#include "battle/TaggedObjects.h"

#include "engine/core/Resets.h"
#include "engine/core/Time.h"

namespace tagged_objects::detail {
namespace {

struct Lists {
  long long frame = -1;
  std::vector<engine::Ref<engine::GameObject>> players, enemies, none;
};
Lists& L() {
  static Lists lists;
  return lists;
}
ENGINE_REGISTER_RESET("tagged fighters", [] { L() = Lists{}; });

}  // namespace

const std::vector<engine::Ref<engine::GameObject>>& List(std::string_view tag) {
  Lists& l = L();
  if (l.frame != engine::Time::frameCount) {
    l.frame = engine::Time::frameCount;
    // The vectors are refilled in place, so a returned reference must not be iterated across a
    // frame change.
    l.players.clear();
    l.enemies.clear();
    // The world keeps objects indexed by tag: this costs the tagged ones, not the scene.
    for (engine::GameObject* go : engine::FindGameObjectsWithTag(kPlayer)) l.players.emplace_back(go);
    for (engine::GameObject* go : engine::FindGameObjectsWithTag(kEnemy)) l.enemies.emplace_back(go);
  }
  if (tag == kPlayer) return l.players;
  if (tag == kEnemy) return l.enemies;
  // Any other tag gets an empty list.
  return l.none;
}

}  // namespace tagged_objects::detail
