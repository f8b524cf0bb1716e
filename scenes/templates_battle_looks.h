#pragma once
// The enemies' looks: which parts each kind wears on its body, as one table.
#include "battle/RigPose.h"
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
}

namespace battle_templates {

// Dresses a rig whose part 0 is the body (size and colour of the kind) with the parts of a
// normal kind (1..8) or a boss kind (1..7): heads, limbs the pose can swing, weapons, horns,
// wings, tails. A kind without a look gets plain eyes. Returns how its family moves.
RigPose::Style DressEnemy(engine::MeshRenderer& look, int kind, bool boss, engine::Vector3 size, engine::Color colour);

}  // namespace battle_templates
