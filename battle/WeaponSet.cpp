/*
 * Dresses a rig for a weapon id: the id picks the model and the table row, and the row picks the
 * glow, animation set and trail colour. Start applies the equipped weapon, and later changes come
 * through the SetWeaponSet message or a direct call. Missing pieces are skipped and the rest still
 * applied.
 */
#include "battle/WeaponSet.h"

#include <string>

#include "core/GameData.h"
#include "core/ResourseManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/render/TrailRenderer.h"
#include "rules/DataBaseScript.h"
#include "rules/DataTableManager.h"

namespace {

// Hides everything before checking the index, so an index outside the list leaves nothing showing.
void ShowOnly(std::vector<engine::Ref<engine::GameObject>>& list, int index, std::string_view what) {
  for (auto& r : list) {
    if (engine::GameObject* go = r.get()) go->SetActive(false);
  }
  if (index < 0 || index >= static_cast<int>(list.size())) {
    engine::Debug::Log("WeaponSet: " + std::string(what) + " " + std::to_string(index) + " not in the list, skipped");
    return;
  }
  if (engine::GameObject* go = list[index].get()) go->SetActive(true);
}

}  // namespace

bool WeaponSet::TrailColour(int efType, engine::Color& out) {
  switch (efType) {
    case 0:
    case 7: out = engine::Color::white; return true;
    case 1: out = {1.0f, 0.0f, 1.0f, 1.0f}; return true;
    case 2:
    case 4: out = {1.0f, 0.0f, 0.0f, 1.0f}; return true;
    case 3: out = {0.0f, 1.0f, 1.0f, 1.0f}; return true;
    case 5: out = {1.0f, 0.92f, 0.016f, 1.0f}; return true;
    case 6:
    case 10:
    case 11: out = {0.0f, 0.0f, 1.0f, 1.0f}; return true;
    case 8: out = {0.0f, 1.0f, 0.0f, 1.0f}; return true;
    case 9: out = {0.5f, 0.5f, 0.5f, 1.0f}; return true;
    default: return false;
  }
}

const engine::MessageTable& WeaponSet::Messages() const {
  static const engine::MessageTable t{{kMsgSetWeaponSet, &WeaponSet::SetWeaponSet}};
  return t;
}

void WeaponSet::Start() {
  // A book rig shows nothing by itself and waits for a SetWeaponSet call.
  if (INBOOK) return;
  const GameData& d = DataBaseScript::Record();
  SetWeaponSet(d.WeaponHave.empty() ? 0 : d.WeaponHave[0]);
}

void WeaponSet::SetWeaponSet(int weapon) {
  const RefWeapon& row = DataBaseScript::Tables().Weapon(weapon);
  ShowOnly(WeaponOb, weapon, "weapon model");
  ShowOnly(FX_WAEPON, row.ITEM_GLOW_TYPE, "glow");
  // Rigs outside battle need only the model and glow.
  if (!INGAME) return;
  if (TrailEnd.size() > 2) {
    if (engine::TrailRenderer* t = TrailMat.get()) t->endPoint = TrailEnd[2];
  } else {
    engine::Debug::Log("WeaponSet: no trail end point, skipped");
  }
  if (ResourseManager* res = ResourseManager::instance.get()) {
    int kind = row.ITME_TYPE;
    // The entry itself may be empty too; in either case the animator keeps its current controller.
    if (kind >= 0 && kind < static_cast<int>(res->PlayerAnimator_.size()) && res->PlayerAnimator_[kind]) {
      if (engine::Animator* a = PlayerAnimator.get()) a->SetController(res->PlayerAnimator_[kind]);
    } else {
      engine::Debug::Log("WeaponSet: no animation set for weapon kind " + std::to_string(kind) + ", skipped");
    }
  }
  // c is used only when TrailColour returns true; otherwise the trail keeps its colour.
  engine::Color c;
  if (TrailColour(row.ITEM_EF_TYPE, c)) {
    if (engine::TrailRenderer* t = TrailMat.get()) t->color = c;
  }
}
