// Reads and writes the stored save record as JSON, and brings back records kept aside.
//   korvalune-save [--data-dir DIR] dump | raw | load FILE | kept | restore NAME | path
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/Options.h"
#include "core/DataManager.h"
#include "core/GameDataJson.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Settings.h"

namespace {

// The one store entry the tool works on; kept records are looked up from this name too, so every
// command concerns the same record.
constexpr std::string_view kKey = DataManager::kSaveKey;
// 64 << 20 is 67,108,864 bytes. Load shifts it back by 20 to print 64 MiB, so a new cap should
// stay a whole number of MiB.
constexpr std::size_t kMaxRecordBytes = 64u << 20;  // far beyond any record

// Returns 2 so that main can return it directly for a wrong call; the help option drops that value
// and exits with 0. The text goes to stderr in both cases, leaving stdout to the commands' own
// output.
int Usage() {
  std::fprintf(stderr,
               "usage: korvalune-save [--data-dir DIR] dump | raw | load FILE | kept | restore NAME | path\n"
               "  dump          the stored record, deciphered, as JSON\n"
               "  raw           the stored enciphered text exactly as stored\n"
               "  load FILE     store the JSON record in FILE (checked first)\n"
               "  kept          the records kept aside because they could not be read\n"
               "  restore NAME  make a kept record the stored one again (the current one is kept)\n"
               "  path          the data folder\n"
               "dump, raw and kept only read; load and restore refuse while a game uses the folder.\n");
  return 2;
}

// Returns 1, so a command can report and leave in one statement. The exit codes are 0 for done, 1
// for a command that failed and 2 for wrong usage.
int Fail(const std::string& why) {
  std::fprintf(stderr, "korvalune-save: %s\n", why.c_str());
  return 1;
}

// Write: takes the folder's lock, so a running game (which would store its own record over
// ours when it quits) makes this refuse instead.
bool OpenStore(const std::string& dir, bool write, std::string& error) {
  std::error_code ec;
  // Only a reading command insists that the folder exists. The error_code overload does not throw,
  // so a path that cannot be examined counts as no folder.
  if (!write && !std::filesystem::is_directory(dir, ec)) {
    error = "no data folder at " + dir;
    return false;
  }
  // The passphrase comes from the settings; the built-in one would misread the record.
  if (!engine::Settings::Open(dir, DataManager::kTextSettings)) {
    error = engine::Settings::LoadError() + "; mend or remove it first";
    return false;
  }
  using Access = engine::PlayerPrefs::Access;
  if (!engine::PlayerPrefs::Open(dir, write ? Access::Write : Access::ReadOnly)) {
    if (engine::PlayerPrefs::LastOpenStatus() == engine::PlayerPrefs::OpenStatus::InUse)
      error = "a running game uses the data folder " + dir +
              "; quit it first, or it would store its own record over this one when it exits";
    else
      error = engine::PlayerPrefs::LastOpenError();
    return false;
  }
  // Comes after the settings are open, because the passphrase is taken from them, and before any
  // command deciphers a record.
  PlayerPrefsPro2::Init(DataManager::SavePassphrase());
  return true;
}

int Dump(const std::string& dir) {
  std::string error;
  if (!OpenStore(dir, false, error)) return Fail(error);
  // Asked separately from the read, so a missing record and an unreadable one give different
  // messages.
  if (!PlayerPrefsPro2::HasKey(kKey)) return Fail("no stored record in " + dir);
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass<GameData>(kKey);
  if (!read.ok) return Fail("the stored record cannot be read: " + read.error);
  const std::string json = GameDataToJson(read.value);
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

// Deciphers nothing, so it can still print a record that dump refuses. The final newline is added
// for the terminal and is no part of the stored text.
int Raw(const std::string& dir) {
  std::string error;
  if (!OpenStore(dir, false, error)) return Fail(error);
  std::string text;
  if (!PlayerPrefsPro2::ReadStoredText(kKey, text)) return Fail("no stored record in " + dir);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

// Reads and parses the whole file before OpenStore, so a bad file is turned down without taking
// the folder's lock or touching the stored record.
int Load(const std::string& dir, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail("cannot read " + file);
  // Stops one chunk past the cap, so neither a huge file nor an endless stream is held whole.
  std::string text;
  char chunk[1 << 16];
  // The last read is usually short and sets the stream's fail state, yet gcount still tells what
  // arrived. A file of 100,000 bytes gives 65,536, then 34,464, then 0, which ends the loop.
  while (text.size() <= kMaxRecordBytes && in.read(chunk, sizeof chunk).gcount() > 0)
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  // Tests bad() and not fail(), since reaching the end of the file sets fail() as well.
  if (in.bad()) return Fail("cannot read " + file);
  if (text.size() > kMaxRecordBytes)
    return Fail(file + " is larger than " + std::to_string(kMaxRecordBytes >> 20) + " MiB, no save record");
  GameData record;
  GameDataReadResult parsed = GameDataFromJson(text, record);
  if (!parsed.ok) return Fail(file + " is not a save record: " + parsed.error);

  std::string error;
  if (!OpenStore(dir, true, error)) return Fail(error);
  // The game refuses a stored text past this when it reads it: such a record is not stored.
  if (const std::size_t stored = SaveCipherText(record).size(); stored > PlayerPrefsPro2::kMaxStoredTextBytes)
    return Fail(file + " would take " + std::to_string(stored) + " bytes stored, more than the " +
                std::to_string(PlayerPrefsPro2::kMaxStoredTextBytes) + " the game reads back; nothing is stored");
  // Only a record that does not read is copied aside here; one that reads is replaced by the new
  // record without a copy.
  if (PlayerPrefsPro2::HasKey(kKey) && !PlayerPrefsPro2::GetClass<GameData>(kKey).ok) {
    // Keep the damaged text rather than lose it under the new record.
    const std::string kept = PlayerPrefsPro2::BackupEntry(kKey);
    std::fprintf(stderr, "korvalune-save: the stored record could not be read; kept as \"%s\"\n",
                 kept.c_str());
  }
  PlayerPrefsPro2::SetClass(kKey, record);
  engine::PlayerPrefs::Save();
  // Success is printed only once Flush has reported the write as done.
  if (!engine::PlayerPrefs::Flush()) return Fail("the store could not be written in " + dir);
  std::fprintf(stdout, "stored %s in %s\n", file.c_str(), dir.c_str());
  return 0;
}

// Tries each kept text under the current passphrase. One that does not read is listed with its
// error, and neither stops the list nor changes the exit code.
int Kept(const std::string& dir) {
  std::string error;
  if (!OpenStore(dir, false, error)) return Fail(error);
  const std::vector<std::string> names = PlayerPrefsPro2::KeptAsideEntries(kKey);
  if (names.empty()) std::printf("no records are kept aside in %s\n", dir.c_str());
  for (const std::string& name : names) {
    const std::string text = engine::PlayerPrefs::GetString(name);
    ClassRead<GameData> r = PlayerPrefsPro2::GetClass_String<GameData>(kKey, text);
    std::string state = r.ok ? "reads: level " + std::to_string(r.value.playerLevel) + ", gold " +
                                   std::to_string(static_cast<long long>(r.value.gold))
                             : "does not read under the current passphrase: " + r.error;
    std::printf("%s\t%zu bytes\t%s\n", name.c_str(), text.size(), state.c_str());
  }
  return 0;
}

int Restore(const std::string& dir, const std::string& name) {
  std::string error;
  if (!OpenStore(dir, true, error)) return Fail(error);
  const std::vector<std::string> names = PlayerPrefsPro2::KeptAsideEntries(kKey);
  // The name must be one of the kept records: it is deleted further down, so any other key of the
  // store has to be refused here.
  if (std::find(names.begin(), names.end(), name) == names.end())
    return Fail("no kept record is named \"" + name + "\" (see: korvalune-save kept)");
  const std::string text = engine::PlayerPrefs::GetString(name);
  // Checked before the first change, so a text that does not read leaves both the stored record
  // and the kept one as they were.
  ClassRead<GameData> r = PlayerPrefsPro2::GetClass_String<GameData>(kKey, text);
  if (!r.ok)
    return Fail("\"" + name + "\" does not read under the current passphrase (" + r.error +
                "); set the passphrase it was stored under in settings.json first");
  // The record it replaces is kept in turn, so a restore can always be undone.
  std::string current;
  // When the stored text equals the kept one there is nothing to preserve, and no second copy is
  // made.
  if (PlayerPrefsPro2::ReadStoredText(kKey, current) && current != text) {
    const std::string kept = PlayerPrefsPro2::KeepAside(kKey, current);
    std::printf("the stored record is kept as \"%s\"\n", kept.c_str());
  }
  // The same text the store held, so it stays exactly as it was kept.
  engine::PlayerPrefs::SetString(HashedKeyName(kKey), text);
  // Removed only after its text has become the stored record; the text itself is held in a local
  // string.
  engine::PlayerPrefs::DeleteKey(name);
  engine::PlayerPrefs::Save();
  if (!engine::PlayerPrefs::Flush()) return Fail("the store could not be written in " + dir);
  std::printf("restored \"%s\" as the stored record in %s\n", name.c_str(), dir.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // The option may stand before or after the command, and the last one given wins. An unknown
    // option lands in args, matches no command and ends in Usage.
    if (a == "--data-dir") {
      if (i + 1 >= argc) return Usage();
      dir = argv[++i];
    } else if (a == "-h" || a == "--help") {
      Usage();
      return 0;
    } else {
      args.emplace_back(a);
    }
  }
  if (dir.empty()) dir = korv::DefaultDataDir();
  engine::Debug::SetEchoToStderr(true);

  int code = 0;
  // Name and word count must both match, so "dump x" shows the usage instead of ignoring x. path
  // opens no store and therefore works without a data folder.
  if (args.size() == 1 && args[0] == "dump") code = Dump(dir);
  else if (args.size() == 1 && args[0] == "raw") code = Raw(dir);
  else if (args.size() == 2 && args[0] == "load") code = Load(dir, args[1]);
  else if (args.size() == 1 && args[0] == "kept") code = Kept(dir);
  else if (args.size() == 2 && args[0] == "restore") code = Restore(dir, args[1]);
  else if (args.size() == 1 && args[0] == "path") std::printf("%s\n", dir.c_str());
  else return Usage();
  engine::PlayerPrefs::Close();
  return code;
}
