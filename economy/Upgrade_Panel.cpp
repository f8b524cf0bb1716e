#include "economy/Upgrade_Panel.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/EffectManager.h"
#include "economy/Upgrade_Lobby.h"
#include "economy/Upgrade_Text.h"

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& v, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[static_cast<std::size_t>(i)].get() : nullptr;
}

void Shown(engine::GameObject* g, bool on) {
  if (g && g->activeSelf() != on) g->SetActive(on);
}

void Refuse(int text) {
  if (EffectManager* fx = EffectManager::instance.get()) {
    fx->AudioPlay(2);
    fx->SystemMessage(upgrade_text::Text(text), 2);
  }
}

constexpr int kTextUpgraded = 156;

}  // namespace

int Upgrade_Panel::Level(const GameData& d, int slot) {
  return slot >= 0 && static_cast<std::size_t>(slot) < d.UpgradeLv.size() ? d.UpgradeLv[static_cast<std::size_t>(slot)]
                                                                         : 0;
}

void Upgrade_Panel::DrawPosition(const GameData& d, int pos, int slot, int price, double held) {
  if (pos < 0) return;
  if (Price_Upgrade.size() <= static_cast<std::size_t>(pos)) Price_Upgrade.resize(static_cast<std::size_t>(pos) + 1, 0);
  Price_Upgrade[static_cast<std::size_t>(pos)] = std::max(0, price);
  if (engine::UILabel* l = At(Label_LV_TEXT, pos)) l->SetText("Lv. " + std::to_string(Level(d, slot)));
  if (engine::UILabel* l = At(Label_Price_Upgrade, pos)) l->SetText(upgrade_text::Number(Price_Upgrade[static_cast<std::size_t>(pos)]));
  if (pos < static_cast<int>(SPRITE_BTN_UPGRADE.size()))
    upgrade_text::SetAlpha(SPRITE_BTN_UPGRADE[static_cast<std::size_t>(pos)],
                           held >= Price_Upgrade[static_cast<std::size_t>(pos)] ? 1.0f : 0.3f);
}

void Upgrade_Panel::ShowButton(int pos, int slot, const GameData& d) {
  const bool below = Level(d, slot) < MaxLv_This;
  Shown(At(BTN_UPGRADE, pos), below);
  Shown(At(BTN_UPGRADE_MAX, pos), !below);
}

void Upgrade_Panel::Buy(int pos, int slot, Pay pay) {
  DataManager* dm = DataManager::Instance();
  if (!dm) return;
  GameData& d = dm->gameData;
  // Prices are those of the last draw; drawn again first so they are the record's own.
  SetUI();
  if (slot < 0 || static_cast<std::size_t>(slot) >= d.UpgradeLv.size() || Level(d, slot) >= MaxLv_This) {
    Refuse(upgrade_text::kTextAtMax);
    return;
  }
  const int price = pos >= 0 && static_cast<std::size_t>(pos) < Price_Upgrade.size()
                        ? std::max(0, Price_Upgrade[static_cast<std::size_t>(pos)])
                        : 0;
  double& held = pay == Pay::Gold ? d.gold : d.gem;
  if (held < price) {
    Refuse(upgrade_text::kTextNotEnough);
    return;
  }
  held -= price;
  d.UpgradeLv[static_cast<std::size_t>(slot)] = std::max(0, d.UpgradeLv[static_cast<std::size_t>(slot)]) + 1;
  upgrade_lobby::Savedata_Lobby();
  SetUI();
  if (EffectManager* fx = EffectManager::instance.get()) {
    fx->AudioPlay(4);
    fx->SystemMessage(upgrade_text::Text(kTextUpgraded), 1);
  }
}
