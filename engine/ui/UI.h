#pragma once
// Finding widgets by path, clicking them, and what the frontend and the runner read.
//
// A path is the object names from the top of the hierarchy down, joined by '/':
// "UI Root/Panel/BTN_PLAY". Among siblings of the same name the second is "Name#1", the
// third "Name#2", and so on (list cells made from one template).
// Only widgets under a UIRoot are drawn, dumped and hit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISprite.h"

namespace engine {

class GameObject;
class UIWidget;

enum class UIDrawKind { Sprite, Label };

// One thing to draw, in draw order (later items on top).
struct UIDrawItem {
  UIDrawKind kind = UIDrawKind::Sprite;
  const UIWidget* widget = nullptr;
  UIRect screenRect;  // display dots, origin bottom-left
  UIRect uiRect;      // UI units of its root
  Color color;        // tint with the final alpha
  int panelDepth = 0;
  int depth = 0;
  int order = 0;  // hierarchy order, the last tie-break
  // Sprites.
  std::string_view atlas;
  std::string_view sprite;
  UISpriteType spriteType = UISpriteType::Simple;
  UIFillDirection fillDirection = UIFillDirection::Horizontal;
  float fillAmount = 1.0f;
  bool invertFill = false;
  // Labels: lines of coloured runs (UITextRun::Resolve(color) gives each run's colour).
  const std::vector<UITextLine>* lines = nullptr;
  std::string_view font;
  float fontSize = 0.0f;    // display dots
  float lineHeight = 0.0f;  // display dots
  UITextAlignment alignment = UITextAlignment::Left;
};

class UI {
 public:
  static std::string PathOf(const GameObject* go);
  // Any live object, active or not; null when nothing has that path.
  static GameObject* FindByPath(std::string_view path);

  // Clicks the widget at path as a mouse click at its centre would: press, selection,
  // release, click (and double-click when clicked just before). Logged and false when the
  // path names nothing active, or when something else takes the touch at that point (that
  // object then gets the click, as it would from the mouse).
  static bool Click(std::string_view path);

  // One line per visible widget, hierarchy order: "path [types] (x,y wxh) text", the rect in
  // UI units rounded to whole units.
  static std::vector<std::string> DumpTree();

  // Every visible sprite and label in draw order. The views and line pointers stay valid
  // until the widgets change.
  static void CollectDrawList(std::vector<UIDrawItem>& out);
  static std::vector<UIDrawItem> CollectDrawList();

  // Forgets the UI's global state (hover, selection, the last click).
  static void Reset();
};

}  // namespace engine
