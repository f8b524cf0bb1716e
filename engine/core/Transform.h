#pragma once
// Position, rotation and scale with a parent; children keep their order.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  // worldPositionStays: keep the world position (true) or the local one (false).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  Transform* Find(std::string_view pathOrName) const;  // "A/B/C" below this transform
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  Transform* root();

  Vector3 localPosition{};
  Quaternion localRotation = Quaternion::Identity();
  Vector3 localScale{1, 1, 1};

  Vector3 position() const;  // world
  void SetPosition(const Vector3& world);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 lossyScale() const;
  Vector3 eulerAngles() const;  // degrees
  void SetEulerAngles(const Vector3& degrees);
  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  void Translate(const Vector3& delta);  // world space
  void Rotate(const Vector3& eulerDegrees);  // about its own axes
  void LookAt(const Vector3& worldTarget);
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Matrix4 localToWorldMatrix() const;

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace engine
