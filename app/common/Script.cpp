/*
 * Plays a text script against a GameSession, one command per line. RunLine cuts a line, looks its
 * first word up in the command table and hands the remainder to that handler, which acts on the
 * engine and usually steps a frame so the effect is seen. A failure goes through ScriptRun::Fail,
 * which sets the exit code that stops further lines. Waiting has two forms: without a window, Wait
 * and WaitUntil step the session themselves before returning; with one, they store the wait and
 * Frame, called once per window frame, works it off before more lines run.
 */
#include "app/common/Script.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameDataJson.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Clock.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace korv {
namespace {

// A day of game time: far beyond any scene's needs, and a frame count that stays exact.
constexpr double kLongestWait = 86400.0;

// '\r' counts as blank, so scripts with Windows line ends work. The result is a view into the
// caller's text and lives no longer than it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view Word(std::string_view& rest) {
  // Both the word and what is left of rest come out trimmed, so handlers can compare or parse the
  // remainder directly. With no word left, both are empty.
  rest = Trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view w = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return w;
}

// Succeeds when the number takes up the full text: "12" parses, "12abc" and "12 " do not. A value
// too large for T fails as well. After a failure out may already hold the leading part, so callers
// must not use it.
template <class T>
bool ParseWhole(std::string_view s, T& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  // from_chars does not accept a leading plus sign.
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// The type is chosen by trying the narrowest first: "5" in quotes is a string, 5 an int, 2.5 a
// float because the int parse stops at the dot, and abc a string. An int that overflows, such as
// 3000000000, becomes a float. The bare words inf and nan parse as floats too, so quote them to
// store text.
bool SetPref(std::string_view key, std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    engine::PlayerPrefs::SetString(key, value.substr(1, value.size() - 2));
    return true;
  }
  int i = 0;
  if (ParseWhole(value, i)) {
    engine::PlayerPrefs::SetInt(key, i);
    return true;
  }
  float f = 0.0f;
  if (ParseWhole(value, f)) {
    engine::PlayerPrefs::SetFloat(key, f);
    return true;
  }
  // A value that opens a quote without closing it is refused here instead of being stored with the
  // stray quote.
  if (value.empty() || value.front() == '"') return false;
  engine::PlayerPrefs::SetString(key, value);
  return true;
}

// A path may be written in quotes; the quotes are not part of it.
std::string_view Unquote(std::string_view s) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// "PATH TEXT", "PATH \"TEXT WITH SPACES\"" or "\"PATH\" TEXT": paths hold spaces ("UI Root/...").
bool SplitPathAndText(std::string_view rest, std::string_view& path, std::string_view& text) {
  rest = Trim(rest);
  // A quoted path ends at the next quote and the text is what follows: "UI Root/Name" Bob Lee
  // gives the text Bob Lee. The text may be empty here, the path may not.
  if (!rest.empty() && rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) return false;
    path = rest.substr(1, close - 1);
    text = Unquote(Trim(rest.substr(close + 1)));
    return !path.empty();
  }
  // A quoted text starts at the first quote: UI Root/Name "Bob Lee" splits into UI Root/Name and
  // Bob Lee.
  if (!rest.empty() && rest.back() == '"') {
    const std::size_t open = rest.find('"');
    // The closing quote is the sole one, so nothing opens the text.
    if (open == rest.size() - 1) return false;
    path = Trim(rest.substr(0, open));
    text = rest.substr(open + 1, rest.size() - open - 2);
    return !path.empty();
  }
  // Without quotes the last blank divides the two, since paths hold spaces: UI Root/Name Bob gives
  // UI Root/Name and Bob.
  const std::size_t space = rest.find_last_of(" \t");
  if (space == std::string_view::npos) return false;
  path = Trim(rest.substr(0, space));
  text = rest.substr(space + 1);
  return !path.empty();
}

