/*
 * Applies the throw once in Start, then watches the fall in LateUpdate. last_ holds the previous
 * position, so each frame knows the stretch just fallen and casts a ray over it. A hit on solid
 * ground freezes the body and sets landed_, which ends the checks for good.
 */
#include "battle/Item_AddForce.h"

#include "battle/TaggedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {
// Height of the pickup's middle above the surface it rests on.
float RestHeight(const engine::GameObject& go) {
  if (const auto* s = go.GetComponent<engine::SphereCollider>()) return s->radius;
  if (const auto* b = go.GetComponent<engine::BoxCollider>()) return b->size.y * 0.5f;
  return 0.2f;
}
}  // namespace

engine::Rigidbody* Item_AddForce::Body() {
  engine::Rigidbody* rig = Rig.get();
  return rig ? rig : gameObject()->GetComponent<engine::Rigidbody>();
}

void Item_AddForce::Start() {
  engine::Rigidbody* rig = Body();
  last_ = transform().position();
  hasLast_ = true;
  if (!Random_Add) {
    if (rig) rig->AddForce(transform().forward() * Speed_X);
    if (Speed_Y > 0.0f && rig) rig->AddForce(transform().up() * Speed_Y);
    return;
  }
  // Sideways the throw may go either way, but the height keeps at least half its strength: a
  // Speed_Y of 200 rolls 100 to 200. The rolled values replace the configured ones.
  Speed_X = engine::Random::Range(-Speed_X, Speed_X);
  Speed_Z = engine::Random::Range(-Speed_Z, Speed_Z);
  Speed_Y = engine::Random::Range(0.5f * Speed_Y, Speed_Y);
  Add_Vec3 = {Speed_X, Speed_Y, Speed_Z};
  if (rig) rig->AddForce(Add_Vec3);
}

// The pickup's own collider is a trigger (so fighters walk through loot), and the body's sweep
// ignores triggers: the fall is checked here against the solid world below, fighters aside.
void Item_AddForce::LateUpdate() {
  if (landed_) return;
  engine::Rigidbody* rig = Body();
  const engine::Vector3 now = transform().position();
  // last_ is kept current while the body is kinematic, so a later fall is not measured from an old
  // height.
  if (!rig || rig->isKinematic || !hasLast_) {
    last_ = now;
    hasLast_ = true;
    return;
  }
  const engine::Vector3 from = last_;
  last_ = now;
  if (now.y >= from.y) return;
  const float rest = RestHeight(*gameObject());
  // The ray starts at the old height so a fast fall cannot skip a thin floor. Falling from 1.0 to
  // 0.7 with a rest of 0.25 gives a length of 0.55, down to the pickup's underside at 0.45.
  const engine::Vector3 origin{now.x, from.y, now.z};
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, engine::Vector3::down, hit, from.y - now.y + rest,
                                engine::Physics::DefaultRaycastLayers,
                                engine::QueryTriggerInteraction::Ignore, gameObject())) {
    return;
  }
  if (hit.collider->CompareTag(tagged_objects::kPlayer) || hit.collider->CompareTag(tagged_objects::kEnemy)) return;
  transform().SetPosition({now.x, hit.point.y + rest, now.z});
  rig->velocity = engine::Vector3::zero;
  rig->isKinematic = true;
  landed_ = true;
  last_ = transform().position();
}
