#include "battle/Skin_Set_Player.h"

#include <string>

#include "core/GameData.h"
#include "core/ResourseManager.h"
#include "engine/core/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "rules/DataBaseScript.h"

void Skin_Set_Player::Start() { SetRenderer(DataBaseScript::Record().Equiped_Character); }

void Skin_Set_Player::SetRenderer(int skin) {
  ResourseManager* res = ResourseManager::instance.get();
  if (!res) return;
  if (skin < 0 || skin >= static_cast<int>(res->PlayerSkin.size())) {
    engine::Debug::Log("Skin_Set_Player: skin " + std::to_string(skin) + " not in the list, skipped");
    return;
  }
  for (auto& r : PlayerObRender) {
    engine::MeshRenderer* m = r.get();
    if (!m) continue;
    // A rig's own colour tints all of it, so only the clothes' parts take the skin there.
    if (m->parts.empty()) m->material.color = res->PlayerSkin[skin];
    for (const std::string& name : skinParts) {
      if (engine::MeshPart* p = m->Part(name)) p->material.color = res->PlayerSkin[skin];
    }
    // Outfit pieces are named "Skin_<n>_..."; only the worn skin's show.
    const std::string worn = "Skin_" + std::to_string(skin) + "_";
    for (engine::MeshPart& p : m->parts)
      if (p.name.rfind("Skin_", 0) == 0) p.visible = p.name.rfind(worn, 0) == 0;
  }
}
