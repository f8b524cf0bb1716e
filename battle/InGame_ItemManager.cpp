/*
 * Creates loot objects from registered template names and places them at the position the caller
 * gives. Material and weapon pickups also take this object's rotation and are told by message
 * which item they stand for, while a book's kind picks its template. When nothing can be made, the
 * makers return null, so callers must check before using the result.
 */
#include "battle/InGame_ItemManager.h"

#include <string>

#include "engine/core/Debug.h"

void InGame_ItemManager::Awake() { instance = this; }

void InGame_ItemManager::OnDestroy() {
  if (instance.get() == this || !instance) instance.reset();
}

std::string InGame_ItemManager::TemplateAt(const std::vector<std::string>& list, int i, std::string_view what) {
  if (i < 0 || i >= static_cast<int>(list.size())) {
    engine::Debug::Log("InGame_ItemManager: " + std::string(what) + " " + std::to_string(i) + " outside 0.." +
                       std::to_string(static_cast<int>(list.size()) - 1) + ", skipped");
    return {};
  }
  return list[static_cast<size_t>(i)];
}

engine::GameObject* InGame_ItemManager::Make_Drop_Item_Material(int index, engine::Vector3 position) {
  if (Item_Material_Drop.empty()) {
    engine::Debug::Log("InGame_ItemManager: no material pickup template, drop skipped");
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(Item_Material_Drop);
  if (!made) return nullptr;
  made->transform().SetPosition(position);
  made->transform().SetRotation(transform().rotation());
  // The index is passed on unchecked, so its range is up to the receiver.
  made->SendMessage(kMsgSetMaterial, index);
  return made;
}

engine::GameObject* InGame_ItemManager::Make_Drop_Item_Weapon(int id, engine::Vector3 position) {
  if (Item_Eq_Weapon_Drop.empty()) {
    engine::Debug::Log("InGame_ItemManager: no weapon chest template, chest skipped");
    return nullptr;
  }
  engine::GameObject* made = engine::Instantiate(Item_Eq_Weapon_Drop);
  if (!made) return nullptr;
  made->transform().SetPosition(position);
  made->transform().SetRotation(transform().rotation());
  made->SendMessage(kMsgSet_Weapon, id);
  return made;
}

engine::GameObject* InGame_ItemManager::Make_Drop_Item_Book(int kind, engine::Vector3 position) {
  // An empty result covers both a kind outside the list, which is logged, and an empty slot inside
  // it, which is skipped silently.
  const std::string t = TemplateAt(ItemBook, kind, "book kind");
  if (t.empty()) return nullptr;
  engine::GameObject* made = engine::Instantiate(t);
  if (made) made->transform().SetPosition(position);
  return made;
}
