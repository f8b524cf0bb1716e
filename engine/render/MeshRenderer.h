#pragma once
// A flat-shaded primitive drawn at its object's Transform: fighters, pickups and arena
// geometry. Every shape is centred on the object's position.
//   Box       size = full extents x, y, z
//   Sphere    size = diameters along x, y, z (an ellipsoid when they differ)
//   Capsule   upright: diameter size.x (size.z across), total height size.y
//   Cylinder  upright: diameter size.x (size.z across), height size.y
//   Plane     the x-z rectangle size.x by size.z, facing up (seen from both sides)
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class MeshPrimitive { Box, Sphere, Capsule, Cylinder, Plane };

class MeshRenderer : public Component {
 public:
  MeshRenderer();
  ~MeshRenderer() override;

  MeshPrimitive primitive = MeshPrimitive::Box;
  Vector3 size = Vector3::one;
  Color color = Color::white;  // alpha below 1 blends
  bool visible = true;

  // Drawn when visible, active and enabled, with some alpha left.
  bool isDrawn() const;

  // Live renderers in creation order.
  static const std::vector<MeshRenderer*>& All();
};

// The shape's triangles in the object's local space, three points each, appended to out.
// Large boxes and planes are cut into cells so depth sorting stays right near them.
void BuildPrimitive(MeshPrimitive primitive, const Vector3& size, std::vector<Vector3>& out);

}  // namespace engine
