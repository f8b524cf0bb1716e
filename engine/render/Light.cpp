/*
 * Keeps every living light in one shared list, from which main() picks the scene's light by
 * scanning from the oldest.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<Light*>& Live() {
  static std::vector<Light*> all;
  return all;
}

}  // namespace

Light::Light() { Live().push_back(this); }

Light::~Light() { std::erase(Live(), this); }

const std::vector<Light*>& Light::All() { return Live(); }

Vector3 Light::direction() const {
  const Vector3 f = transform().forward();
  // The limit is on the squared length, so a forward shorter than about 1e-6 counts as zero and is
  // not normalized.
  return f.sqrMagnitude() > 1e-12f ? f.normalized() : DefaultDirection();
}

Light* Light::main() {
  for (Light* l : Live())
    if (l->isActiveAndEnabled()) return l;
  return nullptr;
}

Vector3 Light::DefaultDirection() { return Vector3(0.35f, -1.0f, 0.55f).normalized(); }

}  // namespace engine
