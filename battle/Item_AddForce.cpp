/*
 * Applies a one-time force on start, along the object's own axes or as a random vector, to the
 * assigned body or one found on the object.
 */
#include "battle/Item_AddForce.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"

void Item_AddForce::Start() {
  engine::Rigidbody* rig = Rig.get();
  if (!rig) rig = gameObject()->GetComponent<engine::Rigidbody>();
  if (!Random_Add) {
    if (rig) rig->AddForce(transform().forward() * Speed_X);
    if (Speed_Y > 0.0f && rig) rig->AddForce(transform().up() * Speed_Y);
    return;
  }
  Speed_X = engine::Random::Range(-Speed_X, Speed_X);
  Speed_Z = engine::Random::Range(-Speed_Z, Speed_Z);
  // The lift stays between half and full: 200 gives 100 to 200.
  Speed_Y = engine::Random::Range(0.5f * Speed_Y, Speed_Y);
  Add_Vec3 = {Speed_X, Speed_Y, Speed_Z};
  if (rig) rig->AddForce(Add_Vec3);
}
