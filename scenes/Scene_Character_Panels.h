#pragma once
// The parts the armour and character screens share: the preview rig in a panel, turned by
// dragging, and the four costume tabs (skin, shield, helmet, wing), each a grid of cells in
// pages and a detail half with the chosen item's lines, prices and buttons.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

namespace costume_scene {

inline constexpr int kPreviewLayer = 1;
inline constexpr int kFamilies = 4;  // skin, shield, helmet, wing

// The scene's preview rig, wearing the record's items (one per scene, at the world's origin).
engine::GameObject* PlacePreviewRig();
// A panel that draws the preview rig, turned by dragging across it.
engine::GameObject* PlacePreview(engine::GameObject* parent, engine::Vector2 pos, float width, float height,
                                 engine::GameObject* rig);

// What a screen's page turner keeps of one costume list.
struct ListPages {
  std::vector<engine::Ref<engine::GameObject>> pages;
  engine::Ref<engine::UILabel> label;
  engine::Ref<engine::GameObject> left, right;
};

// The four costume tabs: family f's grid under grid[f], its detail and preview under info[f];
// the page arrows send toleft_* / toright_* to pager; the craft buttons open the craft screen.
// Fills lists[f]. efBox answers the touch-point effect.
void BuildCostumeTabs(engine::GameObject* const grid[kFamilies], engine::GameObject* const info[kFamilies],
                      engine::GameObject* pager, engine::GameObject* rig, engine::GameObject* efBox,
                      ListPages lists[kFamilies]);

// Where the armour and character screens put a tab's grid and its detail half.
inline constexpr engine::Vector2 kGridCentre{-215.0f, -20.0f};
inline constexpr engine::Vector2 kInfoCentre{345.0f, -20.0f};

// The two halves of each of `count` tabs on their sheets: grid[t] ("UI_Inven_t") and info[t]
// ("UI_INFORALL_t"), also listed in inven and infor for the screen to switch.
void PlaceTabHalves(engine::GameObject* ui, int count, engine::GameObject* grid[], engine::GameObject* info[],
                    std::vector<engine::Ref<engine::GameObject>>& inven,
                    std::vector<engine::Ref<engine::GameObject>>& infor);
// The way back to the lobby: a button at the foot of the tab column, and the back key.
void PlaceBackToLobby(engine::GameObject* tabs, engine::GameObject* ui);

// Hands the four costume lists to a screen that pages them (the armour and character screens
// name their fields alike).
template <class Screen>
void TakeCostumeLists(Screen& s, ListPages lists[kFamilies]) {
  auto take = [](ListPages& l, auto& pages, auto& label, auto& left, auto& right) {
    pages = l.pages;
    label = l.label;
    left = l.left;
    right = l.right;
  };
  take(lists[0], s.UI_Skin_Inven, s.Label_Skin_Inven, s.Skin_Btn_Left, s.Skin_Btn_Right);
  take(lists[1], s.UI_Sd_Inven, s.Label_Sd_Inven, s.Sd_Btn_Left, s.Sd_Btn_Right);
  take(lists[2], s.UI_Hel_Inven, s.Label_Hel_Inven, s.Hel_Btn_Left, s.Hel_Btn_Right);
  take(lists[3], s.UI_Wing_Inven, s.Label_Wing_Inven, s.Wing_Btn_Left, s.Wing_Btn_Right);
}

// The touch-point effect of the armour and costume screens.
engine::GameObject* PlaceTouchEffect(engine::GameObject* ui);

}  // namespace costume_scene