// A point of the virtual screen in UI units (what "dump ui" prints: origin at the centre,
// y up) as a screen point, through the first UI root as the UI camera sees it.
engine::Vector2 VirtualToScreen(engine::Vector2 ui) {
  // With no UI root in the scene, the virtual size stands in for the screen size.
  if (const engine::UIRoot* root = engine::UIRoot::First()) return root->UIToScreen(ui);
  return engine::UIRoot::UIToScreen(ui, engine::UIRoot::kVirtualWidth, engine::UIRoot::kVirtualHeight);
}

// Takes exactly two finite numbers, so "1 2 3" fails. The isfinite checks are needed because
// ParseWhole accepts inf and nan. On failure out is left unchanged.
bool ParsePoint(std::string_view rest, engine::Vector2& out) {
  const std::string_view xs = Word(rest);
  const std::string_view ys = Word(rest);
  float x = 0.0f, y = 0.0f;
  if (!rest.empty() || !ParseWhole(xs, x) || !ParseWhole(ys, y) || !std::isfinite(x) || !std::isfinite(y))
    return false;
  out = {x, y};
  return true;
}

// The origin is at the centre, so the limits are half the size each way; a point exactly on the
// edge counts as on the screen.
bool OnVirtualScreen(engine::Vector2 p) {
  return std::fabs(p.x) <= engine::UIRoot::kVirtualWidth * 0.5f &&
         std::fabs(p.y) <= engine::UIRoot::kVirtualHeight * 0.5f;
}

// The window's mouse drives touch 0; the script's touches take the same road.
void InjectPointer(engine::Vector2 screen, int change) {  // change: 1 down, -1 up, 0 move
  // PointerDown must look at the same source this branch writes to, or Touch would misjudge
  // whether a drag is under way. A move passes button -1, a press or release button 0.
  if (engine::Input::mouseAsTouch) {
    engine::Input::InjectMouse(screen, change == 0 ? -1 : 0, change > 0);
  } else {
    const engine::TouchPhase phase = change > 0 ? engine::TouchPhase::Began
                                     : change < 0 ? engine::TouchPhase::Ended
                                                  : engine::TouchPhase::Moved;
    engine::Input::InjectTouch(0, phase, screen);
  }
}

// Whether the pointer InjectPointer drives is down now (a drag begun with "touch down").
bool PointerDown() {
  if (engine::Input::mouseAsTouch) return engine::Input::GetMouseButton(0);
  // Touch 0 can still be found after it was lifted, so its phase decides.
  const engine::Touch* t = engine::Input::FindTouch(0);
  return t && t->phase != engine::TouchPhase::Ended && t->phase != engine::TouchPhase::Canceled;
}

// Why a click at path would not reach it; "" when it would.
std::string WhyNotClickable(std::string_view path) {
  // The tests run from the plainest cause to the subtlest, and each relies on the one before: the
  // object must exist before its state is read, and have a widget before its centre is hit-tested.
  engine::GameObject* go = engine::UI::FindByPath(path);
  if (!go) return "nothing has the path " + std::string(path);
  if (!go->activeInHierarchy()) return std::string(path) + " is not active";
  const engine::UIWidget* w = go->GetComponent<engine::UIWidget>();
  if (!w) return std::string(path) + " has no widget";
  if (!w->isVisible()) return std::string(path) + " is not visible";
  // The hit has to be this very object. Another one in front at the centre, even a child, counts
  // as a cover and is named in the message.
  const engine::GameObject* hit = engine::UICamera::HitTest(w->screenCenter());
  if (hit == go) return "";
  if (!hit) return std::string(path) + " takes no touches";
  return std::string(path) + " is covered by " + engine::UI::PathOf(hit);
}

// Looser than WhyNotClickable: there is no hit test, so a covered widget passes, and one visible
// widget on the object is enough.
bool HasVisibleWidget(std::string_view path) {
  const engine::GameObject* go = engine::UI::FindByPath(path);
  if (!go) return false;
  for (const engine::UIWidget* w : go->GetComponents<engine::UIWidget>())
    if (w->isVisible()) return true;
  return false;
}

