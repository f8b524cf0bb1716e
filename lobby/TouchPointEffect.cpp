/*
 * Moves the anchor to the pointer, then creates the chosen effect under it. A missing anchor or an
 * index outside the templates is logged under the caller's name and changes nothing.
 */
#include "lobby/TouchPointEffect.h"

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"

void PlaceTouchPointEffect(engine::GameObject* anchor, const std::vector<std::string>& templates, int n,
                           std::string_view owner) {
  if (!anchor) {
    engine::Debug::LogError(std::string(owner) + ": no effect anchor");
    return;
  }
  if (n < 0 || n >= static_cast<int>(templates.size())) {
    engine::Debug::LogError(std::string(owner) + ": no effect " + std::to_string(n));
    return;
  }
  // The first touch wins; the mouse position serves when there is none.
  const engine::Vector2 pointer =
      engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position : engine::Input::mousePosition();
  anchor->transform().SetPosition(engine::UICamera::ScreenToUIWorld(pointer));
  engine::GameObject* fx = engine::Instantiate(templates[static_cast<size_t>(n)], anchor);
  if (!fx) return;
  fx->transform().SetParent(&anchor->transform(), false);
  // Zero offset and unit scale put the effect exactly on the anchor, whatever the template held.
  fx->transform().localPosition = {0, 0, 0};
  fx->transform().localScale = {1, 1, 1};
}
