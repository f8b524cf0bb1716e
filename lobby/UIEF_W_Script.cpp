#include "lobby/UIEF_W_Script.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"

void UIEF_W_Script::Awake() { instance = this; }

void UIEF_W_Script::Make_EF_Box(int n) {
  engine::GameObject* anchor = POS_TEXT_EF.get();
  if (!anchor) {
    engine::Debug::LogError("UIEF_W_Script: no effect anchor");
    return;
  }
  if (n < 0 || n >= static_cast<int>(OB_EF.size())) {
    engine::Debug::LogError("UIEF_W_Script: no effect " + std::to_string(n));
    return;
  }
  const engine::Vector2 pointer =
      engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
  anchor->transform().SetPosition(engine::UICamera::ScreenToUIWorld(pointer));
  engine::GameObject* fx = engine::Instantiate(OB_EF[static_cast<size_t>(n)], anchor);
  if (!fx) return;
  fx->transform().SetParent(&anchor->transform(), false);
  fx->transform().localPosition = {0, 0, 0};
  fx->transform().localScale = {1, 1, 1};
}

const engine::MessageTable& UIEF_W_Script::Messages() const {
  static const engine::MessageTable t{{"Make_EF_Box", &UIEF_W_Script::Make_EF_Box}};
  return t;
}