// The record of the running save manager, else the stored one.
bool SaveJson(std::string& json, std::string& error) {
  // Live data comes before the stored record, which may lag behind it. A manager that exists in
  // the scene but is not set as the instance is the second choice. The result goes to json on
  // success and the reason to error on failure.
  if (DataManager* dm = DataManager::instance.get()) {
    json = GameDataToJson(dm->gameData);
    return true;
  }
  if (DataManager* dm = engine::FindObjectOfType<DataManager>()) {
    json = GameDataToJson(dm->gameData);
    return true;
  }
  if (!PlayerPrefsPro2::HasKey(DataManager::kSaveKey)) {
    error = "no save manager is running and nothing is stored";
    return false;
  }
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass<GameData>(DataManager::kSaveKey);
  if (!read.ok) {
    error = "the stored record cannot be read: " + read.error;
    return false;
  }
  json = GameDataToJson(read.value);
  return true;
}


// ---- the commands, one small function each ----

bool Load(ScriptRun& run, std::string_view rest) {
  // The name is checked before loading, so a misspelt scene fails at its own line.
  const std::string scene(Word(rest));
  if (!engine::SceneManager::Exists(scene)) return run.Fail("no scene named \"" + scene + "\"");
  engine::SceneManager::LoadScene(scene);
  run.session().Step();
  return true;
}

bool Wait(ScriptRun& run, std::string_view rest) {
  // The keyword needs a blank after it. A bare "wait scene" has lost its trailing blank to
  // trimming, so it falls through to the number form and fails there.
  if (rest.substr(0, 6) == "scene ") {
    std::string_view args = rest.substr(6);
    const std::string scene(Word(args));
    double most = 120.0;
    // The range is tested for being inside and then negated, so NaN fails too. With no number
    // given, the 120 stays.
    if (scene.empty() || (!args.empty() && (!ParseWhole(args, most) || !(most > 0.0 && most <= kLongestWait))))
      return run.Fail("wait scene needs a scene name and at most a number of seconds (up to 86400)");
    if (!engine::SceneManager::Exists(scene)) return run.Fail("no scene named \"" + scene + "\"");
    // The scene name is captured by value: in a windowed run the check is called on later frames,
    // after this function has returned.
    run.WaitUntil([scene] { return engine::SceneManager::ActiveSceneName() == scene; }, most,
                  "the scene " + scene + " did not come within " + std::string(args.empty() ? "120" : args) + " s");
    return true;
  }
  double s = 0.0;
  if (!ParseWhole(rest, s) || !(s >= 0.0 && s <= kLongestWait))  // NaN too
    return run.Fail("wait needs a number of seconds (0 to 86400)");
  run.Wait(s);
  return true;
}

bool Pref(ScriptRun& run, std::string_view rest) {
  const std::string_view key = Word(rest);
  // The value is the whole remainder of the line, so "pref name a b" stores the text a b.
  if (key.empty() || !SetPref(key, rest)) return run.Fail("pref needs a key and a value (number, \"text\" or word)");
  return true;
}

bool Seed(ScriptRun& run, std::string_view rest) {
  unsigned long long n = 0;
  // The target is unsigned, so a minus sign makes the parse fail.
  if (!ParseWhole(rest, n)) return run.Fail("seed needs a whole number");
  engine::Random::Seed(n);
  return true;
}

bool Now(ScriptRun& run, std::string_view rest) {
  std::optional<engine::DateTime> t = engine::ParseIso(rest);
  if (!t) return run.Fail("now needs a time like 2026-12-27T10:00:00");
  engine::Clock::SetFixed(*t);
  return true;
}

bool PauseCmd(ScriptRun& run, std::string_view) {
  run.session().Pause();
  return true;
}

bool ResumeCmd(ScriptRun& run, std::string_view) {
  run.session().Resume();
  return true;
}

