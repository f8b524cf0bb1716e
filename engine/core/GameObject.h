#pragma once
// A named, tagged object in the scene with a Transform and components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject : public Object {
 public:
  // Made in the active scene (or under parent). Use Create, never new.
  static GameObject* Create(std::string_view name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string_view n) { name_ = n; }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string_view t);
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer = 0;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Activating runs pending Awake/OnEnable below it; deactivating runs OnDisable and
  // ends the routines of every component below it.
  void SetActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Awake runs inside AddComponent when the object is active in the hierarchy
  // (otherwise at its first activation), then OnEnable.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    static_cast<Component*>(raw)->phases_ = component_phases::Of<T>();
    Attach(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !t->IsDestroyed()) out.push_back(t);
    return out;
  }
  // This object first, then children depth first; includeInactive as the usual engines do.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // To every component of this object that has a handler of that name (disabled ones too;
  // an inactive object hears nothing). Returns whether any handler ran. With
  // RequireReceiver a message nobody handles is logged.
  bool SendMessage(std::string_view message, MessageArg arg = {},
                   SendOptions options = SendOptions::DontRequireReceiver);
  // To this object and every active descendant, in hierarchy order.
  bool BroadcastMessage(std::string_view message, MessageArg arg = {},
                        SendOptions options = SendOptions::DontRequireReceiver);

  bool persistent() const { return persistent_; }

 private:
  friend class World;
  friend class Component;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject* go);
  explicit GameObject(std::string_view name);
  void Attach(std::unique_ptr<Component> c);

  std::string name_;
  std::string tag_ = "Untagged";
  uint64_t createOrder_ = 0;
  bool active_ = true;
  bool persistent_ = false;
  Transform transform_{this};
  std::vector<std::unique_ptr<Component>> components_;
};

// Destroys at the end of this frame (or after delay seconds of scaled time), with every child.
void Destroy(GameObject* go, float delay = 0.0f);
void Destroy(Component* c, float delay = 0.0f);
// Marks the object's root to survive scene loads.
void DontDestroyOnLoad(GameObject* go);

// Lookups over live objects of every loaded scene and the persistent ones, in creation order.
// Active objects only; "A/B" walks children; a leading "/" asks for a root.
GameObject* Find(std::string_view nameOrPath);
GameObject* FindWithTag(std::string_view tag);  // active only
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
std::vector<GameObject*> AllGameObjects();      // every live object, creation order
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// Templates (what the scene data calls prefabs): builders registered by name.
using TemplateBuilder = std::function<GameObject*(GameObject* parent)>;
void RegisterTemplate(std::string name, TemplateBuilder builder);
bool HasTemplate(std::string_view name);
// Makes a template under parent (null: scene root). Unknown name: logged, returns null.
GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

// ---- template implementations ----
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* ch : transform_.children()) {
    if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}
template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (Transform* ch : transform_.children()) {
    auto sub = ch->gameObject()->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}
template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}
template <class T>
T* FindObjectOfType(bool includeInactive) {
  for (GameObject* go : AllGameObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (GameObject* go : AllGameObjects()) {
    if (!includeInactive && !go->activeInHierarchy()) continue;
    for (T* t : go->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

}  // namespace engine
