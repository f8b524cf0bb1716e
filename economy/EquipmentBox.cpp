/*
 * Holds the helpers shared by the costume panels and the ICellScreens service through which cells
 * learn the chosen items. Awake installs that service if needed; each query then looks up the live
 * panel instance, so no selection is stored here. Index checks go through HasRow, which turns a
 * zero-based index into a one-based table row.
 */
#include "economy/EquipmentBox.h"

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "core/State_Main.h"
#include "economy/Helmet_ScirptBox.h"
#include "economy/Sd_ScirptBox.h"
#include "economy/Skin_ScirptBox.h"
#include "economy/Wing_ScirptBox.h"
#include "engine/core/Debug.h"
#include "rules/DataBaseScript.h"

namespace {

// The chosen item of each costume panel alive, for the cells' selection frames.
class CostumeScreens final : public ICellScreens {
 public:
  // Gives kNone when the panel asked for is not alive or is none of these three.
  int State_Shd(Panel p) const override {
    const CostumeKeyBox* box = nullptr;
    if (p == Panel::Shield) box = Sd_ScirptBox::instance.get();
    if (p == Panel::Helmet) box = Helmet_ScirptBox::instance.get();
    if (p == Panel::Wing) box = Wing_ScirptBox::instance.get();
    return box ? box->State_Shd : kNone;
  }
  int State_Skin() const override {
    const Skin_ScirptBox* box = Skin_ScirptBox::instance.get();
    return box ? box->State_Skin : kNone;
  }
};

// One object at namespace scope serves all panels, so it does not go away with the panel that
// installed it.
CostumeScreens costumeScreens;

}  // namespace

void EquipmentBox::Awake() {
  // Several panels may wake in one scene; the first installs the service and keeps the handle, the
  // later ones find it installed.
  if (!engine::Service<ICellScreens>::IsInstalled(costumeScreens))
    screens_ = engine::Service<ICellScreens>::Install(costumeScreens);
}

int EquipmentBox::Rows(Family f) {
  const DataTableManager& t = DataBaseScript::Tables();
  switch (f) {
    case Family::Skin: return static_cast<int>(t.refSkin.size());
    case Family::Shield: return static_cast<int>(t.refShield.size());
    case Family::Helmet: return static_cast<int>(t.refHelmet.size());
    case Family::Wing: return static_cast<int>(t.refWing.size());
  }
  return 0;
}

bool EquipmentBox::HasRow(Family f, int index) {
  // The length of ShieldHave bounds the index for all four families, before the family's own table
  // is consulted.
  if (index < 0 || index >= static_cast<int>(GameData().ShieldHave.size())) return false;
  const DataTableManager& t = DataBaseScript::Tables();
  // Table keys start at 1: index 0 looks for row 1, index 4 for row 5.
  const int row = index + 1;
  switch (f) {
    case Family::Skin: return t.refSkin.count(row) > 0;
    case Family::Shield: return t.refShield.count(row) > 0;
    case Family::Helmet: return t.refHelmet.count(row) > 0;
    case Family::Wing: return t.refWing.count(row) > 0;
  }
  return false;
}

int EquipmentBox::CheckedIndex(Family f, int index, std::string_view what) {
  if (HasRow(f, index)) return index;
  engine::Debug::LogError(std::string(what) + " " + std::to_string(index) +
                          " names no costume of its table; the first one is shown instead.");
  // Index 0 is returned without a check of its own, so it relies on the table having row 1.
  return 0;
}

bool EquipmentBox::UiActive() {
  const State_Main* s = State_Main::instance.get();
  // Without a State_Main there is no modal flag to obey, so the panel counts as active.
  return !s || s->UI_ACTIVE;
}

EffectManager* EquipmentBox::Fx() { return EffectManager::instance.get(); }

DataManager* EquipmentBox::Dm() { return Singleton<DataManager>::Instance(); }

void EquipmentBox::TouchEffect() {
  if (engine::GameObject* box = EF_Box.get()) box->SendMessage(kMsgMake_EF_Box, 0);
}

void EquipmentBox::Colour(const engine::Ref<engine::UILabel>& l, engine::Color c) {
  if (engine::UILabel* label = l.get()) label->color = c;
}

void EquipmentBox::Alpha(const engine::Ref<engine::UISprite>& s, float a) {
  // Changes the opacity alone; the sprite keeps its red, green and blue.
  if (engine::UISprite* sprite = s.get()) sprite->color.a = a;
}

void EquipmentBox::RedrawCells(const std::vector<engine::Ref<CostumeCell>>& cells) {
  for (const auto& c : cells)
    if (CostumeCell* cell = c.get()) cell->SetButtonSkin();
}
