#pragma once
// Item_Box: a gold, counted-material, book or weapon-marker pickup. Same life as the
// material pickup; what it adds depends on its type.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Item_Box : public engine::Component {
 public:
  static constexpr int kGold = 0, kMaterial = 1, kBook = 2, kWeapon = 3;

  int ItemType = kGold;
  int ItemNum = 0;
  float timer = 0.1f;
  bool EVERY_MAG = false;

  bool magnet = false;
  bool ACTIVE_THIS = false;
  engine::Ref<engine::GameObject> playerob;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  void Collect();
  // Gold of an amount code: 2 -> 100, 1 -> 10, 0 -> 1, others nothing.
  static int GoldOfCode(int code);

 private:
  void Touch(engine::Collider& other);
  engine::Routine ColliderOn();
  engine::Routine WaitGetItem(float seconds);
  bool collected_ = false;
};
