/*
 * Keeps each box in one of two arrays and finds overlaps by scanning the narrow one in order of
 * low x. slots_ maps an id to its array and position, so moving an entry means updating its slot.
 * Set and Remove only mark the order as stale; Query, and through it QueryRay, sorts first.
 * maxWidth_ tells a search how far left of its range a box may start and still reach in.
 */
#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_detail {

void Broadphase::Set(int id, const Vector3& lo, const Vector3& hi, uint64_t group,
                     uint64_t mask) {
  if (id < 0) return;
  if (static_cast<size_t>(id) >= slots_.size()) slots_.resize(static_cast<size_t>(id) + 1);
  const float width = hi.x - lo.x;
  // Not finite (or not ordered) along any axis: the short list, which never relies on order.
  const bool wide = !(width <= kWide) || !std::isfinite(lo.x) || !std::isfinite(hi.y - lo.y) ||
                    !std::isfinite(hi.z - lo.z);
  Slot* s = &slots_[static_cast<size_t>(id)];
  // A box that crosses the width limit changes arrays: 8 wide stays narrow, 8.5 moves to wide_.
  if (s->used && s->wide != wide) {
    Remove(id);
    s = &slots_[static_cast<size_t>(id)];
  }
  if (!s->used) {
    std::vector<Entry>& list = wide ? wide_ : narrow_;
    *s = {static_cast<int>(list.size()), wide, true};
    list.push_back({lo, hi, id, group, mask});
    if (!wide) unsorted_ = true;
  } else {
    Entry& e = (wide ? wide_ : narrow_)[static_cast<size_t>(s->pos)];
    if (!wide && e.lo.x != lo.x) unsorted_ = true;
    e.lo = lo;
    e.hi = hi;
    e.group = group;
    e.mask = mask;
  }
  // Grows at once but shrinks only in Sort; too large a value just makes searches start earlier.
  if (!wide) maxWidth_ = std::max(maxWidth_, width);
}

void Broadphase::Remove(int id) {
  if (!Has(id)) return;
  Slot& s = slots_[static_cast<size_t>(id)];
  std::vector<Entry>& list = s.wide ? wide_ : narrow_;
  const size_t pos = static_cast<size_t>(s.pos);
  // Fills the hole with the last entry: removing id 4 from ids 4, 7, 9 puts 9 at position 0 and
  // updates its slot.
  if (pos + 1 != list.size()) {
    list[pos] = list.back();
    slots_[static_cast<size_t>(list[pos].id)].pos = static_cast<int>(pos);
    if (!s.wide) unsorted_ = true;
  }
  list.pop_back();
  s = Slot{};
}

void Broadphase::Clear() {
  slots_.clear();
  narrow_.clear();
  wide_.clear();
  maxWidth_ = 0.0f;
  unsorted_ = false;
}

bool Broadphase::Has(int id) const {
  return id >= 0 && static_cast<size_t>(id) < slots_.size() && slots_[static_cast<size_t>(id)].used;
}

// Insertion sort: boxes move little between steps, so the order is nearly right already.
void Broadphase::Sort() {
  if (!unsorted_) return;
  unsorted_ = false;
  float widest = 0.0f;
  for (size_t i = 0; i < narrow_.size(); ++i) {
    const Entry e = narrow_[i];
    widest = std::max(widest, e.hi.x - e.lo.x);
    size_t j = i;
    // With low x 1, 4, 3 the 4 shifts right and 3 lands at index 1. The entry was copied first
    // because the shift overwrites its place.
    for (; j > 0 && narrow_[j - 1].lo.x > e.lo.x; --j) narrow_[j] = narrow_[j - 1];
    narrow_[j] = e;
  }
  for (size_t i = 0; i < narrow_.size(); ++i)
    slots_[static_cast<size_t>(narrow_[i].id)].pos = static_cast<int>(i);
  maxWidth_ = widest;
}

void Broadphase::Query(const Vector3& lo, const Vector3& hi, std::vector<int>& out) {
  Sort();
  for (const Entry& w : wide_)
    if (Meet(w, lo, hi)) out.push_back(w.id);
  ScanNarrow(lo, hi, [&](const Entry& e) { out.push_back(e.id); });
}

void Broadphase::QueryRay(const Vector3& from, const Vector3& to, std::vector<int>& out) {
  const Vector3 lo{std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)};
  const Vector3 hi{std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)};
  const size_t first = out.size();
  Query(lo, hi, out);
  // Keep the boxes the segment itself crosses (slab test on t in [0, 1]).
  const Vector3 d = to - from;
  // Filters only this call's additions, in place; slot positions are current because Query has
  // just sorted.
  size_t kept = first;
  for (size_t k = first; k < out.size(); ++k) {
    const Slot& s = slots_[static_cast<size_t>(out[k])];
    const Entry& e = (s.wide ? wide_ : narrow_)[static_cast<size_t>(s.pos)];
    float t0 = 0.0f, t1 = 1.0f;
    bool crosses = true;
    for (int a = 0; a < 3 && crosses; ++a) {
      // A segment parallel to this slab must start inside it; dividing by 0 could give NaN.
      if (d[a] == 0.0f) {
        crosses = from[a] >= e.lo[a] && from[a] <= e.hi[a];
        continue;
      }
      const float inv = 1.0f / d[a];
      float ta = (e.lo[a] - from[a]) * inv, tb = (e.hi[a] - from[a]) * inv;
      if (ta > tb) std::swap(ta, tb);
      // t0..t1 is the stretch inside the slabs so far: going from x 0 to 10, a box at 2..4 gives
      // 0.2..0.4, and a y slab entered at 0.5 then leaves nothing.
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      crosses = t0 <= t1;
    }
    if (crosses) out[kept++] = out[k];
  }
  out.resize(kept);
}

}  // namespace engine::physics_detail
