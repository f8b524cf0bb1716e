#include "app/common/Script.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameDataJson.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Clock.h"
#include "engine/prefs/PlayerPrefs.h"

namespace korv {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Splits off the first word.
std::string_view Word(std::string_view& rest) {
  rest = Trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view w = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view{} : Trim(rest.substr(end));
  return w;
}

template <class T>
bool ParseWhole(std::string_view s, T& out) {
  if (s.empty()) return false;
  const char* first = s.data();
  if (*first == '+') ++first;
  auto [end, ec] = std::from_chars(first, s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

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
  if (value.empty() || value.front() == '"') return false;
  engine::PlayerPrefs::SetString(key, value);
  return true;
}

// The record of the running save manager, else the stored one.
bool SaveJson(std::string& json, std::string& error) {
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

}  // namespace

ScriptResult RunScript(GameSession& session, std::string_view text) {
  ScriptResult result;
  int lineNo = 0;
  auto fail = [&](std::string why) {
    session.Emit(RunEvent::Kind::Fail, "line " + std::to_string(lineNo) + ": " + std::move(why));
    result.exitCode = 1;
  };

  while (!text.empty() && result.exitCode == 0 && !result.quit) {
    std::size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;

    session.Emit(RunEvent::Kind::Step, std::string(line));
    std::string_view rest = line;
    const std::string_view cmd = Word(rest);

    if (cmd == "load") {
      const std::string scene(Word(rest));
      if (!engine::SceneManager::Exists(scene)) {
        fail("no scene named \"" + scene + "\"");
        break;
      }
      engine::SceneManager::LoadScene(scene);
      session.Step();
    } else if (cmd == "wait") {
      double s = 0.0;
      if (!ParseWhole(rest, s) || s < 0.0) {
        fail("wait needs a number of seconds");
        break;
      }
      session.Run(s);
    } else if (cmd == "pref") {
      const std::string_view key = Word(rest);
      if (key.empty() || !SetPref(key, rest)) {
        fail("pref needs a key and a value (number, \"text\" or word)");
        break;
      }
    } else if (cmd == "seed") {
      unsigned long long n = 0;
      if (!ParseWhole(rest, n)) {
        fail("seed needs a whole number");
        break;
      }
      engine::Random::Seed(n);
    } else if (cmd == "now") {
      std::optional<engine::DateTime> t = engine::ParseIso(rest);
      if (!t) {
        fail("now needs a time like 2026-12-27T10:00:00");
        break;
      }
      engine::Clock::SetFixed(*t);
    } else if (cmd == "pause") {
      session.Pause();
    } else if (cmd == "resume") {
      session.Resume();
    } else if (cmd == "expect") {
      const std::string_view what = Word(rest);
      if (what == "scene") {
        const std::string& active = engine::SceneManager::ActiveSceneName();
        if (active != rest) fail("expected scene " + std::string(rest) + ", the scene is " + active);
      } else if (what == "log") {
        if (!session.Logged(rest)) fail("expected a log line containing \"" + std::string(rest) + "\"");
      } else {
        fail("expect what? (scene NAME or log TEXT)");
      }
    } else if (cmd == "dump") {
      if (Word(rest) != "save") {
        fail("dump what? (save)");
        break;
      }
      std::string json, error;
      if (!SaveJson(json, error)) {
        fail(error);
        break;
      }
      session.Emit(RunEvent::Kind::Output, std::move(json));
    } else if (cmd == "quit") {
      result.quit = true;
    } else {
      fail("unknown command \"" + std::string(cmd) + "\"");
    }
    if (session.QuitRequested()) result.quit = true;
  }
  return result;
}

}  // namespace korv
