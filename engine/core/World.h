#pragma once
// The registry of every live object and the engine's deferred work (starts, destroys).
// Engine-internal: game code uses GameObject, Destroy and the Find functions instead.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;

class World {
 public:
  static World& Get();
  World() { PublishSlots(); }

  // Slots: index 0 is never used, so a zero id always reads as none. A freed slot bumps its
  // generation, so an old id never matches the object that reuses the slot.
  ObjectId Register(Object* o);
  void Unregister(ObjectId id);
  Object* Lookup(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object : nullptr;
  }

  // A pointer with the id it had when stored; deferred work checks it before use.
  struct Entry {
    Object* object;
    ObjectId id;
  };
  bool Alive(const Entry& e) const { return Lookup(e.id) == e.object; }

  GameObject* CreateObject(std::string_view name, GameObject* parent);
  void OnAttached(Component* c);

  // Lifecycle steps shared by AddComponent, SetActive, SetEnabled and reparenting.
  void Awaken(Component* c);       // Awake (once), then OnEnable when active and enabled
  void Enable(Component* c);       // OnEnable if not yet called and active and enabled
  void Disable(Component* c);      // OnDisable if OnEnable ran
  void Activated(GameObject* go);  // the subtree just became active in the hierarchy
  void Deactivated(GameObject* go);
  void StopRoutines(Component* c);
  void StopRoutines(Component* c, std::string_view name);
  // Its first routine started: the routine phase visits it until none is left.
  void ListRoutines(Component* c);

  void RequestDestroy(GameObject* go);
  void RequestDestroy(Component* c);
  void RequestDestroyLater(Object* o, double untilTime);
  void Requeue(GameObject* go);     // marked for destruction but moved out of its dying parent
  void QueueDestroyDue();           // delayed destroys whose time has come
  void FlushDestroys();             // OnDisable, OnDestroy, free
  void DestroyAll(bool callbacks);  // everything, persistent objects too

  // Frame phases.
  void RunStarts();
  void RunUpdates();
  void RunRoutines();
  void RunLateUpdates();

  const std::vector<Entry>& objectEntries() const { return objects_; }
  // Objects by tag, creation order, kept current by SetTag; entries may be dead, destroyed
  // or inactive (callers check). "Untagged" is not indexed: look through objectEntries().
  static bool Indexed(std::string_view tag) { return tag != "Untagged"; }
  const std::vector<Entry>& TaggedEntries(std::string_view tag) const;
  void Retag(GameObject* go, std::string_view from, std::string_view to);
  // Live objects in creation order (objects awaiting destruction excluded).
  std::vector<GameObject*> Objects() const;
  std::vector<GameObject*> NonPersistentRoots() const;
  // Every awoken live component whose object is active in the hierarchy, attach order.
  std::vector<Entry> ActiveComponents() const;

  // Set while a routine's frame runs: it must not be destroyed underneath itself.
  void* resumingRoutine = nullptr;
  // Set while Engine::Step runs its phases, and while a scene load or a destroy flush runs:
  // work that would free objects is deferred instead.
  bool inFrame = false;
  bool busy = false;

 private:
  using Slot = object_detail::Slot;
  void PublishSlots() {
    object_detail::g_slots = slots_.data();
    object_detail::g_slotCount = static_cast<uint32_t>(slots_.size());
  }
  struct Listed {  // an entry with its attach order, readable after the object is freed
    Entry entry;
    uint64_t order;
  };
  // The components one frame phase visits, in attach order. While the phase runs, `next` is
  // the index it visits next and `visited` the attach order reached; additions and removals
  // at or behind that move `next` along, so the phase neither skips nor repeats anyone.
  static constexpr size_t kNoCursor = static_cast<size_t>(-1);
  struct PhaseList {
    std::vector<Listed> items;
    size_t next = kNoCursor;
    uint64_t visited = 0;
    void Insert(const Entry& e, uint64_t order);
    void Remove(uint64_t order);
    bool Running() const { return next != kNoCursor; }
  };
  struct Delayed {
    Object* object;
    ObjectId id;
    double until;
  };

  // Calls `callback` on every started, enabled component of a phase list attached before the
  // phase began.
  void RunPhase(PhaseList& list, void (Component::*callback)());

  static void MarkTree(GameObject* go);
  void DestroyObjectNow(GameObject* go, bool callbacks);
  void DestroyComponentNow(Component* c, bool callbacks);
  void Compact(bool all = false);

  std::vector<Slot> slots_{1};
  std::vector<uint32_t> freeSlots_;
  std::vector<Entry> objects_;     // GameObjects, creation order
  std::vector<Entry> components_;  // Components, attach order
  // Each phase visits only the components that can have work in it: enabled ones whose type
  // declares Update / LateUpdate, and ones that have started a routine since the last sweep.
  PhaseList updaters_;
  PhaseList lateUpdaters_;
  PhaseList routineOwners_;
  uint64_t nextAttachOrder_ = 1;
  uint64_t nextCreateOrder_ = 1;
  std::map<std::string, std::vector<Entry>, std::less<>> tagged_;
  std::vector<Entry> pendingStart_;
  std::vector<Entry> destroyQueue_;
  std::vector<Delayed> delayed_;
  size_t releasedSinceCompact_ = 0;  // slots freed since the entry lists were last compacted
};

// Scene bookkeeping the frame loop drives (SceneManager.cpp).
namespace scenes_internal {
void RunPendingLoad();
void Reset();
}  // namespace scenes_internal

}  // namespace engine
