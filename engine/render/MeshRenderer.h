#pragma once
// What a fighter, pickup or piece of arena looks like: one built-in shape at its object's
// Transform, or a rig of parts (a body with head, limbs, weapon, costume pieces) that the
// animation poses by turning the parts' joints. The frontend draws every one of them; the
// game only fills these fields.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer;

// One piece of a rig. Its joint sits at localPosition in the parent part's space (the
// object's for parent -1) and turns by localRotation; the shape's centre lies offset from
// the joint in the part's own space (an arm hangs below its shoulder).
struct MeshPart {
  std::string name;
  int parent = -1;  // an earlier part's index, or -1 for the object itself
  MeshPrimitive primitive = MeshPrimitive::Box;
  Vector3 size = Vector3::one;
  Vector3 localPosition;
  Quaternion localRotation = Quaternion::Identity();
  Vector3 offset;
  Material material;
  bool visible = true;  // false hides the part and every part below it
};

// A shape ready to draw: its mesh, its world matrix (the size is not in it) and its look
// (a rig part's with the rig's tint applied).
struct DrawShape {
  MeshPrimitive primitive = MeshPrimitive::Box;
  Vector3 size = Vector3::one;
  Matrix4 model;
  Material material;
  const MeshRenderer* renderer = nullptr;
};

class MeshRenderer : public Component {
 public:
  MeshRenderer();
  ~MeshRenderer() override;

  // The single shape, drawn while the rig has no parts.
  MeshPrimitive primitive = MeshPrimitive::Box;
  Vector3 size = Vector3::one;
  // The single shape's look. On a rig it tints every part instead: colours (alpha too)
  // multiply and glows add, so a hit flash or a fade reaches the whole figure; leave it
  // white on a rig that should show its parts' own colours.
  Material material;
  bool visible = true;

  // A soft round shadow on the ground under the object (fighters).
  bool castShadow = false;
  float shadowRadius = 0.0f;   // world units; 0: from the shape's width
  float shadowGroundY = 0.0f;  // height of the ground it falls on

  // 0: the world camera. Any other layer only shows in a PreviewView of that layer.
  int layer = 0;

  // The rig; when it holds any part, the parts are drawn instead of the single shape.
  std::vector<MeshPart> parts;
  // Appends a part and returns its index; a parent that is not an earlier part is logged
  // and read as -1.
  int AddPart(const MeshPart& part);
  int FindPart(std::string_view name) const;  // -1 when there is none
  MeshPart* Part(std::string_view name);       // null when there is none

  // Drawn when visible, active and enabled, with some alpha left somewhere.
  bool isDrawn() const;
  // The shapes to draw now with their world matrices, appended to out.
  void CollectShapes(std::vector<DrawShape>& out) const;
  // The shadow's radius as drawn (shadowRadius, or from the shape or rig width).
  float shadowSize() const;

  // Live renderers in creation order.
  static const std::vector<MeshRenderer*>& All();
};

}  // namespace engine
