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
bool Object::IsAlive(ObjectId id) { return World::Get().Lookup(id) != nullptr; }
Object* Object::Lookup(ObjectId id) { return World::Get().Lookup(id); }

// ---- World ----

World& World::Get() {
  // Never destroyed: objects still alive at exit stay reachable instead of being torn down
  // after the statics they use.
  static World* world = new World;
  return *world;
}

ObjectId World::Register(Object* o) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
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
  objects_.push_back(EntryOf(go));
  if (parent) {
    go->transform_.SetParent(&parent->transform_, false);
    if (parent->IsDestroyed()) go->destroyRequested_ = true;  // freed with its parent
  }
  return go;
}

void World::OnAttached(Component* c) {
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
  c->OnEnable();
  if (!c->started_) pendingStart_.push_back(EntryOf(c));
}

void World::Disable(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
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
  Compact();
}

void World::Compact() {
  // Only freed objects leave dead entries; most frames free none.
  if (releasedSinceCompact_ == 0) return;
  releasedSinceCompact_ = 0;
  std::erase_if(objects_, [this](const Entry& e) { return !Alive(e); });
  std::erase_if(components_, [this](const Entry& e) { return !Alive(e); });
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

void World::RunUpdates() {
  const size_t n = components_.size();  // ones added now wait for their Start
  for (size_t i = 0; i < n; ++i) {
    const Entry e = components_[i];
    if (!Alive(e)) continue;
    auto* c = static_cast<Component*>(e.object);
    if (c->started_ && c->enabledCalled_ && !c->IsDestroyed()) c->Update();
  }
}

void World::RunLateUpdates() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry e = components_[i];
    if (!Alive(e)) continue;
    auto* c = static_cast<Component*>(e.object);
    if (c->started_ && c->enabledCalled_ && !c->IsDestroyed()) c->LateUpdate();
  }
}

void World::RunRoutines() {
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry e = components_[i];
    if (!Alive(e)) continue;
    auto* c = static_cast<Component*>(e.object);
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
}

// ---- queries ----

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (const Entry& e : objects_)
    if (Alive(e) && !e.object->IsDestroyed()) out.push_back(static_cast<GameObject*>(e.object));
  return out;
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
