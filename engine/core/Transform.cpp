/*
 * Keeps a tree of transforms in which each node stores only its local pose and derives world
 * values by walking up its parents on every call. The world setters convert through the parent and
 * write the local fields. Nothing is cached, so a write to a local field shows at once in all
 * descendants. SetParent updates the links on both sides, then tells World if the owner became
 * active or inactive or left a dying parent.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // Walks up from the new parent: meeting this transform there means the link would close a loop,
  // and walks to the root would never end.
  for (Transform* t = parent; t; t = t->parent_) {
    if (t == this) {
      Debug::LogError("SetParent: '" + owner_->name() + "' cannot go under its own child '" +
                      parent->owner_->name() + "'");
      return;
    }
  }
  Vector3 worldPos, worldScale;
  Quaternion worldRot;
  if (worldPositionStays) {
    // Read while the old parent is still linked, since these are computed through it.
    worldPos = position();
    worldRot = rotation();
    worldScale = lossyScale();
  }
  const bool wasActive = owner_->activeInHierarchy();
  const bool wasPersistent = root()->owner_->persistent_;

  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // Persistence belongs to the root: a child follows its new root, a new root keeps the old one's.
  owner_->persistent_ = parent_ ? false : wasPersistent;

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    if (parent_) {
      Vector3 ps = parent_->lossyScale();
      // Divides out the new parent's scale per axis: world 6 under a parent of 2 gives local 3.
      // Where the parent's axis is 0 the world value is kept, which avoids dividing by zero.
      auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
      localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale = worldScale;
    }
  }

  // Leaving a dying parent: it would otherwise never be freed.
  if (owner_->IsDestroyed() && (!parent_ || !parent_->owner_->IsDestroyed()))
    World::Get().Requeue(owner_);

  // Compared only once links and pose are final, because the callbacks may read them or reparent
  // again.
  const bool nowActive = owner_->activeInHierarchy();
  if (!wasActive && nowActive)
    World::Get().Activated(owner_);
  else if (wasActive && !nowActive)
    World::Get().Deactivated(owner_);
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return children_[static_cast<size_t>(i)];
}

Transform* Transform::Find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const Transform* cur = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "A//B" finds the same as "A/B", and a path of slashes alone ends
    // at this transform and gives null.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    // The first match in sibling order wins without backtracking: if the first A has no B, a
    // second A is not tried.
    for (const Transform* ch : cur->children_) {
      if (ch->owner_->name() == part && !ch->owner_->IsDestroyed()) {
        next = ch;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal, so the size is the last valid place: with 3 children, 5 becomes 2.
  i = std::clamp(i, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + i, this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Vector3 Transform::position() const {
  return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const Quaternion& world) {
  localRotation = parent_ ? (Quaternion::Inverse(parent_->rotation()) * world).normalized()
                          : world.normalized();
}

// Multiplied per axis without regard to rotation, so under a rotated, unevenly scaled parent it
// only approximates the real scale.
Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale) : localScale;
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }

void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

Vector3 Transform::forward() const { return rotation() * Vector3::forward; }
Vector3 Transform::right() const { return rotation() * Vector3::right; }
Vector3 Transform::up() const { return rotation() * Vector3::up; }

void Transform::Translate(const Vector3& delta) { SetPosition(position() + delta); }

void Transform::Rotate(const Vector3& eulerDegrees) {
  localRotation = (localRotation * Quaternion::Euler(eulerDegrees)).normalized();
}

void Transform::LookAt(const Vector3& worldTarget) {
  const Vector3 dir = worldTarget - position();
  // A target within about a millionth of a unit gives no usable direction, so the rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, Vector3::up));
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return localToWorldMatrix().MultiplyPoint3x4(local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return localToWorldMatrix().inverse().MultiplyPoint3x4(world);
}

Matrix4 Transform::localToWorldMatrix() const {
  const Matrix4 local = Matrix4::TRS(localPosition, localRotation, localScale);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

}  // namespace engine
