/*
 * Keeps the list of live renderers and turns their fields into shapes to draw. AddPart builds a
 * rig whose parents precede their children, isDrawn answers whether a renderer is worth
 * collecting, and CollectShapes walks the rig once to produce world matrices and tinted materials.
 * CollectShapes does not test the renderer's own visible or enabled state, so a caller asks
 * isDrawn first.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Built on first use, so the list exists before the first renderer registers, whatever the order
// of static construction.
std::vector<MeshRenderer*>& Live() {
  static std::vector<MeshRenderer*> all;
  return all;
}

}  // namespace

MeshRenderer::MeshRenderer() { Live().push_back(this); }

MeshRenderer::~MeshRenderer() { std::erase(Live(), this); }

const std::vector<MeshRenderer*>& MeshRenderer::All() { return Live(); }

int MeshRenderer::AddPart(const MeshPart& part) {
  const int index = static_cast<int>(parts.size());
  parts.push_back(part);
  if (part.parent < -1 || part.parent >= index) {
    Debug::LogError("MeshRenderer: part '" + part.name + "' names parent " +
                    std::to_string(part.parent) + ", which is not an earlier part");
    parts.back().parent = -1;
  }
  return index;
}

int MeshRenderer::FindPart(std::string_view name) const {
  for (size_t i = 0; i < parts.size(); ++i)
    if (parts[i].name == name) return static_cast<int>(i);
  return -1;
}

MeshPart* MeshRenderer::Part(std::string_view name) {
  const int i = FindPart(name);
  // The pointer goes stale when parts reallocates, so don't hold it across AddPart.
  return i < 0 ? nullptr : &parts[static_cast<size_t>(i)];
}

bool MeshRenderer::isDrawn() const {
  if (!visible || !isActiveAndEnabled()) return false;
  if (parts.empty()) return material.color.a > 0.0f || material.emissive != Color::black;
  if (material.color.a <= 0.0f) return false;  // the tint has faded the whole rig out
  return std::any_of(parts.begin(), parts.end(), [](const MeshPart& p) { return p.visible; });
}

void MeshRenderer::CollectShapes(std::vector<DrawShape>& out) const {
  const Matrix4 world = transform().localToWorldMatrix();
  if (parts.empty()) {
    out.push_back({primitive, size, world, material, this});
    return;
  }
  if (material.color.a <= 0.0f) return;  // faded out by its tint
  // Parents come first, so one pass resolves every joint. A part whose parent was edited to
  // point forward reads as hanging from the object.
  thread_local std::vector<Matrix4> joints;
  thread_local std::vector<char> shown;
  joints.resize(parts.size());
  shown.resize(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const MeshPart& p = parts[i];
    const bool parentOk = p.parent >= 0 && static_cast<size_t>(p.parent) < i;
    const Matrix4& base = parentOk ? joints[static_cast<size_t>(p.parent)] : world;
    // Scale stays one here, so a part's size does not stretch its children; only the joint's place
    // and turn pass down.
    joints[i] = base * Matrix4::TRS(p.localPosition, p.localRotation, Vector3::one);
    shown[i] = p.visible && (!parentOk || shown[static_cast<size_t>(p.parent)]);
    if (!shown[i]) continue;
    Material look = p.material;
    look.color = Color(look.color.r * material.color.r, look.color.g * material.color.g,
                       look.color.b * material.color.b, look.color.a * material.color.a);
    look.emissive = Color(look.emissive.r + material.emissive.r, look.emissive.g + material.emissive.g,
                          look.emissive.b + material.emissive.b, look.emissive.a);
    // A part with zero alpha is still drawn while it or the tint glows.
    if (look.color.a <= 0.0f && look.emissive == Color::black) continue;
    // The offset is applied inside the joint's space, so the shape swings around the joint and not
    // around its own centre.
    out.push_back({p.primitive, p.size, joints[i] * Matrix4::Translate(p.offset), look, this});
  }
}

float MeshRenderer::shadowSize() const {
  if (shadowRadius > 0.0f) return shadowRadius;
  const Vector3 scale = transform().lossyScale();
  const float s = std::max(std::fabs(scale.x), std::fabs(scale.z));
  if (parts.empty()) return 0.6f * std::max(size.x, size.z) * s;
  // A rig: as wide as its parts spread around the object's centre.
  float r = 0.0f;
  for (const MeshPart& p : parts) {
    // Deeper parts hold positions relative to their parent, so only those hung from the object are
    // measured here.
    if (p.parent != -1) continue;
    const Vector3 c = p.localPosition + p.offset;
    r = std::max(r, std::sqrt(c.x * c.x + c.z * c.z) + 0.5f * std::max(p.size.x, p.size.z));
  }
  // One root part 0.5 wide at the centre gives 0.25 * 1.3 = 0.325 at scale 1.
  return std::max(r, 0.1f) * 1.3f * s;
}

}  // namespace engine
