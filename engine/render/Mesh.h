#pragma once
// The built-in shapes every renderer draws, as triangle lists in the shape's own space.
// Every shape is centred on its origin:
//   Box       size = full extents x, y, z
//   Sphere    size = diameters along x, y, z (an ellipsoid when they differ)
//   Capsule   upright: diameter size.x (size.z across), total height size.y
//   Cylinder  upright: diameter size.x (size.z across), height size.y
//   Cone      upright, tip up: base diameter size.x (size.z across), height size.y
//   Plane     the x-z rectangle size.x by size.z, facing up (seen from both sides)
//   Dome      half an ellipsoid on a flat base: base diameter size.x (size.z across), height size.y
//   Frustum   a cone cut at half its height: base diameter size.x (top half of it), height size.y
//   Wedge     a prism with a ridge along z on top: width size.x, height size.y, length size.z
//   Torus     a ring lying in x-z: outer diameter size.x (size.z across), tube thickness size.y
//   Gem       a six-sided double point: width size.x, height size.y, depth size.z (crystals)
//   Blade     a four-sided spindle pointed at the top: width size.x, length size.y, thickness
//             size.z (blades, leaves, fins, feathers)
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class MeshPrimitive { Box, Sphere, Capsule, Cylinder, Plane, Cone, Dome, Frustum, Wedge, Torus, Gem, Blade };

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
// whose round ends would stretch, and the torus, whose tube would). Drawers share one mesh per such shape.
bool ScalesFromUnit(MeshPrimitive primitive);

}  // namespace engine
