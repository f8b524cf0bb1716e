#pragma once
// Lazily created persistent holder for a manager component: Singleton<T>::Instance()
// finds the live T or makes a "_<T>" object that survives scene loads.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace singleton_detail {

// "DataManager" for ::DataManager (the holder object is named after the type).
inline std::string TypeName(const std::type_info& info) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
  std::string name = (status == 0 && demangled) ? demangled.get() : info.name();
  if (auto pos = name.rfind("::"); pos != std::string::npos) name.erase(0, pos + 2);
  return name;
}

}  // namespace singleton_detail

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
        engine::GameObject::Create("_" + singleton_detail::TypeName(typeid(T)));
    T* made = holder->AddComponent<T>();
    instance = made;
    engine::DontDestroyOnLoad(holder);
    return made;
  }

  // Subclasses that override this must call it.
  void OnApplicationQuit() override { instance.reset(); }
};