bool Click(ScriptRun& run, std::string_view rest) {
  const std::string_view path = Unquote(rest);
  if (path.empty()) return run.Fail("click needs a widget path");
  // Checked before clicking, so a hidden or covered widget ends the run with its reason instead of
  // passing unnoticed.
  if (std::string why = WhyNotClickable(path); !why.empty()) return run.Fail("cannot click: " + why);
  engine::UI::Click(path);
  run.session().Step();
  return true;
}

// Types into the field at PATH as the keyboard does: it is selected, the text goes in at its
// caret (filtered and limited as typing is), and a frame passes.
bool Type(ScriptRun& run, std::string_view rest) {
  std::string_view path, text;
  if (!SplitPathAndText(rest, path, text)) return run.Fail("type needs a field path and a text");
  if (std::string why = WhyNotClickable(path); !why.empty()) return run.Fail("cannot type: " + why);
  // FindByPath is not tested for null here because WhyNotClickable has just refused a path without
  // an object. The input field is a separate component and still has to be looked for.
  engine::UIInput* field = engine::UI::FindByPath(path)->GetComponent<engine::UIInput>();
  if (!field) return run.Fail(std::string(path) + " is no input field");
  field->SetSelected(true);
  field->Insert(text);
  run.session().Step();
  return true;
}

// The device facts the consent gate reads; set them before the chain reaches it.
bool DeviceCmd(ScriptRun& run, std::string_view rest) {
  const std::string_view what = Word(rest);
  // Unquoting lets "" stand for an empty value, which country accepts and language refuses.
  const std::string value(Unquote(rest));
  if (what == "language" && !value.empty()) {
    engine::Device::SetSystemLanguage(value);
  } else if (what == "country") {
    engine::Device::SetCountryCode(value);  // "" (write "") = no mobile network
  } else {
    return run.Fail("device needs language NAME or country CODE");
  }
  return true;
}

bool Touch(ScriptRun& run, std::string_view rest) {
  // A first word that is no phase is really X, so args goes back to the full remainder: "touch 10
  // 20" is a tap at 10, 20.
  std::string_view args = rest;
  std::string_view phase = Word(args);
  int change = 2;  // a tap: down, then up a frame later
  if (phase == "down") change = 1;
  else if (phase == "move") change = 0;
  else if (phase == "up") change = -1;
  else args = rest;
  engine::Vector2 at;
  if (!ParsePoint(args, at)) return run.Fail("touch needs X Y in UI units (touch X Y, touch down|move|up X Y)");
  if (!OnVirtualScreen(at)) return run.Fail("touch point is off the virtual screen (-640..640, -360..360)");
  const bool down = PointerDown();
  // A press needs the pointer up, a move or release needs it down. A tap during a drag compares
  // true with true and fails; an "up" with nothing held compares false with false and fails.
  if ((change == 1 || change == 2) == down)
    return run.Fail(down ? "the touch is already down (touch up first)" : "no touch is down (touch down first)");
  const engine::Vector2 screen = VirtualToScreen(at);
  InjectPointer(screen, change == 2 ? 1 : change);
  run.session().Step();
  // The release waits until a frame has run with the pointer down, so the game sees the press and
  // the release in separate frames.
  if (change == 2) {
    InjectPointer(screen, -1);
    run.session().Step();
  }
  return true;
}

bool Hold(ScriptRun& run, std::string_view rest) {
  const std::string name(Word(rest));
  double s = 0.0;
  if (name.empty() || !ParseWhole(rest, s) || !(s > 0.0 && s <= kLongestWait))
    return run.Fail("hold needs a button name and a number of seconds (up to 86400)");
  // The button goes down before the wait starts, and the callback lets it go when the time is up.
  // "hold NAME 0.5" without a window gives 30 frames held, then one released.
  engine::Input::SetButtonHeld(name, true);
  GameSession* session = &run.session();
  // Name and session pointer are copied into the callback, since a windowed run calls it frames
  // after this function has returned.
  run.Wait(s, [name, session] {
    engine::Input::SetButtonHeld(name, false);
    session->Step();
  });
  return true;
}

