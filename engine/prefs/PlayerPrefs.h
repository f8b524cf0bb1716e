#pragma once
// The player's key-value preference store: one JSON file, written atomically off the frame thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PlayerPrefs {
 public:
  // Write: the one process that may change the folder holds its lock ("prefs.lock") until
  // Close. ReadOnly: reads what is there, takes no lock, moves nothing and never writes.
  enum class Access { Write, ReadOnly };
  // LockUnusable: the lock file is a folder, a link or another user's; CannotRead: a store
  // file may not be read (permissions), so nothing is loaded and nothing is moved.
  enum class OpenStatus { Ok, FolderUnusable, InUse, LockUnusable, CannotRead };
  // Where the loaded contents came from: prefs.json, the previous copy (prefs.json was
  // damaged or missing), a write that was stopped before its rename, or nothing.
  enum class Source { Main, PreviousCopy, Temporary, Empty };

  // Loads "<folder>/prefs.json" (or the kept previous copy when the main one is damaged);
  // creates the folder. False when the folder cannot be made, (Write) its lock cannot be
  // taken, or a store file cannot be read; the store then lives in memory and is never
  // written. LastOpenError() says why.
  static bool Open(const std::string& folder, Access access = Access::Write);
  static OpenStatus LastOpenStatus();
  static std::string LastOpenError();
  static Source LoadedFrom();
  // The damaged store files this open moved aside (their new names).
  static std::vector<std::string> SetAsideFiles();
  // Damage in the loaded file that still parsed: the raw JSON text of each entry that could
  // not be read, and whether whole entries are missing from the count it was written with.
  static std::vector<std::string> UnreadableEntries();
  static bool EntriesMissing();
  // prefs.json as loaded is damaged: from now on writes leave prefs.json.bak as it is (the
  // first keeps the damaged file aside as prefs.json.damaged), so the previous copy only
  // moves on once ReleasePreviousCopy says good contents are stored. Open holds it by itself
  // when the file it loaded shows damage.
  static void KeepPreviousCopy();
  static void ReleasePreviousCopy();
  static std::string Folder();
  static constexpr const char* kLockFile = "prefs.lock";

  // Keys are arbitrary bytes (embedded NULs included). One value per key: setting
  // another type replaces it. A getter of the wrong type returns def.
  static void SetInt(std::string_view key, int value);
  static int GetInt(std::string_view key, int def = 0);
  static void SetFloat(std::string_view key, float value);
  static float GetFloat(std::string_view key, float def = 0.0f);
  static void SetString(std::string_view key, std::string_view value);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static std::vector<std::string> Keys();  // sorted; developer tools and tests
  // The string entry key as the previous copy (prefs.json.bak) held it when the store was
  // opened; nullopt when there was no such copy or entry. Lets a caller fall back to the
  // version before when one entry of the current file turns out to be unreadable.
  static std::optional<std::string> PreviousCopyString(std::string_view key);

  static void Save();   // schedules a durable write of the current contents; never blocks on disk
  // Waits until every scheduled write is on disk; false when the newest write failed (logged).
  static bool Flush();
  // Whether the newest write that has finished failed, or the folder could not be made;
  // never waits. A screen polls it to
  // tell the player that progress is not being stored.
  static bool WriteFailing();
  static void Close();  // Flush and forget
};

}  // namespace engine
