#include "core/Korvalune_Culture.h"

#include "engine/core/Debug.h"
#include "engine/device/Culture.h"

std::string Korvalune_Culture::CurrentCultureEnglishName() {
  const std::string& name = engine::Cultures::Current().name;
  // "RU" is the language-only culture, so its name carries no country.
  if (name == "RU") return "Russian";
  if (name.empty()) return "Invariant Language (Invariant Country)";
  return name;
}

void Korvalune_Culture::Start() {
  if (Bool_Ru) engine::Cultures::SetCurrent("RU");
  engine::Debug::Log("LAN:" + CurrentCultureEnglishName());
}
