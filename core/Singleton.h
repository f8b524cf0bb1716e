#pragma once
// Lazily created persistent holder for a manager component: Singleton<T>::Instance()
// finds the live T or makes a "_<T>" object that survives scene loads.
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

template <class T>
class Singleton : public engine::Component {
 public:
  // A weak handle, so an instance destroyed by a scene load reads as none.
  static inline engine::Ref<T> instance;

  static T* Instance() {
    if (T* live = instance.get()) return live;
    if (T* found = engine::FindObjectOfType<T>()) {
      instance = found;
      return found;
    }
    // Only the holder made here is persistent; a manager placed in a scene lives with it.
    engine::GameObject* holder =
        engine::GameObject::Create("_" + engine::TypeName(typeid(T)));
    T* made = holder->AddComponent<T>();
    instance = made;
    engine::DontDestroyOnLoad(holder);
    return made;
  }

  // Subclasses that override this must call it.
  void OnApplicationQuit() override { instance.reset(); }
};
