#include "battle/TaggedObjects.h"

#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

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
    l.players.clear();
    l.enemies.clear();
    engine::World& w = engine::World::Get();
    for (const engine::World::Entry& e : w.objectEntries()) {
      if (!w.Alive(e) || e.object->IsDestroyed()) continue;
      auto* go = static_cast<engine::GameObject*>(e.object);
      const std::string_view t = go->tag();
      if (t == kPlayer) {
        if (go->activeInHierarchy()) l.players.emplace_back(go);
      } else if (t == kEnemy) {
        if (go->activeInHierarchy()) l.enemies.emplace_back(go);
      }
    }
  }
  if (tag == kPlayer) return l.players;
  if (tag == kEnemy) return l.enemies;
  return l.none;
}

}  // namespace tagged_objects::detail
