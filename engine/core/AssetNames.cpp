/*
 * Keeps a list of known sprite and sound names, read from CSV text, and checks requested names
 * against it. Load parses into local containers and then swaps the result in under the mutex that
 * guards the shared state. Until a list is loaded, Check accepts every name. Errors are logged
 * with the mutex released, so logging never runs while it is held.
 */
#include "engine/core/AssetNames.h"

#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/CsvFile.h"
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

}  // namespace

int AssetNames::Load(std::string_view text, std::string_view sourceName) {
  std::map<std::string, AssetEntry, std::less<>> entries;
  std::vector<std::string> errors;
  CsvFile::Parse(
      text,
      [&](const CsvRow& row) {
        const std::string where = row.where() + ": ";
        // A row holds name, kind, source and use; a bad one is reported and skipped while the rest
        // still load.
        if (row.size() != 4) {
          errors.push_back(where + std::to_string(row.size()) + " fields, expected 4");
          return;
        }
        AssetEntry e;
        if (row[1] == "sprite")
          e.kind = AssetKind::Sprite;
        else if (row[1] == "sound")
          e.kind = AssetKind::Sound;
        else {
          errors.push_back(where + "kind '" + std::string(row[1]) + "' is neither sprite nor sound");
          return;
        }
        if (row[0].empty()) {
          errors.push_back(where + "empty name");
          return;
        }
        e.source = row[2];
        e.use = row[3];
        // emplace leaves an existing entry alone, which is why the first row wins.
        if (!entries.emplace(std::string(row[0]), std::move(e)).second)
          errors.push_back(where + "name '" + std::string(row[0]) + "' repeated; the first row counts");
      },
      sourceName);
  for (const std::string& e : errors) Debug::LogError(e);
  const int n = static_cast<int>(entries.size());
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.entries = std::move(entries);
  s.source = sourceName;
  s.loaded = true;
  // A new list makes earlier complaints stale, so missing names may be reported again.
  s.reported.clear();
  return n;
}

bool AssetNames::LoadFile(const std::string& path) {
  std::string text, error;
  if (!CsvFile::Read(path, text, &error)) {
    Debug::LogError("sprite and sound list missing or unreadable (" + error + "); names are not checked");
    return false;
  }
  const size_t slash = path.find_last_of('/');
  Load(text, slash == std::string::npos ? path : path.substr(slash + 1));
  return true;
}

bool AssetNames::loaded() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  return s.loaded;
}

// The pointer outlives the lock and is valid only until the next Load or Reset; null means not
// listed.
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
    // Each name is logged once, whichever kind was asked for; later failures still return false.
    if (!s.reported.emplace(name).second) return false;
    line = s.source + ": no " + KindName(kind) + " row '" + std::string(name) + "'" +
           (it != s.entries.end() ? std::string(" (listed as a ") + KindName(it->second.kind) + ")" : "");
  }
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
