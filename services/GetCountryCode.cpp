/*
 * Stores the device's country code in STRING_LANG on waking and, in test mode, builds a small
 * labelled sprite that displays it.
 */
#include "services/GetCountryCode.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void GetCountryCode::Awake() {
  instance = this;
  // Set before the TestMode test, so the code is available in normal runs too.
  STRING_LANG = GetGDPRCoumtryCode();
  if (!TestMode) return;
  // A developer button at the top left that shows the code.
  engine::GameObject* button = engine::GameObject::Create("CountryCode_Test", gameObject());
  auto* face = button->AddComponent<engine::UISprite>();
  face->width = face->height = 100.0f;
  button->transform().localPosition = {-590.0f, 310.0f, 0.0f};
  auto* label = engine::GameObject::Create("Label", button)->AddComponent<engine::UILabel>();
  // An empty code shows as "--", which keeps the label visible.
  label->SetText(STRING_LANG.empty() ? "--" : STRING_LANG);
}

std::string GetCountryCode::GetGDPRCoumtryCode() const {
  const std::string code = engine::Device::CountryCode();
  engine::Debug::Log("COUNTRY NAME :::: " + code);
  return code;
}
