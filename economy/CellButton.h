#pragma once
// CellButton: what every list cell of the lobby screens shares: it turns one touch event,
// chosen per cell, into a named message carrying the cell's number, sent to a target object.
// The cell kinds derive from it and add their payload, their click gate and their look.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace engine {
class GameObject;
}

class CellButton : public engine::Component, public engine::UIEventHandler {
 public:
  enum class Trigger { OnClick = 0, OnMouseOver = 1, OnMouseOut = 2, OnPress = 3, OnRelease = 4, OnDoubleClick = 5 };

  // Receiver of the message; empty: the cell's own object, kept here at the first send.
  engine::Ref<engine::GameObject> target;
  std::string functionName;  // empty: the cell sends nothing
  Trigger trigger = Trigger::OnClick;
  bool includeChildren = false;
  bool mStarted = false;

  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  void OnClick() override;
  void OnDoubleClick() override;

  // The number the message carries (slot, item, stage or row).
  virtual int Payload() const = 0;
  // False while the cell holds no number yet: it then sends nothing.
  virtual bool HasPayload() const { return true; }
  // Sends functionName with the payload (target, or target and its active descendants).
  void Send();

 protected:
  // Whether a click may send. A refused click of a stage cell plays the refusal sound.
  virtual bool ClickGate() { return true; }
  // The hover rule with the object's current highlight, as the cells run it when shown.
  void HoverRuleNow();

  // What the cells' draws share. Record reads outside their arrays read as none.
  static void ShowObjectOf(const engine::Ref<engine::UISprite>& s, bool on);
  static void ShowObjectOf(const engine::Ref<engine::UILabel>& l, bool on);
  static void Tint(const engine::Ref<engine::UISprite>& s, engine::Color c);
  static void Tint(const engine::Ref<engine::UISprite>& s, engine::Color c, float alpha);
  static bool Flag(const std::vector<bool>& v, int i);
  static int Value(const std::vector<int>& v, int i);

  // What a costume cell (shield, helmet, wing, skill, skin) shows of its item.
  struct CostumeLook {
    bool worn = false;
    bool chosen = false;
    bool hasChoice = true;  // false: the selection frame is left as it is
    bool owned = false;
    int level = 0;
    bool hasLevel = true;         // false: no level label on an owned item
    float lockedAlpha = 0.4f;     // below 0: the opacity is left as it is
  };
  // The costume cells' shared draw, over their like-named fields.
  template <class Cell>
  static void DrawCostume(Cell& c, bool active, const CostumeLook& look) {
    c.First = false;
    engine::SetActive(c.Ob_Select, look.worn);
    if (look.hasChoice) ShowObjectOf(c.Sprite_Flame, look.chosen);
    if (look.owned) {
      engine::SetActive(c.Ob_Lock, false);
      if (look.hasLevel) {
        ShowObjectOf(c.Label_Lv, true);
        engine::SetText(c.Label_Lv, "+" + std::to_string(look.level));
      }
      Tint(c.Sprite_Skin, engine::Color::white, 1.0f);
    } else {
      engine::SetActive(c.Ob_Lock, true);
      ShowObjectOf(c.Label_Lv, false);
      if (look.lockedAlpha < 0.0f) Tint(c.Sprite_Skin, engine::Color::grey);
      else Tint(c.Sprite_Skin, engine::Color::grey, look.lockedAlpha);
    }
    // A cell that cannot be chosen shows no lock, owned or not.
    if (!active) engine::SetActive(c.Ob_Lock, false);
  }
};
