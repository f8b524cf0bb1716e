/*
 * Keeps one shared record of the followed touches and of the hovered, selected and last clicked
 * objects, and turns input into handler calls. ProcessFrame, run by a listener that OnEnable adds,
 * hit-tests the touches; Press, Release, Hover and SetSelectedObject update the record and send
 * events through Notify. Handlers may call back into this code or destroy objects, so a touch
 * entry leaves the list before its release events go out, and references are tested again between
 * events.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resets.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UITraversal.h"

namespace engine {
namespace {

// One followed finger: the object it went down on, which stays the receiver of drag and release
// wherever the finger goes, and its latest position.
struct TouchState {
  int id = 0;
  Ref<GameObject> pressed;
  Vector2 position;
};

struct Dispatch {
  std::vector<Ref<UICamera>> cameras;
  int frameListener = 0;
  int releaseListener = 0;
  std::vector<TouchState> touches;
  Ref<GameObject> hovered;
  Ref<GameObject> selected;
  Ref<GameObject> lastClicked;
  double lastClickTime = -1000.0;
  Vector2 lastPos;
  int currentTouch = -1;
  ControlScheme scheme = ControlScheme::Touch;
};

Dispatch& D() {
  static Dispatch d;
  return d;
}

// Delivers to every handler on the object; the list is taken first since a handler may
// destroy the object or its other components.
template <class F>
void Notify(GameObject* go, F&& call) {
  if (!go) return;
  std::vector<std::pair<Ref<Component>, UIEventHandler*>> handlers;
  for (const auto& c : go->components())
    if (auto* h = dynamic_cast<UIEventHandler*>(c.get()); h && !c->IsDestroyed())
      handlers.emplace_back(Ref<Component>(c.get()), h);
  for (auto& [ref, h] : handlers)
    if (ref) call(*h);
}

// One refusing component is enough to make the whole object let touches through.
bool AcceptsTouches(const GameObject* go) {
  for (const auto& c : go->components())
    if (auto* h = dynamic_cast<const UIEventHandler*>(c.get()); h && !c->IsDestroyed() && !h->acceptsTouches())
      return false;
  return true;
}

void Hover(GameObject* go) {
  Dispatch& d = D();
  GameObject* old = d.hovered.get();
  if (old == go) return;
  // Written before the events go out, so a handler that asks for the hovered object gets the new
  // one.
  d.hovered = go;
  if (old) Notify(old, [](UIEventHandler& h) { h.OnHover(false); });
  if (go) Notify(go, [](UIEventHandler& h) { h.OnHover(true); });
}

void Press(TouchState& t, GameObject* go) {
  t.pressed = go;
  if (go) Notify(go, [](UIEventHandler& h) { h.OnPress(true); });
  // Runs after the press event, and also with null, which is how touching nothing clears the
  // selection.
  UICamera::SetSelectedObject(go);
}

// Sends press(false), then a click if overPressed, then perhaps a double-click. An object
// destroyed by one of these handlers gets none of the later events.
void Release(TouchState& t, bool overPressed) {
  Dispatch& d = D();
  GameObject* go = t.pressed.get();
  t.pressed.reset();
  if (!go) return;
  Ref<GameObject> keep(go);
  Notify(go, [](UIEventHandler& h) { h.OnPress(false); });
  if (!overPressed || !keep) return;
  Notify(go, [](UIEventHandler& h) { h.OnClick(); });
  if (!keep) return;
  const double now = Time::unscaledTime;
  // Clicks on one object at 10.0 s and 10.2 s make a pair, as 0.2 is below 0.3. At 10.0 and 10.5
  // they don't, and the second is stored as the possible start of a new pair.
  if (d.lastClicked.get() == go && now - d.lastClickTime < UICamera::doubleClickTime) {
    d.lastClicked.reset();  // a third click starts a new pair
    Notify(go, [](UIEventHandler& h) { h.OnDoubleClick(); });
  } else {
    d.lastClicked = go;
    d.lastClickTime = now;
  }
}

bool AnyCameraEnabled() {
  auto& v = D().cameras;
  // Cameras that were destroyed are dropped first; the test below dereferences each entry without
  // checking it.
  std::erase_if(v, [](const Ref<UICamera>& r) { return !r; });
  return std::any_of(v.begin(), v.end(), [](const Ref<UICamera>& r) { return r->isActiveAndEnabled(); });
}

}  // namespace

void UICamera::OnEnable() {
  Dispatch& d = D();
  if (std::none_of(d.cameras.begin(), d.cameras.end(), [&](const Ref<UICamera>& r) { return r.get() == this; }))
    d.cameras.emplace_back(this);
  // Registered again on every enable: a reset of the input module drops its listeners.
  Input::RemoveFrameListener(d.frameListener);
  Input::RemoveReleaseListener(d.releaseListener);
  // The two listener ids are shared by all cameras. Enabling a second camera replaces the
  // listeners instead of adding more, so a frame is not processed twice.
  d.frameListener = Input::AddFrameListener([] { UICamera::ProcessFrame(); });
  d.releaseListener = Input::AddReleaseListener([] { UICamera::ReleaseAll(); });
}

void UICamera::OnDisable() {
  const auto& v = D().cameras;
  const bool another = std::any_of(v.begin(), v.end(), [&](const Ref<UICamera>& r) {
    return r && r.get() != this && r->isActiveAndEnabled();
  });
  // The last one going: nothing stays pressed or hovered behind it.
  if (!another) ReleaseAll();
}

ControlScheme UICamera::currentScheme() { return D().scheme; }
GameObject* UICamera::hoveredObject() { return D().hovered.get(); }
GameObject* UICamera::selectedObject() { return D().selected.get(); }
Vector2 UICamera::lastEventPosition() { return D().lastPos; }
int UICamera::currentTouchId() { return D().currentTouch; }

void UICamera::SetSelectedObject(GameObject* go) {
  Dispatch& d = D();
  GameObject* old = d.selected.get();
  if (old == go) return;
  d.selected = go;
  if (old) Notify(old, [](UIEventHandler& h) { h.OnSelect(false); });
  if (go) Notify(go, [](UIEventHandler& h) { h.OnSelect(true); });
}

bool UICamera::IsHighlighted(const GameObject* go) {
  if (!go) return false;
  const Dispatch& d = D();
  switch (d.scheme) {
    case ControlScheme::Mouse: return d.hovered.get() == go;
    case ControlScheme::Controller: return d.selected.get() == go;
    // A finger that has slid off the object it pressed no longer highlights it. While the
    // press(true) handlers run, the touch's entry has no pressed object yet, so that touch does
    // not count either.
    case ControlScheme::Touch:
      for (const TouchState& t : d.touches)
        if (t.pressed.get() == go && HitTest(t.position) == go) return true;
      return false;
  }
  return false;
}

UIWidget* UICamera::HitTestWidget(Vector2 screen) {
  UIWidget* best = nullptr;
  ui_detail::DrawKey bestKey;
  ui_detail::ForEachWidget([&](UIWidget* w, const ui_detail::DrawKey& key) {
    if (!w->receivesTouches || !w->enabled()) return;
    // Skips a widget below the best so far before the costlier tests; on equal keys the later
    // visited one wins.
    if (best && key < bestKey) return;
    const UIRoot* r = w->root();
    const Vector2 p = r ? r->ScreenToUI(screen)
                        : UIRoot::ScreenToUI(screen, UIRoot::kVirtualWidth, UIRoot::kVirtualHeight);
    // Refusal is tested before the widget can become best, so a disabled button on top leaves the
    // widget beneath it to be found.
    if (!w->uiRect().Contains(p) || !AcceptsTouches(w->gameObject())) return;
    best = w;
    bestKey = key;
  });
  return best;
}

GameObject* UICamera::HitTest(Vector2 screen) {
  UIWidget* w = HitTestWidget(screen);
  return w ? w->gameObject() : nullptr;
}

// The touch lives only in this call and never enters the followed list, so ProcessFrame doesn't
// see it. A miss still clears the selection, and the result is also null when a handler destroyed
// the object.
GameObject* UICamera::SimulateClick(Vector2 screen) {
  Dispatch& d = D();
  d.lastPos = screen;
  d.currentTouch = -1;
  GameObject* hit = HitTest(screen);
  TouchState t{-1, nullptr, screen};
  Press(t, hit);
  if (!hit) return nullptr;
  Ref<GameObject> keep(hit);
  Release(t, true);
  return keep.get();
}

void UICamera::ProcessFrame() {
  Dispatch& d = D();
  if (!AnyCameraEnabled()) return;
  d.scheme = Input::controlScheme();

  // Touches we follow that the input no longer has (a reset) are let go without a click.
  for (size_t i = 0; i < d.touches.size();) {
    if (!Input::FindTouch(d.touches[i].id)) {
      // Copied and erased first, because a release handler may change the list, for instance by
      // disabling the last camera. The index stays, as the next entry has moved into this slot.
      TouchState t = d.touches[i];
      d.touches.erase(d.touches.begin() + i);
      Release(t, false);
    } else {
      ++i;
    }
  }

  for (const Touch& touch : Input::touches()) {
    d.lastPos = touch.position;
    d.currentTouch = touch.fingerId;
    auto it = std::find_if(d.touches.begin(), d.touches.end(),
                           [&](const TouchState& s) { return s.id == touch.fingerId; });
    switch (touch.phase) {
      case TouchPhase::Began: {
        if (it != d.touches.end()) {  // a begin we already follow: treat the old one as lost
          TouchState old = *it;
          d.touches.erase(it);
          Release(old, false);
        }
        d.touches.push_back({touch.fingerId, nullptr, touch.position});
        // Press works on a copy, since its handlers can change the vector and leave a reference
        // into it dangling.
        TouchState local = d.touches.back();
        Press(local, HitTest(touch.position));
        // Handlers may have changed the list; store the press on the entry by id.
        for (TouchState& s : d.touches)
          if (s.id == touch.fingerId) s.pressed = local.pressed;
        break;
      }
      case TouchPhase::Moved:
      case TouchPhase::Stationary: {
        if (it == d.touches.end()) break;
        // Kept up to date for stationary touches too, as IsHighlighted hit-tests this position;
        // drag events go out for moves alone.
        it->position = touch.position;
        if (touch.phase == TouchPhase::Moved && it->pressed) {
          const Vector2 delta = touch.deltaPosition;
          Notify(it->pressed.get(), [delta](UIEventHandler& h) { h.OnDrag(delta); });
        }
        break;
      }
      case TouchPhase::Ended:
      case TouchPhase::Canceled: {
        if (it == d.touches.end()) break;
        TouchState t = *it;
        d.touches.erase(it);
        t.position = touch.position;
        // Decided before Release, so a press(false) handler that moves or hides widgets can't
        // change whether this counts as a click.
        const bool over = touch.phase == TouchPhase::Ended && t.pressed &&
                          HitTest(touch.position) == t.pressed.get();
        Release(t, over);
        break;
      }
    }
  }

  // Tested every frame, even with the pointer at rest, so a widget that appears or moves under it
  // gets its hover event. Leaving the mouse scheme ends the hover.
  if (d.scheme == ControlScheme::Mouse && Input::mousePresent()) {
    Hover(HitTest(Input::mousePosition()));
  } else if (d.hovered) {
    Hover(nullptr);
  }
}

void UICamera::ReleaseAll() {
  Dispatch& d = D();
  // The list is emptied before any handler runs, so a nested call finds nothing left to release.
  // The selection is not cleared here.
  std::vector<TouchState> touches;
  touches.swap(d.touches);
  for (TouchState& t : touches) Release(t, false);
  Hover(nullptr);
}

ENGINE_REGISTER_RESET("ui camera", [] { UICamera::Reset(); });

// Sends no events: handlers are not told that their press, hover or selection has ended. The
// camera list and listener ids are kept.
void UICamera::Reset() {
  Dispatch& d = D();
  d.touches.clear();
  d.hovered.reset();
  d.selected.reset();
  d.lastClicked.reset();
  d.lastClickTime = -1000.0;
  d.lastPos = {};
  d.currentTouch = -1;
  d.scheme = ControlScheme::Touch;
}

// Converts to the first root's units, then through its transform at z 0. Without a root, the
// virtual screen size is used and the units are returned as they are.
Vector3 UICamera::ScreenToUIWorld(Vector2 screen) {
  if (UIRoot* r = UIRoot::First()) {
    const Vector2 u = r->ScreenToUI(screen);
    return r->transform().TransformPoint(Vector3(u.x, u.y, 0.0f));
  }
  const Vector2 u = UIRoot::ScreenToUI(screen, UIRoot::kVirtualWidth, UIRoot::kVirtualHeight);
  return {u.x, u.y, 0.0f};
}

// Without a main camera this is false and out is left untouched.
bool UICamera::ScreenToGround(Vector2 screen, Vector3& out, float groundY) {
  Camera* cam = Camera::main();
  return cam && cam->ScreenToGround(screen, out, groundY);
}

}  // namespace engine
