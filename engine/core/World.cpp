#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

// ---- Object ----

Object::Object() { id_ = World::Get().Register(this); }
Object::~Object() { World::Get().Unregister(id_); }
Object* Object::Lookup(ObjectId id) { return World::Get().Lookup(id); }

// ---- World ----

namespace {
// Zero before any constructor runs; made at the first use. Objects live on the main thread
// only, so no guard: the lookup every Ref makes stays a few loads.
World* g_world = nullptr;
[[gnu::noinline]] World& MakeWorld() {
  // Never destroyed: objects still alive at exit stay reachable instead of being torn down
  // after the statics they use.
  g_world = new World;
  return *g_world;
}
}  // namespace

World& World::Get() { return g_world ? *g_world : MakeWorld(); }

ObjectId World::Register(Object* o) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
    PublishSlots();
  }
  slots_[index].object = o;
  return {index, slots_[index].generation};
}

void World::Unregister(ObjectId id) {
  if (!Lookup(id)) return;
  Slot& s = slots_[id.index];
  s.object = nullptr;
  if (++s.generation == 0) s.generation = 1;
  freeSlots_.push_back(id.index);
  ++releasedSinceCompact_;
}

static World::Entry EntryOf(Object* o) { return {o, o->id()}; }

GameObject* World::CreateObject(std::string_view name, GameObject* parent) {
  auto* go = new GameObject(name);
  go->createOrder_ = nextCreateOrder_++;
  objects_.push_back(EntryOf(go));
  if (parent) {
    go->transform_.SetParent(&parent->transform_, false);
    if (parent->IsDestroyed()) go->destroyRequested_ = true;  // freed with its parent
  }
  return go;
}

void World::OnAttached(Component* c) {
  c->attachOrder_ = nextAttachOrder_++;
  components_.push_back(EntryOf(c));
  if (c->gameObject_->IsDestroyed()) {
    c->destroyRequested_ = true;
    return;
  }
  Awaken(c);
}

void World::Awaken(Component* c) {
  if (c->awoken_ || c->IsDestroyed() || !c->gameObject_->activeInHierarchy()) return;
  c->awoken_ = true;
  c->Awake();
  Enable(c);
}

void World::Enable(Component* c) {
  if (!c->awoken_ || c->enabledCalled_ || c->IsDestroyed() || !c->enabled_ ||
      !c->gameObject_->activeInHierarchy())
    return;
  c->enabledCalled_ = true;
  if (c->phases_ & component_phases::kUpdate) updaters_.Insert(EntryOf(c), c->attachOrder_);
  if (c->phases_ & component_phases::kLateUpdate) lateUpdaters_.Insert(EntryOf(c), c->attachOrder_);
  c->OnEnable();
  if (!c->started_) pendingStart_.push_back(EntryOf(c));
}

void World::Disable(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  if (c->phases_ & component_phases::kUpdate) updaters_.Remove(c->attachOrder_);
  if (c->phases_ & component_phases::kLateUpdate) lateUpdaters_.Remove(c->attachOrder_);
  c->OnDisable();
}

void World::Activated(GameObject* go) {
  if (!go->activeInHierarchy()) return;  // a callback above switched it off again
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (!c->awoken_)
      Awaken(c);
    else
      Enable(c);
  }
  // A callback may reparent children; walk a copy.
  std::vector<Transform*> children = go->transform_.children();
  for (Transform* ch : children)
    if (ch->parent() == &go->transform_ && ch->gameObject()->activeSelf())
      Activated(ch->gameObject());
}

void World::Deactivated(GameObject* go) {
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    Disable(c);
    StopRoutines(c);
  }
  std::vector<Transform*> children = go->transform_.children();
  for (Transform* ch : children)
    if (ch->parent() == &go->transform_ && ch->gameObject()->activeSelf())
      Deactivated(ch->gameObject());
}

void World::StopRoutines(Component* c) {
  bool erase = resumingRoutine == nullptr;
  for (auto& e : c->routines_) {
    e.stopped = true;
    if (e.routine.handle() && e.routine.handle().address() != resumingRoutine)
      e.routine = Routine();
  }
  if (erase) c->routines_.clear();
}

