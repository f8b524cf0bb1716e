#pragma once
// A fading ribbon swept by an edge that moves: a weapon's blade from its hilt (this
// object) to its tip (endPoint). Each frame it records the edge where it is, and drops
// the edges older than `time` (scaled game time, so a paused game keeps its trails).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

class TrailRenderer : public Component {
 public:
  struct Edge {
    Vector3 from, to;  // world points
    float age = 0.0f;  // seconds since recorded
  };

  TrailRenderer();
  ~TrailRenderer() override;

  Ref<GameObject> endPoint;  // without one: an edge of `width` up from the object
  Color color = Color::white;
  float time = 0.25f;  // life of an edge, seconds
  float width = 0.5f;
  bool emitting = true;

  const std::vector<Edge>& edges() const { return edges_; }
  void Clear() { edges_.clear(); }
  // Ages the edges by dt, drops expired ones, then records the current edge if emitting.
  void Advance(float dt);

  void LateUpdate() override;
  void OnDisable() override { Clear(); }

  static const std::vector<TrailRenderer*>& All();

 private:
  std::vector<Edge> edges_;
};

}  // namespace engine
