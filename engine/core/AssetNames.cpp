/*
 * Keeps a table of known sprite and sound names and checks used names against it. Load parses the
 * text into a local map, logs bad rows, and then swaps the result in under the mutex, so other
 * threads see either the old list or the new one. Check looks a name up and logs a miss once,
 * remembering it in the reported set until the next Load or Reset.
 */
#include "engine/core/AssetNames.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  bool loaded = false;
  std::string source;
  std::map<std::string, AssetEntry, std::less<>> entries;
  std::set<std::string, std::less<>> reported;
};

State& S() {
  static State s;
  return s;
}

const char* KindName(AssetKind k) { return k == AssetKind::Sprite ? "sprite" : "sound"; }

// Empty fields are kept, so "a,sprite,,": four fields, the last two empty. The views point into
// the given line and must not outlive it.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (size_t i = 0; i <= line.size(); ++i) {
    if (i == line.size() || line[i] == ',') {
      out.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

}  // namespace

int AssetNames::Load(std::string_view text, std::string_view sourceName) {
  std::map<std::string, AssetEntry, std::less<>> entries;
  std::vector<std::string> errors;
  size_t pos = 0;
  int lineNo = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (lineNo == 1 || line.empty()) continue;  // the header; a blank line carries nothing
    const std::string where = std::string(sourceName) + ":" + std::to_string(lineNo) + ": ";
    const auto fields = Split(line);
    if (fields.size() != 4) {
      errors.push_back(where + std::to_string(fields.size()) + " fields, expected 4");
      continue;
    }
    AssetEntry e;
    if (fields[1] == "sprite") e.kind = AssetKind::Sprite;
    else if (fields[1] == "sound") e.kind = AssetKind::Sound;
    else {
      errors.push_back(where + "kind '" + std::string(fields[1]) + "' is neither sprite nor sound");
      continue;
    }
    if (fields[0].empty()) {
      errors.push_back(where + "empty name");
      continue;
    }
    e.source = fields[2];
    e.use = fields[3];
    // The name alone is the key: a sprite and a sound can't share one.
    if (!entries.emplace(std::string(fields[0]), std::move(e)).second)
      errors.push_back(where + "name '" + std::string(fields[0]) + "' repeated; the first row counts");
    if (end == text.size()) break;
  }
  for (const std::string& e : errors) Debug::LogError(e);
  const int n = static_cast<int>(entries.size());
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.entries = std::move(entries);
  s.source = sourceName;
  // Set even when no row was taken; Check then rejects any name that isn't empty.
  s.loaded = true;
  s.reported.clear();
  return n;
}

bool AssetNames::LoadFile(const std::string& path) {
  // Binary mode leaves line ends as they are; Load strips the CR itself.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("sprite and sound list missing or unreadable: " + path + "; names are not checked");
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  const size_t slash = path.find_last_of('/');
  // Messages carry the bare file name: "data/sprites.csv" is shown as "sprites.csv".
  Load(text.str(), slash == std::string::npos ? path : path.substr(slash + 1));
  return true;
}

bool AssetNames::loaded() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.loaded;
}

// The pointer leads into the stored map, so it holds only until the next Load or Reset.
const AssetEntry* AssetNames::Find(std::string_view name) {
  State& s = S();
  std::lock_guard lock(s.mutex);
  auto it = s.entries.find(name);
  return it == s.entries.end() ? nullptr : &it->second;
}

bool AssetNames::Check(AssetKind kind, std::string_view name) {
  if (name.empty()) return true;
  std::string line;
  {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.loaded) return true;
    auto it = s.entries.find(name);
    if (it != s.entries.end() && it->second.kind == kind) return true;
    // The set holds names without their kind, so a name reported as a missing sprite isn't logged
    // again as a missing sound.
    if (!s.reported.emplace(name).second) return false;
    line = s.source + ": no " + KindName(kind) + " row '" + std::string(name) + "'" +
           (it != s.entries.end() ? std::string(" (listed as a ") + KindName(it->second.kind) + ")" : "");
  }
  // Logged after the lock is released: log sinks run inside this call, and one that used
  // AssetNames would otherwise lock the same mutex twice.
  Debug::LogError(line);
  return false;
}

void AssetNames::Reset() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.source.clear();
  s.entries.clear();
  s.reported.clear();
}

}  // namespace engine