// Press and release each get their own frame, so code that polls the key sees both changes.
bool Back(ScriptRun& run, std::string_view rest) {
  if (!rest.empty()) return run.Fail("back takes nothing after it");
  engine::Input::InjectKey(engine::KeyCode::Escape, true);
  run.session().Step();
  engine::Input::InjectKey(engine::KeyCode::Escape, false);
  run.session().Step();
  return true;
}

// Except for a malformed "expect text", the checks fall through to the final return; the exit code
// set by Fail is what stops the script.
bool Expect(ScriptRun& run, std::string_view rest) {
  const std::string_view what = Word(rest);
  if (what == "scene") {
    const std::string& active = engine::SceneManager::ActiveSceneName();
    if (active != rest) run.Fail("expected scene " + std::string(rest) + ", the scene is " + active);
  } else if (what == "log") {
    // The step line that echoes this command holds the same text, but Logged looks at log and
    // error events alone, so the check cannot satisfy itself.
    if (!run.session().Logged(rest)) run.Fail("expected a log line containing \"" + std::string(rest) + "\"");
  } else if (what == "ui") {
    const std::string_view path = Unquote(rest);
    if (!HasVisibleWidget(path)) run.Fail("expected a visible widget at " + std::string(path));
  } else if (what == "text") {
    std::string_view path, expected;
    if (!SplitPathAndText(rest, path, expected)) return run.Fail("expect text needs a label path and a text");
    const engine::GameObject* go = engine::UI::FindByPath(path);
    // A missing object and an object without a label end in the same failure.
    const engine::UILabel* label = go ? go->GetComponent<engine::UILabel>() : nullptr;
    if (!label) {
      run.Fail("expected a label at " + std::string(path));
    } else if (label->PlainText() != expected && label->text() != expected) {
      run.Fail("expected " + std::string(path) + " to read \"" + std::string(expected) + "\", it reads \"" +
               label->text() + "\"");
    }
  } else {
    run.Fail("expect what? (scene NAME, log TEXT, ui PATH or text PATH TEXT)");
  }
  return true;  // a failed expectation is reported; Fail ends the run
}

bool Dump(ScriptRun& run, std::string_view rest) {
  const std::string_view what = Word(rest);
  if (what == "ui") {
    // Lines go out as Output events, which FormatEvent prints without time stamp or kind.
    const std::vector<std::string> lines = engine::UI::DumpTree();
    if (lines.empty()) run.session().Emit(RunEvent::Kind::Output, "(no visible widgets)");
    for (const std::string& l : lines) run.session().Emit(RunEvent::Kind::Output, l);
    return true;
  }
  if (what == "save") {
    std::string json, error;
    if (!SaveJson(json, error)) return run.Fail(error);
    run.session().Emit(RunEvent::Kind::Output, std::move(json));
    return true;
  }
  return run.Fail("dump what? (save or ui)");
}

bool QuitCmd(ScriptRun& run, std::string_view) {
  run.RequestQuit();
  return true;
}

}  // namespace

