#pragma once
// The built-in shapes every renderer draws, as triangle lists in the shape's own space.
// Every shape is centred on its origin:
//   Box       size = full extents x, y, z
//   Sphere    size = diameters along x, y, z (an ellipsoid when they differ)
//   Capsule   upright: diameter size.x (size.z across), total height size.y
//   Cylinder  upright: diameter size.x (size.z across), height size.y
//   Cone      upright, tip up: base diameter size.x (size.z across), height size.y
//   Plane     the x-z rectangle size.x by size.z, facing up (seen from both sides)
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class MeshPrimitive { Box, Sphere, Capsule, Cylinder, Plane, Cone };

struct MeshVertex {
  Vector3 position;
  Vector3 normal;  // unit length, outward (up for a plane)
};

// The shape's triangles, three points each, appended to out. Large boxes and planes are
// cut into cells of about two units.
void BuildPrimitive(MeshPrimitive primitive, const Vector3& size, std::vector<Vector3>& out);

// The same triangles with smooth normals on curved surfaces and flat ones on faces, wound
// counter-clockwise seen from outside; appended to out.
void BuildPrimitiveMesh(MeshPrimitive primitive, const Vector3& size, std::vector<MeshVertex>& out);

// Shapes that stay right when a unit-sized copy is scaled per axis (all but the capsule,
// whose round ends would stretch). Drawers share one mesh per such shape.
bool ScalesFromUnit(MeshPrimitive primitive);

}  // namespace engine
