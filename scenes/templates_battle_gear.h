#pragma once
// The player's looks as data: the face and hair, an outfit per skin, a model per weapon kind
// and per costume piece (shield, helmet, wing index). Shared by the battle rig and the
// previews that wear the same rig.
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

namespace battle_templates {

// Eyes, brows, nose, mouth and a head of hair on the head part.
void DressPlayerFace(engine::MeshRenderer& look, int head);
// Every skin's own outfit pieces (cape, pads, hood, sash ...) as parts named "Skin_<n>_...",
// hidden; the skin setter shows those of the skin worn.
void DressOutfits(engine::MeshRenderer& look, int torso, int head, int skins);
// A weapon of the kind (0 sword, 1 axe, 2 spear, 3 hammer, 4 twin blade) pointing forward
// from the grip along +z; metal is the blade's look.
void DressWeapon(engine::MeshRenderer& look, int kind, const engine::Material& metal);
// Costume piece `index` (1..) of slot 0 shield, 1 helmet, 2 wings in its colour; each index
// has its own model.
void DressCostumePiece(engine::MeshRenderer& look, int slot, int index, engine::Color colour);

// Pickups by kind (0 material, 1 book, 2 rare book, 3 weapon chest): the renderer's single
// shape becomes a shaped model; its own colour turns white so the parts keep theirs.
void DressPickup(engine::MeshRenderer& look, int kind);

}  // namespace battle_templates