// Both RunLine and ScriptHelp read this table, so a new row is at once runnable and documented. It
// is built on the first call and stays put, which lets RunLine keep a pointer to a row.
const std::vector<ScriptCommand>& ScriptCommands() {
  static const std::vector<ScriptCommand> table = {
      {"load", "SCENE", "load the scene, then one frame", &Load},
      {"wait", "SECONDS | scene NAME [MAX]", "let that much game time pass (0 to 86400), or frames until the "
                                            "scene NAME is active (at most MAX s, 120 by default; later a failure)",
       &Wait},
      {"pref", "KEY VALUE", "set a preference: a whole number, a number, \"text\" or a word", &Pref},
      {"seed", "N", "seed the game's random numbers", &Seed},
      {"now", "2026-12-27T10:00:00", "set the clock; it then moves on with the frames", &Now},
      {"pause", "", "send the game to the background: no frames run, the clock moves on", &PauseCmd},
      {"resume", "", "bring the game back", &ResumeCmd},
      {"click", "PATH", "click the widget at PATH at its centre, then one frame; fails when nothing "
                        "visible is there or something else would take it", &Click},
      {"touch", "[down|move|up] X Y", "a tap at X Y (down for a frame, then up for a frame), or one step of a "
                                      "drag; X Y in UI units as dump ui prints them", &Touch},
      {"type", "PATH TEXT", "type TEXT into the input field at PATH as the keyboard would (quote a text "
                            "with spaces), then one frame", &Type},
      {"device", "language NAME | country CODE",
       "set the device's system language (English, Korean, French, ...) or its mobile network's country "
       "code (\"\" for none) as the consent gate reads them; put it on the first lines, before the chain "
       "reaches the gate", &DeviceCmd},
      {"hold", "NAME SECONDS", "hold the on-screen button NAME that long, then release it for a frame", &Hold},
      {"back", "", "the back key down for a frame, then up for a frame", &Back},
      {"expect", "scene NAME | log TEXT | ui PATH | text PATH TEXT",
       "check the active scene, a log line, a visible widget or a label's text (quote a text with "
       "spaces); a failed check ends the run with exit code 1", &Expect},
      {"dump", "ui | save", "print every visible widget (\"path [types] (x,y wxh) text\") or the record as JSON",
       &Dump},
      {"quit", "", "end the run", &QuitCmd},
  };
  return table;
}

// Two lines per command: name and arguments, then the indented help text.
std::string ScriptHelp() {
  std::string out;
  for (const ScriptCommand& c : ScriptCommands()) {
    std::string head = "  " + std::string(c.name);
    if (!c.args.empty()) head += " " + std::string(c.args);
    out += head + "\n      " + std::string(c.help) + "\n";
  }
  out += "  Blank lines and lines starting with '#' are skipped. PATH may be quoted. X Y are UI units of the\n"
         "  virtual screen: origin at the centre, x right, y up (-640..640, -360..360).\n";
  return out;
}

ScriptRun::ScriptRun(GameSession& session, std::string text, bool windowed)
    : session_(session), text_(std::move(text)), windowed_(windowed) {}

// Returns false so a handler can report and leave in one statement. The number is that of the line
// last taken by RunLine; during a windowed wait this is still the waiting line, because no further
// line is taken until the wait ends.
bool ScriptRun::Fail(std::string why) {
  session_.Emit(RunEvent::Kind::Fail, "line " + std::to_string(lineNo_) + ": " + std::move(why));
  result_.exitCode = 1;
  return false;
}

// Without a window the time has passed, and then has run, when this returns. With one, nothing has
// happened yet: the wait is stored for Frame, so a handler must put work that follows the wait
// into then.
void ScriptRun::Wait(double seconds, std::function<void()> then) {
  if (!windowed_) {
    session_.Run(seconds);
    if (then) then();
    return;
  }
  waitLeft_ = seconds;
  then_ = std::move(then);
  waiting_ = true;
}

void ScriptRun::WaitUntil(std::function<bool()> done, double maxSeconds, std::string why, std::function<void()> then) {
  if (!windowed_) {
    // The condition is tested before the first step, so one that already holds costs no frame. The
    // 1e-9 absorbs rounding in the summed time. A quit during the wait is reported as a failure
    // with the same message as a time-out.
    const double end = session_.Time() + maxSeconds;
    while (!done()) {
      if (session_.Time() >= end - 1e-9 || session_.QuitRequested()) {
        Fail(std::move(why));
        return;
      }
      session_.Step();
    }
    if (then) then();
    return;
  }
  // The same contract as the loop above, spread over Frame calls; the callables are moved into
  // members because they outlive this call.
  waitLeft_ = maxSeconds;
  until_ = std::move(done);
  untilWhy_ = std::move(why);
  then_ = std::move(then);
  waiting_ = true;
}

