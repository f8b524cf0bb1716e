#pragma once
// The boxes of the collision world keyed by small ids, kept sorted by their low x so pairs
// are swept and queries binary-searched; wide boxes (floors, long walls) sit in a short list
// of their own so they do not widen every search. Internal to the physics module.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::physics_detail {

// Sweep-and-prune broadphase over axis-aligned boxes; touching boxes count as meeting.
class Broadphase {
 public:
  // Boxes wider than this along x go to the short list.
  static constexpr float kWide = 8.0f;

  // Add, or move. A pair is given only when each box's mask meets the other's group.
  void Set(int id, const Vector3& lo, const Vector3& hi, uint64_t group = ~uint64_t{0},
           uint64_t mask = ~uint64_t{0});
  void Remove(int id);
  void Clear();
  bool Has(int id) const;

  // Every pair of ids whose boxes meet and whose filters accept each other, each once, in
  // no particular order.
  template <class F>
  void ForEachPair(F&& f);
  // Ids whose boxes meet [lo, hi], in no particular order (appended to out).
  void Query(const Vector3& lo, const Vector3& hi, std::vector<int>& out);
  // Ids whose boxes the segment from..to passes through (appended to out).
  void QueryRay(const Vector3& from, const Vector3& to, std::vector<int>& out);

 private:
  struct Entry {
    Vector3 lo, hi;
    int id;
    uint64_t group, mask;
  };
  static bool Accept(const Entry& a, const Entry& b) {
    return (a.mask & b.group) != 0 && (b.mask & a.group) != 0;
  }
  struct Slot {
    int pos = -1;  // in narrow_ or wide_
    bool wide = false;
    bool used = false;
  };
  static bool Meet(const Entry& e, const Vector3& lo, const Vector3& hi) {
    return e.lo.x <= hi.x && e.hi.x >= lo.x && e.lo.y <= hi.y && e.hi.y >= lo.y &&
           e.lo.z <= hi.z && e.hi.z >= lo.z;
  }
  void Sort();
  // Calls f(entry) for each narrow box meeting [lo, hi].
  template <class F>
  void ScanNarrow(const Vector3& lo, const Vector3& hi, F&& f) const;

  std::vector<Slot> slots_;
  std::vector<Entry> narrow_, wide_;
  float maxWidth_ = 0.0f;  // no narrow box is wider along x
  bool unsorted_ = false;
};

template <class F>
void Broadphase::ScanNarrow(const Vector3& lo, const Vector3& hi, F&& f) const {
  const float from = lo.x - maxWidth_;
  size_t a = 0, b = narrow_.size();
  while (a < b) {  // first entry whose low x reaches from
    const size_t m = (a + b) / 2;
    if (narrow_[m].lo.x < from) a = m + 1;
    else b = m;
  }
  for (size_t i = a; i < narrow_.size() && narrow_[i].lo.x <= hi.x; ++i)
    if (Meet(narrow_[i], lo, hi)) f(narrow_[i]);
}

template <class F>
void Broadphase::ForEachPair(F&& f) {
  Sort();
  const size_t n = narrow_.size();
  for (size_t i = 0; i < n; ++i) {
    const Entry& a = narrow_[i];
    for (size_t j = i + 1; j < n && narrow_[j].lo.x <= a.hi.x; ++j) {
      const Entry& b = narrow_[j];
      if (b.hi.x >= a.lo.x && b.lo.y <= a.hi.y && b.hi.y >= a.lo.y && b.lo.z <= a.hi.z &&
          b.hi.z >= a.lo.z && Accept(a, b))
        f(a.id, b.id);
    }
  }
  for (size_t i = 0; i < wide_.size(); ++i) {
    const Entry& w = wide_[i];
    ScanNarrow(w.lo, w.hi, [&](const Entry& e) {
      if (Accept(w, e)) f(w.id, e.id);
    });
    for (size_t j = i + 1; j < wide_.size(); ++j)
      if (Accept(w, wide_[j]) && Meet(wide_[j], w.lo, w.hi)) f(w.id, wide_[j].id);
  }
}

}  // namespace engine::physics_detail