void World::StopRoutines(Component* c, std::string_view name) {
  bool any = false;
  for (auto& e : c->routines_) {
    if (e.name != name) continue;
    any = true;
    e.stopped = true;
    if (e.routine.handle() && e.routine.handle().address() != resumingRoutine)
      e.routine = Routine();
  }
  // While a frame runs the list may be walked by the routine phase: it sweeps afterwards.
  if (any && resumingRoutine == nullptr)
    std::erase_if(c->routines_, [](const Component::RoutineEntry& e) { return e.stopped; });
}

void World::PhaseList::Insert(const Entry& e, uint64_t order) {
  // Nearly always the newest component; otherwise its place by attach order.
  auto at = items.end();
  if (!items.empty() && items.back().order > order)
    at = std::upper_bound(items.begin(), items.end(), order,
                          [](uint64_t o, const Listed& l) { return o < l.order; });
  items.insert(at, {e, order});
  if (Running() && order <= visited) ++next;
}

void World::PhaseList::Remove(uint64_t order) {
  auto at = std::lower_bound(items.begin(), items.end(), order,
                             [](const Listed& l, uint64_t o) { return l.order < o; });
  if (at == items.end() || at->order != order) return;
  items.erase(at);
  if (Running() && order <= visited) --next;
}

void World::ListRoutines(Component* c) {
  c->routineListed_ = true;
  routineOwners_.Insert(EntryOf(c), c->attachOrder_);
}

// ---- destruction ----

void World::MarkTree(GameObject* go) {
  go->destroyRequested_ = true;
  for (auto& c : go->components_) c->destroyRequested_ = true;
  for (Transform* ch : go->transform_.children()) MarkTree(ch->gameObject());
}

static void CollectTree(GameObject* go, std::vector<GameObject*>& out) {
  out.push_back(go);
  for (Transform* ch : go->transform().children()) CollectTree(ch->gameObject(), out);
}

void World::RequestDestroy(GameObject* go) {
  if (!go || go->IsDestroyed()) return;
  MarkTree(go);
  destroyQueue_.push_back(EntryOf(go));
}

void World::RequestDestroy(Component* c) {
  if (!c || c->IsDestroyed()) return;
  c->destroyRequested_ = true;
  destroyQueue_.push_back(EntryOf(c));
}

void World::Requeue(GameObject* go) { destroyQueue_.push_back(EntryOf(go)); }

void World::RequestDestroyLater(Object* o, double untilTime) {
  if (!o || o->IsDestroyed()) return;
  delayed_.push_back({o, o->id(), untilTime});
}

void World::QueueDestroyDue() {
  if (delayed_.empty()) return;
  // Collected first: a destroy may not add delayed work, but keep the walk simple.
  std::vector<Delayed> due;
  std::erase_if(delayed_, [&](const Delayed& d) {
    if (Lookup(d.id) != d.object) return true;
    if (Time::time + 1e-6 < d.until) return false;
    due.push_back(d);
    return true;
  });
  for (const Delayed& d : due) {
    if (Lookup(d.id) != d.object) continue;
    if (auto* go = dynamic_cast<GameObject*>(d.object))
      RequestDestroy(go);
    else if (auto* c = dynamic_cast<Component*>(d.object))
      RequestDestroy(c);
  }
}

void World::FlushDestroys() {
  bool wasBusy = busy;
  busy = true;
  // OnDestroy may destroy more; bounded so a callback that keeps making work cannot hang us.
  for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
    std::vector<Entry> work;
    work.swap(destroyQueue_);
    for (const Entry& e : work) {
      if (!Alive(e)) continue;  // freed already, with its parent
      if (auto* go = dynamic_cast<GameObject*>(e.object))
        DestroyObjectNow(go, true);
      else if (auto* c = dynamic_cast<Component*>(e.object))
        DestroyComponentNow(c, true);
    }
  }
  busy = wasBusy;
  Compact();
}

static void FreeTree(GameObject* go) {
  std::vector<Transform*> children = go->transform().children();
  for (Transform* ch : children) FreeTree(ch->gameObject());
  delete go;
}

