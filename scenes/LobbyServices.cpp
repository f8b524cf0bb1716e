/*
 * Builds the currency bar at the top of a lobby screen: a backing sprite, then an icon and a label
 * per currency from a small table, and last a UI_TOPFORM component on the bar that receives the
 * labels.
 */
#include "scenes/LobbyServices.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "lobby/UI_TOPFORM.h"
#include "scenes/UiBuild.h"

void PlaceTopBar(engine::GameObject* uiRoot) {
  using engine::Vector2;
  constexpr float kHeight = 56.0f;
  // Places the bar's centre half its height, 28 units, below half the virtual height.
  const float top = engine::UIRoot::kVirtualHeight * 0.5f - kHeight * 0.5f;
  engine::UISprite* back = MakeSprite(uiRoot, "UI_TOPFORM", "UI", "topbar", engine::UIRoot::kVirtualWidth,
                                      kHeight, {0.0f, top}, {0.05f, 0.06f, 0.1f, 0.85f}, 10);
  engine::GameObject* bar = back->gameObject();

  // One icon and one count per group, left to right.
  struct Cell {
    const char* name;
    const char* icon;
    float x;
    float labelOffset;  // ticket labels carry the refill time, so they sit further out
    engine::Color tint;
  };
  static const Cell kCells[] = {
      {"GOLD", "gold", -580.0f, 70.0f, engine::Color::white},
      {"GEM", "gem", -420.0f, 70.0f, engine::Color::white},
      {"S_KEY", "key_silver", -260.0f, 70.0f, {0.78f, 0.8f, 0.85f, 1.0f}},
      {"G_KEY", "key_gold", -120.0f, 70.0f, engine::Color::white},
      {"TICKET", "ticket", 60.0f, 120.0f, {0.85f, 0.35f, 0.3f, 1.0f}},
      {"TICKET_m2", "ticket_golem", 330.0f, 120.0f, {0.45f, 0.6f, 0.4f, 1.0f}},
  };
  // Filled in the order of kCells; the assignments at the end rely on it.
  engine::UILabel* labels[std::size(kCells)] = {};
  for (std::size_t i = 0; i < std::size(kCells); ++i) {
    const Cell& c = kCells[i];
    MakeSprite(bar, std::string("ICON_") + c.name, "UI", c.icon, 36.0f, 36.0f, {c.x, 0.0f}, c.tint, 11);
    // The GOLD label lands at -580 + 70 = -510, the TICKET label at 60 + 120 = 180.
    labels[i] = MakeLabel(bar, std::string("LABEL_") + c.name, "0", 24.0f, {c.x + c.labelOffset, 0.0f},
                          engine::Color::white, 12);
  }

  auto* form = bar->AddComponent<UI_TOPFORM>();
  form->Key_Bool = true;
  form->Ticket_Bool = true;
  form->Ticket_Bool_m2 = true;
  // Matched by position, so reordering or inserting a cell needs the same change here.
  form->LABEL_GOLD = labels[0];
  form->LABEL_GEM = labels[1];
  form->LABEL_S_KEY = labels[2];
  form->LABEL_G_KEY = labels[3];
  form->LABEL_TICKET = labels[4];
  form->LABEL_TICKET_m2 = labels[5];
}
