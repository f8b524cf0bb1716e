/*
 * Turns a hit, heal, miss or block into a floating text copied from a template. The Make_Popup
 * methods choose the template, Place applies the preference and the stacking, and PlaceNumber then
 * writes the value through IText. The list of recent positions is shared by numbers and words, so
 * they also stack on each other.
 */
#include "battle/ItemManager.h"

#include <string>

#include "battle/IText.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

IText* FindText(engine::GameObject* go) {
  if (!go) return nullptr;
  // Searches the children as plain components and casts each one, because IText is not itself a
  // Component. The first match receives the number.
  for (engine::Component* c : go->GetComponentsInChildren<engine::Component>(true)) {
    if (auto* t = dynamic_cast<IText*>(c)) return t;
  }
  return nullptr;
}

}  // namespace

// Read for each popup, so a changed setting applies from the next one. A missing key counts as 0
// and shows the numbers.
bool ItemManager::NumbersOff() { return engine::PlayerPrefs::GetInt(kPrefDamText, 0) != 0; }

void ItemManager::Awake() { instance = this; }

void ItemManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

engine::Vector3 ItemManager::Stacked(engine::Vector3 pos) {
  const float now = engine::Time::time;
  // Drops entries older than the window, and also those stamped later than now, which would
  // otherwise linger if the clock started over.
  std::erase_if(recent_, [now](const Recent& r) { return now - r.time > kStackWindow || r.time > now; });
  int below = 0;
  for (const Recent& r : recent_) {
    const float dx = r.at.x - pos.x, dz = r.at.z - pos.z;
    // Only the horizontal distance counts; height is ignored.
    if (dx * dx + dz * dz < kStackRadius * kStackRadius) ++below;
  }
  // Stores the position before it is raised. A third popup at one spot within 0.4 seconds finds 2
  // below it and rises by 1.2.
  recent_.push_back({pos, now});
  pos.y += kStackStep * static_cast<float>(below);
  return pos;
}

engine::GameObject* ItemManager::Place(const std::string& templ, engine::Vector3 pos, std::string_view what) {
  if (NumbersOff() || templ.empty()) return nullptr;
  pos = Stacked(pos);
  engine::GameObject* go = engine::Instantiate(templ);
  if (!go) {
    engine::Debug::Log("ItemManager: " + std::string(what) + " template \"" + templ + "\" missing");
    return nullptr;
  }
  // The copy keeps its template's own rotation.
  go->transform().SetPosition(pos);
  return go;
}

engine::GameObject* ItemManager::PlaceNumber(const std::string& templ, int n, engine::Vector3 pos,
                                             std::string_view what) {
  engine::GameObject* go = Place(templ, pos, what);
  // FindText accepts null, so a popup that was hidden or failed needs no extra check here.
  if (IText* t = FindText(go)) t->SetDamageText(n);
  return go;
}

engine::GameObject* ItemManager::Make_Popup_Normal_Damage(bool magic, bool critical, int n, engine::Vector3 pos) {
  return Make_Popup_Damage(DamageKind(magic, critical), n, pos);
}

engine::GameObject* ItemManager::Make_Popup_Enemy_Damage(bool /*critical*/, int n, engine::Vector3 pos) {
  // Kind 4 is used whether or not the hit was critical; DamageKind yields only 0 to 3.
  return Make_Popup_Damage(4, n, pos);
}

engine::GameObject* ItemManager::Make_Popup_Damage(int kind, int n, engine::Vector3 pos) {
  // Zero or negative damage shows nothing. The condition and heal numbers below have no such test.
  if (n <= 0) return nullptr;
  if (kind < 0 || kind >= static_cast<int>(DAMAGETEXT_EF.size())) {
    engine::Debug::Log("ItemManager: damage kind " + std::to_string(kind) + " has no number template, skipped");
    return nullptr;
  }
  return PlaceNumber(DAMAGETEXT_EF[kind], n, pos, "damage number");
}

engine::GameObject* ItemManager::Make_Popup_Damage_Sp(int slot, int n, engine::Vector3 pos) {
  if (slot < 0 || slot >= static_cast<int>(DAMAGETEXT_SP.size())) {
    engine::Debug::Log("ItemManager: condition slot " + std::to_string(slot) + " has no number template, skipped");
    return nullptr;
  }
  return PlaceNumber(DAMAGETEXT_SP[slot], n, pos, "condition number");
}

engine::GameObject* ItemManager::Make_Popup_Damage_Heal(int n, engine::Vector3 pos) {
  return PlaceNumber(DAMAGETEXT_HEAL, n, pos, "heal number");
}

engine::GameObject* ItemManager::Make_Popup_MISS(engine::Vector3 pos) { return Place(DAMAGETEXT_MISS, pos, "miss"); }

engine::GameObject* ItemManager::Make_Popup_BLOCK(engine::Vector3 pos) {
  return Place(DAMAGETEXT_BLOCK, pos, "block");
}