bool ScriptRun::Done() const {
  // A pending wait keeps the run alive even when the last line has been taken, so its callback or
  // time-out is still handled.
  return (result_.exitCode != 0 || result_.quit || pos_ >= text_.size()) && !waiting_;
}

// Takes one line and returns whether the script may go on. Blank lines and comments return true,
// since false would end the loops in RunToEnd and Frame.
bool ScriptRun::RunLine() {
  if (result_.exitCode != 0 || result_.quit || pos_ >= text_.size()) return false;
  const std::string_view all(text_);
  const std::size_t nl = all.find('\n', pos_);
  const std::string_view line = Trim(all.substr(pos_, nl == std::string_view::npos ? std::string_view::npos : nl - pos_));
  // Moved on before the command runs. A last line without a line break ends at the text's size,
  // which the test at the top takes as the end.
  pos_ = nl == std::string_view::npos ? text_.size() : nl + 1;
  // Blank and comment lines count too, so the number in a failure matches the script as an editor
  // shows it.
  ++lineNo_;
  if (line.empty() || line.front() == '#') return true;

  // Emitted before the command runs, so the log lines and output it causes appear below it.
  session_.Emit(RunEvent::Kind::Step, std::string(line));
  std::string_view rest = line;
  const std::string_view cmd = Word(rest);
  const ScriptCommand* found = nullptr;
  for (const ScriptCommand& c : ScriptCommands())
    if (c.name == cmd) found = &c;
  if (!found) return Fail("unknown command \"" + std::string(cmd) + "\" (see korvalune --help)");
  // The handler's return value is not read; the exit code it may have set through Fail decides
  // below.
  found->run(*this, rest);
  // The game itself may have asked to quit during the command's frames. The next call then takes
  // no further line.
  if (session_.QuitRequested()) result_.quit = true;
  return result_.exitCode == 0;
}

ScriptResult ScriptRun::RunToEnd() {
  // Meant for a run without a window, where waits finish inside their command. This loop does not
  // look at waiting_, so a stored wait would not hold back the next line.
  while (RunLine()) {
  }
  return result_;
}

// One call per window frame. While a wait is pending it takes no script line: it steps the session
// and counts the time down. A wait of 0.05 s at 60 frames a second ends on the third call.
void ScriptRun::Frame(float dt) {
  if (waiting_) {
    // The condition already holds, so the wait ends without another frame.
    if (until_ && until_()) {
      waitLeft_ = 0.0;
    } else {
      session_.Step(dt);
      waitLeft_ -= dt;
      // Tested again after the step, so the wait ends in the frame that fulfils it. The 1e-9 keeps
      // a rounding remainder from costing an extra frame.
      if (until_ && until_()) waitLeft_ = 0.0;
      else if (waitLeft_ > 1e-9) return;
    }
    // Cleared before the callback runs, so a callback may start a new wait without having it wiped
    // here.
    waiting_ = false;
    std::function<bool()> until = std::move(until_);
    // A moved-from std::function is in an unspecified state, so it is emptied by hand; a leftover
    // condition would turn the next plain wait into a conditional one.
    until_ = nullptr;
    // Time ran out with the condition still false. The follow-up is dropped, since it belongs to a
    // wait that succeeded.
    if (until && !until()) {
      then_ = nullptr;
      Fail(std::move(untilWhy_));
      return;
    }
    if (auto then = std::move(then_)) then();
    // RunLine checked for a quit when the wait was stored; one that came during the waited frames
    // is picked up here.
    if (session_.QuitRequested()) result_.quit = true;
    return;
  }
  // The commands up to the next wait; a script without waits plays in one frame.
  bool ran = false;
  while (!waiting_ && RunLine()) ran = true;
  if (!ran && !waiting_) session_.Step(dt);  // the script is over: the game goes on to be watched
}

ScriptResult RunScript(GameSession& session, std::string_view text) {
  // The text is copied into the run, and the result comes back by value, so it outlives the
  // temporary ScriptRun.
  return ScriptRun(session, std::string(text)).RunToEnd();
}

}  // namespace korv