void World::DestroyObjectNow(GameObject* go, bool callbacks) {
  if (callbacks) {
    // Callbacks may add components or children to the dying tree; they go with it.
    std::vector<GameObject*> tree;
    for (int pass = 0; pass < 8; ++pass) {
      tree.clear();
      CollectTree(go, tree);
      bool any = false;
      for (GameObject* o : tree) {
        MarkTree(o);
        for (size_t i = 0; i < o->components_.size(); ++i) {
          Component* c = o->components_[i].get();
          c->destroyRequested_ = true;
          if (c->enabledCalled_) {
            any = true;
            Disable(c);
          }
          StopRoutines(c);
        }
      }
      for (GameObject* o : tree) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
          Component* c = o->components_[i].get();
          if (c->awoken_ && !c->destroyNotified_) {
            any = true;
            c->destroyNotified_ = true;
            c->OnDestroy();
          }
        }
      }
      if (!any) break;
    }
  }
  if (Transform* p = go->transform_.parent_) {
    auto& sib = p->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &go->transform_), sib.end());
    go->transform_.parent_ = nullptr;
  }
  FreeTree(go);
}

void World::DestroyComponentNow(Component* c, bool callbacks) {
  if (callbacks) {
    Disable(c);
    StopRoutines(c);
    if (c->awoken_ && !c->destroyNotified_) {
      c->destroyNotified_ = true;
      c->OnDestroy();
    }
  }
  auto& list = c->gameObject_->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::DestroyAll(bool callbacks) {
  bool wasBusy = busy;
  busy = true;
  if (callbacks) FlushDestroys();
  for (int pass = 0; pass < 16; ++pass) {
    std::vector<Entry> roots;
    for (const Entry& e : objects_)
      if (Alive(e) && !static_cast<GameObject*>(e.object)->transform_.parent_) roots.push_back(e);
    if (roots.empty()) break;
    for (const Entry& e : roots)
      if (Alive(e)) DestroyObjectNow(static_cast<GameObject*>(e.object), callbacks);
    if (callbacks) FlushDestroys();
  }
  destroyQueue_.clear();
  delayed_.clear();
  pendingStart_.clear();
  busy = wasBusy;
  Compact(true);
}

void World::Compact(bool all) {
  // Only freed objects leave dead entries, and the lists skip them: a sweep waits until they
  // are a fair part of the lists, so a frame that frees one object does not walk them all.
  if (releasedSinceCompact_ == 0) return;
  if (!all && releasedSinceCompact_ * 8 < objects_.size() + components_.size()) return;
  releasedSinceCompact_ = 0;
  auto dead = [this](const Entry& e) { return !Alive(e); };
  std::erase_if(objects_, dead);
  std::erase_if(components_, dead);
  for (auto& [tag, list] : tagged_) std::erase_if(list, dead);
  // Those freed without their OnDisable (a reset) are still listed; not while a phase runs.
  for (PhaseList* list : {&updaters_, &lateUpdaters_, &routineOwners_})
    if (!list->Running()) std::erase_if(list->items, [this](const Listed& l) { return !Alive(l.entry); });
}

// ---- frame phases ----

void World::RunStarts() {
  // Components made by a Start start in the same phase, so they too start before any Update.
  for (int pass = 0; pass < 8 && !pendingStart_.empty(); ++pass) {
    std::vector<Entry> work;
    work.swap(pendingStart_);
    for (const Entry& e : work) {
      if (!Alive(e)) continue;
      auto* c = static_cast<Component*>(e.object);
      // One that was disabled meanwhile is queued again by its next OnEnable.
      if (c->started_ || c->IsDestroyed() || !c->enabledCalled_) continue;
      c->started_ = true;
      c->Start();
    }
  }
}

void World::RunPhase(PhaseList& list, void (Component::*callback)()) {
  const uint64_t limit = nextAttachOrder_;  // ones added now wait for their Start
  list.visited = 0;
  for (list.next = 0; list.next < list.items.size();) {
    const Listed l = list.items[list.next++];
    list.visited = l.order;
    if (l.order >= limit) break;  // attach order: all the rest are new too
    if (!Alive(l.entry)) continue;
    auto* c = static_cast<Component*>(l.entry.object);
    if (c->started_ && c->enabledCalled_ && !c->IsDestroyed()) (c->*callback)();
  }
  list.next = kNoCursor;
}

void World::RunUpdates() { RunPhase(updaters_, &Component::Update); }

void World::RunLateUpdates() { RunPhase(lateUpdaters_, &Component::LateUpdate); }

void World::RunRoutines() {
  const uint64_t limit = nextAttachOrder_;  // components added now wait for the next frame
  PhaseList& list = routineOwners_;
  list.visited = 0;
  for (list.next = 0; list.next < list.items.size();) {
    const Listed l = list.items[list.next++];
    list.visited = l.order;
    if (l.order >= limit) break;
    if (!Alive(l.entry)) continue;
    auto* c = static_cast<Component*>(l.entry.object);
    if (c->routines_.empty()) continue;
    // A component going away keeps its routines until the flush frees it, but they stop here.
    if (c->IsDestroyed() || !c->gameObject_->activeInHierarchy()) continue;
    // By index: a routine may start others, which may grow the list.
    for (size_t k = 0; k < c->routines_.size(); ++k) {
      Component::RoutineEntry& r = c->routines_[k];
      if (r.stopped || !r.routine.Ready()) continue;
      auto h = r.routine.handle();
      resumingRoutine = h.address();
      h.resume();
      resumingRoutine = nullptr;
      if (c->IsDestroyed()) break;
    }
    std::erase_if(c->routines_, [](const Component::RoutineEntry& r) {
      return r.stopped || r.routine.Done();
    });
  }
  list.next = kNoCursor;
  // Components left without routines leave the list until they start another.
  std::erase_if(list.items, [this](const Listed& l) {
    if (!Alive(l.entry)) return true;
    auto* c = static_cast<Component*>(l.entry.object);
    if (!c->routines_.empty()) return false;
    c->routineListed_ = false;
    return true;
  });
}

// ---- queries ----

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const Entry& e : objects_)
    if (Alive(e) && !e.object->IsDestroyed()) out.push_back(static_cast<GameObject*>(e.object));
  return out;
}

