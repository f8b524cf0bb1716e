#include "engine/render/TrailRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

std::vector<TrailRenderer*>& Live() {
  static std::vector<TrailRenderer*> all;
  return all;
}

}  // namespace

TrailRenderer::TrailRenderer() { Live().push_back(this); }

TrailRenderer::~TrailRenderer() { std::erase(Live(), this); }

const std::vector<TrailRenderer*>& TrailRenderer::All() { return Live(); }

void TrailRenderer::Advance(float dt) {
  if (std::isfinite(dt) && dt > 0.0f)
    for (Edge& e : edges_) e.age += dt;
  const float life = std::isfinite(time) ? std::max(time, 0.0f) : 0.0f;
  std::erase_if(edges_, [life](const Edge& e) { return e.age > life; });
  if (!emitting || life <= 0.0f) return;
  const Transform& t = transform();
  Edge e;
  e.from = t.position();
  e.to = endPoint ? endPoint->transform().position() : e.from + t.up() * width;
  // A blade standing still adds nothing new: replace the newest edge instead of stacking.
  if (!edges_.empty() && (edges_.back().from - e.from).sqrMagnitude() < 1e-8f &&
      (edges_.back().to - e.to).sqrMagnitude() < 1e-8f) {
    edges_.back().age = 0.0f;
    return;
  }
  edges_.push_back(e);
  // A hitch in the frame rate must not grow the ribbon without end.
  constexpr size_t kMaxEdges = 256;
  if (edges_.size() > kMaxEdges) edges_.erase(edges_.begin(), edges_.end() - kMaxEdges);
}

void TrailRenderer::LateUpdate() { Advance(Time::deltaTime); }

}  // namespace engine
