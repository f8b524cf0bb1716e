#pragma once
// Base of everything a Ref can point at, and the generation-checked handle.
#include <cstdint>
#include <string>

namespace engine {

struct ObjectId {
  uint32_t index = 0;  // 0 = none
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

class Object;

namespace object_detail {
// One slot of the world's object table; a freed slot bumps its generation.
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
// The table as the world last laid it out, so the liveness check every Ref makes inlines.
// Objects live on the main thread only.
inline const Slot* g_slots = nullptr;
inline uint32_t g_slotCount = 0;
}  // namespace object_detail

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // True once Destroy has been called (the object may still exist until the end of the frame).
  bool IsDestroyed() const { return destroyRequested_; }

  // Whether a live object holds this id (false after it is freed or its slot reused).
  static bool IsAlive(ObjectId id) {
    if (id.index == 0 || id.index >= object_detail::g_slotCount) return false;
    const object_detail::Slot& s = object_detail::g_slots[id.index];
    return s.generation == id.generation && s.object != nullptr;
  }
  static Object* Lookup(ObjectId id);

 protected:
  friend class World;
  ObjectId id_;
  bool destroyRequested_ = false;
};

// A weak handle: reads empty as soon as Destroy is called on its object (the object itself
// lives on until the end of the frame).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), id_(p ? p->id() : ObjectId{}) {}
  template <class U>
  Ref(const Ref<U>& other) : ptr_(other.get()), id_(other.get() ? other.id() : ObjectId{}) {}

  T* get() const { return (ptr_ && Object::IsAlive(id_) && !ptr_->IsDestroyed()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectId id() const { return id_; }
  void reset() { ptr_ = nullptr; id_ = {}; }

  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  ObjectId id_;
};

// Switches an object held by a handle on or off; an empty handle is skipped.
template <class G>
void SetActive(const Ref<G>& object, bool on) {
  if (G* o = object.get()) o->SetActive(on);
}

// Sets the text of a label held by a handle; an empty handle is skipped.
template <class L, class Text>
void SetText(const Ref<L>& label, const Text& text) {
  if (L* l = label.get()) l->SetText(text);
}

}  // namespace engine
