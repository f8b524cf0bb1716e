#pragma once
// BulletStatus: a hit box. The attacker places a copy and fixes its damage and side with
// Setting_Damage; a touch on a fighter of the other side hands that damage to the
// fighter's Status, shows the number, plays the hit effect and, unless it penetrates,
// ends the box.
#include <string>
#include <string_view>
#include <vector>

#include "battle/Atk_Type.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine
class Status;

class BulletStatus : public engine::Component {
 public:
  // Sides and the collision tags hit boxes look at.
  static constexpr std::string_view kTagPlayer = "Player";
  static constexpr std::string_view kTagEnemy = "Enemy";
  static constexpr std::string_view kTagAlly = "Ally";
  static constexpr std::string_view kTagWall = "Wall";
  static constexpr std::string_view kTagWallRange = "Wall_Range";
  static constexpr std::string_view kRoutineColliderOnOff = "Wait_Collider_OnOff";

  Atk_Type Attack_Type = Atk_Type::Player_Melee;
  float Added_float_Damage = 1.0f;
  bool Critical_Bool = false;
  bool MagicAttack_Bool = false;
  int totalDamage = 10;
  std::string shooterTag = "Player";
  engine::Ref<engine::GameObject> shooter;
  std::string hitEffect;  // template name; empty = none
  bool flinch = false;
  bool penetrate = false;
  bool ef_in_enemy = false;
  int popDamage = 0;
  std::vector<engine::Ref<BulletStatus>> Bullets_Childs;
  bool Hit_Wall_Bool = false;
  float Speed = 0.0f;
  bool Bool_Repeat_Colldier = false;
  float Repeat_Collider_Time = 1.0f;
  float Repeat_Colldier_Time_Stream = 0.0f;
  engine::Ref<engine::Collider> Collider_Repeat;
  engine::Ref<engine::Rigidbody> Rig;

  // Called by every attacker right after placing the box, before its first frame.
  void Setting_Damage(int dam, std::string tag, engine::GameObject* owner);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The fighter status of what a collider belongs to (its object or a parent), or null.
  static Status* StatusOf(engine::Collider& other);
  // Whether the collider's fighter is being destroyed this frame.
  static bool Leaving(const engine::Collider& other);
  // Places a copy of an effect template at a place and rotation; "" places nothing.
  static engine::GameObject* PlaceEffect(const std::string& templ, const engine::Vector3& at,
                                         const engine::Quaternion& rot);

 private:
  engine::Routine Wait_Collider_OnOff();
  // Set by a hit that ends the box. The box goes at the end of the frame, so the other
  // components on it (a condition carrier) still hear the same touch, and every fighter
  // touched in the same step is hit.
  bool ending_ = false;
};
