// Reads and writes the stored save record as JSON.
//   korvalune-save [--data-dir DIR] dump | raw | load FILE | path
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

constexpr std::string_view kKey = DataManager::kSaveKey;
constexpr std::size_t kMaxRecordBytes = 64u << 20;  // far beyond any record

int Usage() {
  std::fprintf(stderr,
               "usage: korvalune-save [--data-dir DIR] dump | raw | load FILE | path\n"
               "  dump       the stored record, deciphered, as JSON\n"
               "  raw        the stored enciphered text exactly as stored\n"
               "  load FILE  store the JSON record in FILE (checked first)\n"
               "  path       the data folder\n");
  return 2;
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "korvalune-save: %s\n", why.c_str());
  return 1;
}

bool OpenStore(const std::string& dir, bool mayCreate, std::string& error) {
  std::error_code ec;
  if (!mayCreate && !std::filesystem::is_directory(dir, ec)) {
    error = "no data folder at " + dir;
    return false;
  }
  if (!engine::PlayerPrefs::Open(dir)) {
    error = "the data folder " + dir + " cannot be opened";
    return false;
  }
  engine::Settings::Open(dir);
  PlayerPrefsPro2::Init(DataManager::SavePassphrase());
  return true;
}

int Dump(const std::string& dir) {
  std::string error;
  if (!OpenStore(dir, false, error)) return Fail(error);
  if (!PlayerPrefsPro2::HasKey(kKey)) return Fail("no stored record in " + dir);
  ClassRead<GameData> read = PlayerPrefsPro2::GetClass<GameData>(kKey);
  if (!read.ok) return Fail("the stored record cannot be read: " + read.error);
  const std::string json = GameDataToJson(read.value);
  std::fwrite(json.data(), 1, json.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

int Raw(const std::string& dir) {
  std::string error;
  if (!OpenStore(dir, false, error)) return Fail(error);
  std::string text;
  if (!PlayerPrefsPro2::ReadStoredText(kKey, text)) return Fail("no stored record in " + dir);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}

int Load(const std::string& dir, const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail("cannot read " + file);
  // Stops one chunk past the cap, so neither a huge file nor an endless stream is held whole.
  std::string text;
  char chunk[1 << 16];
  while (text.size() <= kMaxRecordBytes && in.read(chunk, sizeof chunk).gcount() > 0)
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return Fail("cannot read " + file);
  if (text.size() > kMaxRecordBytes)
    return Fail(file + " is larger than " + std::to_string(kMaxRecordBytes >> 20) + " MiB, no save record");
  GameData record;
  GameDataReadResult parsed = GameDataFromJson(text, record);
  if (!parsed.ok) return Fail(file + " is not a save record: " + parsed.error);

  std::string error;
  if (!OpenStore(dir, true, error)) return Fail(error);
  if (PlayerPrefsPro2::HasKey(kKey) && !PlayerPrefsPro2::GetClass<GameData>(kKey).ok) {
    // Keep the damaged text rather than lose it under the new record.
    const std::string kept = PlayerPrefsPro2::BackupEntry(kKey);
    std::fprintf(stderr, "korvalune-save: the stored record could not be read; kept as \"%s\"\n",
                 kept.c_str());
  }
  PlayerPrefsPro2::SetClass(kKey, record);
  engine::PlayerPrefs::Save();
  if (!engine::PlayerPrefs::Flush()) return Fail("the store could not be written in " + dir);
  std::fprintf(stdout, "stored %s in %s\n", file.c_str(), dir.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string dir;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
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
  if (args.size() == 1 && args[0] == "dump") code = Dump(dir);
  else if (args.size() == 1 && args[0] == "raw") code = Raw(dir);
  else if (args.size() == 2 && args[0] == "load") code = Load(dir, args[1]);
  else if (args.size() == 1 && args[0] == "path") std::printf("%s\n", dir.c_str());
  else return Usage();
  engine::PlayerPrefs::Close();
  return code;
}
