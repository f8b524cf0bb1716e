#include "core/Korvalune_Culture.h"

#include "engine/core/Debug.h"
#include "engine/device/Culture.h"

std::string Korvalune_Culture::CurrentCultureEnglishName() {
  const std::string& name = engine::Cultures::Current().name;
  if (name == "RU") return "Russian (Russia)";
  if (name.empty()) return "Invariant Language (Invariant Country)";
  return name;
}

void Korvalune_Culture::Start() {
  if (Bool_Ru) engine::Cultures::SetCurrent("RU");
  engine::Debug::Log("LAN:" + CurrentCultureEnglishName());
}
