#pragma once
// Item_Box_Material: a material pickup. Collectable 1.5 s after it appears, flies to the
// player 2.2 s after (or at once inside the magnet range) and adds one of its material to
// the run when it reaches the pickup box.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class UISprite;
class MeshRenderer;
}  // namespace engine

// Names shared by the pickups.
namespace pickup {
inline constexpr std::string_view kPlayerPos = "PlayerPos";
inline constexpr std::string_view kTagMag = "Mag";
inline constexpr std::string_view kTagItemEatBox = "ItemEatBox";
inline constexpr std::string_view kColliderOn = "ColliderOn";
inline constexpr std::string_view kWaitGetItem = "WaitGetItem";
inline constexpr std::string_view kWaitGetItem_Weapon = "WaitGetItem_Weapon";
inline constexpr float kColliderOnDelay = 1.5f;
inline constexpr float kMagnetDelay = 2.2f;
inline constexpr float kWeaponMagnetDelay = 3.5f;
// One frame of the flight: the share `timer` of the way to the target.
engine::Vector3 FlyStep(engine::Vector3 from, engine::Vector3 to, float timer);
// One frame of the flight of `self`: its thrown body, if any, stops so gravity no longer
// pulls against the flight, then it moves by FlyStep.
void Fly(engine::Component& self, const engine::GameObject& target, float timer);
}  // namespace pickup

class Item_Box_Material : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> OB_Star;
  engine::Ref<engine::UISprite> Sprite_Mat;
  float timer = 0.1f;
  bool EVERY_MAG = false;

  int Index_ = 0;
  int This_Star = 1;
  bool magnet = false;
  bool ACTIVE_THIS = false;
  engine::Ref<engine::GameObject> playerob;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;

  void SetMaterial(int index);
  // Adds the material to the run and removes the pickup.
  void Collect();

  const engine::MessageTable& Messages() const override;

 private:
  void Touch(engine::Collider& other);
  engine::Routine ColliderOn();
  engine::Routine WaitGetItem();
  bool collected_ = false;
};