const std::vector<World::Entry>& World::TaggedEntries(std::string_view tag) const {
  static const std::vector<Entry> none;
  auto it = tagged_.find(tag);
  return it == tagged_.end() ? none : it->second;
}

void World::Retag(GameObject* go, std::string_view from, std::string_view to) {
  const Entry self = EntryOf(go);
  if (Indexed(from)) {
    if (auto it = tagged_.find(from); it != tagged_.end())
      std::erase_if(it->second, [&](const Entry& e) { return e.id == self.id; });
  }
  if (!Indexed(to)) return;
  auto it = tagged_.find(to);
  if (it == tagged_.end()) it = tagged_.emplace(std::string(to), std::vector<Entry>{}).first;
  std::vector<Entry>& list = it->second;
  // Freed ones go first, so every entry left can be read for its creation order.
  std::erase_if(list, [this](const Entry& e) { return !Alive(e); });
  auto at = std::upper_bound(list.begin(), list.end(), go->createOrder_, [](uint64_t o, const Entry& e) {
    return o < static_cast<const GameObject*>(e.object)->createOrder_;
  });
  list.insert(at, self);
}

std::vector<GameObject*> World::NonPersistentRoots() const {
  std::vector<GameObject*> out;
  for (const Entry& e : objects_) {
    if (!Alive(e)) continue;
    auto* go = static_cast<GameObject*>(e.object);
    if (!go->transform_.parent_ && !go->persistent_) out.push_back(go);
  }
  return out;
}

std::vector<World::Entry> World::ActiveComponents() const {
  std::vector<Entry> out;
  for (const Entry& e : components_) {
    if (!Alive(e)) continue;
    auto* c = static_cast<Component*>(e.object);
    if (c->awoken_ && !c->IsDestroyed() && c->gameObject_->activeInHierarchy()) out.push_back(e);
  }
  return out;
}

}  // namespace engine
