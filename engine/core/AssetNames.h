#pragma once
// The list of every sprite and sound name the game draws or plays, with what draws or plays
// it (the game's list is data/sprites.csv). Without a list nothing is checked; with one, a
// name drawn or played that has no row is logged once, the way a missing table row is.
//
// Text format (engine/core/CsvFile.h): a header line, then rows "name,kind,source,use": kind
// is "sprite" or "sound"; source names the picture file or the sound's cue; use is free text.
#include <string>
#include <string_view>

namespace engine {

enum class AssetKind { Sprite, Sound };

struct AssetEntry {
  AssetKind kind = AssetKind::Sprite;
  std::string source;
  std::string use;
};

class AssetNames {
 public:
  // Replaces the list with the rows of text; a bad row is logged with sourceName and line
  // and skipped. Returns the number of rows taken.
  static int Load(std::string_view text, std::string_view sourceName);
  // The same from a file (a regular file of sane size); a missing or unreadable file is logged
  // and leaves the list as it was.
  static bool LoadFile(const std::string& path);
  static bool loaded();

  // The row of name, or null.
  static const AssetEntry* Find(std::string_view name);
  // True when the name may be used as kind: listed as that kind, empty (nothing to draw), or
  // no list loaded. Otherwise false, logged the first time for that name.
  static bool Check(AssetKind kind, std::string_view name);

  // Forgets the list and the names already reported.
  static void Reset();
};

}  // namespace engine
