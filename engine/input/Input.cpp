/*
 * Collects raw input between frames and shows it as one steady state per frame. The Inject
 * functions write only to queues and pending fields; Update moves these into the fields the
 * readers use, then calls the frame listeners. Events that would hide a press or a tap within one
 * frame stay queued for the next. Named on-screen buttons skip the queue and change at once. All
 * of it lives in one State without a lock, so feeding, updating and reading belong on one thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Resets.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

constexpr int kMouseButtons = 3;
constexpr int kKeys = static_cast<int>(KeyCode::Count);

struct TouchEvent {
  int id;
  TouchPhase phase;
  Vector2 pos;
};
struct SwitchEvent {  // a key or a mouse button going down or up
  int index;
  bool down;
};

// Ids are never reused, not even across Reset, so a stale id can never remove a newer listener.
int nextListenerId = 1;

template <class F>
struct ListenerList {
  std::vector<std::pair<int, F>> items;
  int Add(F f) {
    items.emplace_back(nextListenerId, std::move(f));
    return nextListenerId++;
  }
  void Remove(int id) {
    // An id that is not in the list is ignored.
    items.erase(std::remove_if(items.begin(), items.end(), [id](auto& p) { return p.first == id; }),
                items.end());
  }
  void CallAll() {
    // A listener may add or remove listeners while it runs.
    auto copy = items;
    // Because the copy is walked, a listener removed during the pass is still called in it, and
    // one added waits for the next pass.
    for (auto& [id, f] : copy) f();
  }
};

struct State {
  std::vector<Touch> touches;
  std::vector<TouchEvent> touchQueue;

  Vector2 mousePos;
  Vector2 pendingMousePos;
  bool mouseSeen = false;
  bool pendingMouseSeen = false;
  // mouseHeld is what readers see this frame; queuedMouseHeld is the state once the whole queue is
  // applied, and new events are compared with that.
  std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{}, queuedMouseHeld{};
  std::vector<SwitchEvent> mouseQueue;

  std::array<bool, kKeys> keyHeld{}, keyDown{}, keyUp{}, queuedKeyHeld{};
  std::vector<SwitchEvent> keyQueue;

  float scroll = 0.0f, pendingScroll = 0.0f;
  std::string text, pendingText;

  ControlScheme scheme = ControlScheme::Touch;
  ControlScheme pendingScheme = ControlScheme::Touch;

  std::vector<std::string> heldButtons;

  ListenerList<std::function<void()>> frameListeners;
  ListenerList<std::function<void()>> releaseListeners;
};

State& S() {
  static State s;
  return s;
}

// Stands outside State so that Reset does not rewind it; otherwise an old pause listener could
// match a new generation.
int installGeneration = 0;

// The up and down arrows count as controller input, but left and right do not.
bool IsControllerKey(KeyCode k) {
  return k == KeyCode::UpArrow || k == KeyCode::DownArrow ||
         (k >= KeyCode::JoystickButton0 && k <= KeyCode::JoystickButton3);
}

void QueueTouch(int id, TouchPhase phase, Vector2 pos) { S().touchQueue.push_back({id, phase, pos}); }

// At most one down/up change per switch and frame; later events wait for the next frame.
template <size_t N>
void ApplySwitches(std::vector<SwitchEvent>& queue, std::array<bool, N>& held,
                   std::array<bool, N>& down, std::array<bool, N>& up) {
  down.fill(false);
  up.fill(false);
  std::vector<SwitchEvent> later;
  std::array<bool, N> changed{};
  for (const SwitchEvent& e : queue) {
    // Down, up, down of one key in a single frame shows as down now, up next frame and down in the
    // one after. Deferred events keep their order.
    if (changed[e.index]) {
      later.push_back(e);
      continue;
    }
    // An event that matches the current state makes no edge and does not use up the switch's one
    // change.
    if (held[e.index] == e.down) continue;
    held[e.index] = e.down;
    (e.down ? down : up)[e.index] = true;
    changed[e.index] = true;
  }
  queue = std::move(later);
}

void ApplyTouches(State& s) {
  // Ended touches stay readable for one frame. They must go before the loop below, which would
  // turn them back into Stationary.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero;
  }
  std::vector<TouchEvent> later;
  // Once one event of a finger is deferred, its later ones must follow, or they would be applied
  // out of order.
  std::vector<int> blocked;  // fingers whose remaining events wait for the next frame
  auto isBlocked = [&](int id) { return std::find(blocked.begin(), blocked.end(), id) != blocked.end(); };
  for (const TouchEvent& e : s.touchQueue) {
    if (isBlocked(e.id)) {
      later.push_back(e);
      continue;
    }
    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                           [&](const Touch& t) { return t.fingerId == e.id; });
    Touch* t = it == s.touches.end() ? nullptr : &*it;
    const bool ending = e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled;
    // The finger ended earlier in this same pass, so a new touch with its id waits until the old
    // entry has been removed.
    if (t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled)) {
      blocked.push_back(e.id);
      later.push_back(e);
      continue;
    }
    if (!t) {
      if (ending) continue;  // an end for a finger we never saw
      // A move without a begin (the begin was lost) still starts the touch.
      s.touches.push_back({e.id, e.pos, Vector2::zero, TouchPhase::Began});
      continue;
    }
    // A tap that began in this pass shows Began for a full frame; its end is applied in the next.
    if (ending && t->phase == TouchPhase::Began) {
      blocked.push_back(e.id);
      later.push_back(e);
      continue;
    }
    // Several moves in one frame add up: from (0,0) to (3,0) to (5,1) gives a delta of (5,1).
    t->deltaPosition += e.pos - t->position;
    t->position = e.pos;
    // Moved replaces only Stationary, so a finger that began and moved in one frame still reads
    // Began. A move out and back sums to zero and stays Stationary.
    if (ending) {
      t->phase = e.phase;
    } else if (t->phase == TouchPhase::Stationary && t->deltaPosition != Vector2::zero) {
      t->phase = TouchPhase::Moved;
    }
  }
  s.touchQueue = std::move(later);
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

// The reference points into the live list and must not be kept past the next Update; the same goes
// for FindTouch's pointer.
const Touch& Input::GetTouch(int index) {
  static const Touch none{-1, {}, {}, TouchPhase::Ended};
  const auto& t = S().touches;
  if (index < 0 || index >= static_cast<int>(t.size())) return none;
  return t[index];
}

const std::vector<Touch>& Input::touches() { return S().touches; }

const Touch* Input::FindTouch(int fingerId) {
  for (const Touch& t : S().touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

Vector2 Input::mousePosition() { return S().mousePos; }
bool Input::mousePresent() { return S().mouseSeen; }

bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && S().mouseUp[b]; }

float Input::mouseScrollDelta() { return S().scroll; }
float Input::GetAxis(std::string_view name) {
  if (name == "Mouse ScrollWheel") return S().scroll;
  // Two keys for one direction still count as 1, and opposite directions held together cancel to
  // 0.
  auto held = [](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b) ? 1.0f : 0.0f; };
  if (name == "Horizontal") return held(KeyCode::D, KeyCode::RightArrow) - held(KeyCode::A, KeyCode::LeftArrow);
  if (name == "Vertical") return held(KeyCode::W, KeyCode::UpArrow) - held(KeyCode::S, KeyCode::DownArrow);
  return 0.0f;
}

// None and Count give -1, which keeps the key arrays from being indexed with values that are not
// real keys.
static int KeyIndex(KeyCode k) {
  int i = static_cast<int>(k);
  return (i > 0 && i < kKeys) ? i : -1;
}

bool Input::GetKey(KeyCode k) { int i = KeyIndex(k); return i >= 0 && S().keyHeld[i]; }
bool Input::GetKeyDown(KeyCode k) { int i = KeyIndex(k); return i >= 0 && S().keyDown[i]; }
bool Input::GetKeyUp(KeyCode k) { int i = KeyIndex(k); return i >= 0 && S().keyUp[i]; }

bool Input::ConsumeKeyDown(KeyCode k) {
  const int i = KeyIndex(k);
  if (i < 0 || !S().keyDown[i]) return false;
  S().keyDown[i] = false;
  return true;
}

const std::string& Input::inputString() { return S().text; }

ControlScheme Input::controlScheme() { return S().scheme; }

void Input::SetButtonHeld(std::string_view name, bool held) {
  auto& v = S().heldButtons;
  auto it = std::find(v.begin(), v.end(), name);
  // A name is stored at most once, so a single release clears it however often it was set.
  if (held && it == v.end()) v.emplace_back(name);
  if (!held && it != v.end()) v.erase(it);
}

bool Input::GetButton(std::string_view name) {
  const auto& v = S().heldButtons;
  return std::find(v.begin(), v.end(), name) != v.end();
}

void Input::ReleaseAllButtons() { S().heldButtons.clear(); }

void Input::InjectTouch(int fingerId, TouchPhase phase, Vector2 position) {
  S().pendingScheme = ControlScheme::Touch;
  QueueTouch(fingerId, phase, position);
}

void Input::InjectMouse(Vector2 position, int button, bool down) {
  State& s = S();
  s.pendingMousePos = position;
  s.pendingMouseSeen = true;
  s.pendingScheme = ControlScheme::Mouse;
  // Comparing with the queued state drops repeats, yet still catches a release that arrives before
  // its press has been applied.
  if (button >= 0 && button < kMouseButtons && s.queuedMouseHeld[button] != down) {
    s.queuedMouseHeld[button] = down;
    s.mouseQueue.push_back({button, down});
    // The left button acts as finger 0, and while it is held, plain position reports become its
    // moves.
    if (mouseAsTouch && button == 0) QueueTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, position);
  } else if (mouseAsTouch && s.queuedMouseHeld[0]) {
    QueueTouch(0, TouchPhase::Moved, position);
  }
}

void Input::InjectKey(KeyCode key, bool down) {
  int i = KeyIndex(key);
  if (i < 0) return;
  State& s = S();
  if (IsControllerKey(key)) s.pendingScheme = ControlScheme::Controller;
  // Key auto-repeat stops here, after the scheme has been updated, so a repeat still marks the
  // controller as the last device.
  if (s.queuedKeyHeld[i] == down) return;
  s.queuedKeyHeld[i] = down;
  s.keyQueue.push_back({i, down});
}

void Input::InjectScroll(float delta) {
  if (delta == delta) S().pendingScroll += delta;  // NaN from a driver is dropped
}

void Input::InjectText(std::string_view utf8) { S().pendingText.append(utf8); }

void Input::Update() {
  State& s = S();
  s.scheme = s.pendingScheme;
  s.mousePos = s.pendingMousePos;
  s.mouseSeen = s.pendingMouseSeen;
  ApplyTouches(s);
  ApplySwitches(s.mouseQueue, s.mouseHeld, s.mouseDown, s.mouseUp);
  ApplySwitches(s.keyQueue, s.keyHeld, s.keyDown, s.keyUp);
  s.scroll = s.pendingScroll;
  s.pendingScroll = 0.0f;
  s.text = std::move(s.pendingText);
  // A moved-from string has unspecified content, so it is cleared before new text is appended.
  s.pendingText.clear();
  // Comes last so that listeners see the finished state of the new frame.
  s.frameListeners.CallAll();
}

int Input::AddFrameListener(std::function<void()> l) { return S().frameListeners.Add(std::move(l)); }
void Input::RemoveFrameListener(int id) { S().frameListeners.Remove(id); }
int Input::AddReleaseListener(std::function<void()> l) { return S().releaseListeners.Add(std::move(l)); }
void Input::RemoveReleaseListener(int id) { S().releaseListeners.Remove(id); }

// Named buttons are let go at once; touches, keys and mouse buttons are only queued for release
// and still read as held until the next Update.
void Input::ReleaseAll() {
  State& s = S();
  s.heldButtons.clear();
  // Whatever was queued belongs to a hand that has left the screen.
  s.touchQueue.clear();
  for (const Touch& t : s.touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      QueueTouch(t.fingerId, TouchPhase::Canceled, t.position);
  s.mouseQueue.clear();
  for (int b = 0; b < kMouseButtons; ++b) {
    // The queue is rebuilt as one release per button that readers see as held: held with up and
    // down queued becomes just up. Clearing the queued state lets the next press count as a
    // change.
    s.queuedMouseHeld[b] = false;
    if (s.mouseHeld[b]) s.mouseQueue.push_back({b, false});
  }
  s.keyQueue.clear();
  for (int k = 0; k < kKeys; ++k) {
    s.queuedKeyHeld[k] = false;
    if (s.keyHeld[k]) s.keyQueue.push_back({k, false});
  }
  s.pendingText.clear();
  s.releaseListeners.CallAll();
}

void Input::Install() {
  // A repeated install (every test case) leaves earlier pause listeners in the engine;
  // only the newest one acts.
  const int generation = ++installGeneration;
  // From here each call of the engine's input hook runs one Update.
  Engine::SetInputHook([] { Input::Update(); });
  Engine::AddPauseListener([generation](bool paused) {
    if (paused && generation == installGeneration) Input::ReleaseAll();
  });
}

ENGINE_REGISTER_RESET("input", [] { Input::Reset(); });
// The display size a window or test set goes back to the default one.
ENGINE_REGISTER_RESET("screen", [] { Screen::Reset(); });

// Listener ids, the install generation and mouseAsTouch lie outside State and keep their values.
void Input::Reset() {
  State& s = S();
  s = State{};
}

}  // namespace engine
