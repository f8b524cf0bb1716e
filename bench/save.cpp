// The cost of a save and a load on the frame thread, each beside the bare single-threaded
// TripleDES of the same bytes. Prints "save/cipher R" and "load/decipher R" at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <unistd.h>
#include <string>

#include "core/DataManager.h"
#include "core/GameDataJson.h"
#include "core/PlayerPrefsPro2.h"
#include "engine/core/Debug.h"
#include "engine/crypto/Crypto.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

namespace crypto = engine::crypto;

// The set-up shared by all four benchmarks: an open preference store in a directory of its own,
// one record, its JSON text and the enciphered form of that text. The store is opened and Init
// called before the secret or SetClass is used.
struct Fixture {
  std::filesystem::path dir;
  GameData record;
  std::string json;
  crypto::Bytes cipher;

  Fixture() {
    // The process id keeps runs at the same time out of each other's directory.
    dir = std::filesystem::temp_directory_path() / ("korv-bench-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Debug::SetEchoToStderr(false);
    engine::PlayerPrefs::Open(dir.string());
    PlayerPrefsPro2::Init(DataManager::kDefaultPassphrase);

    // A played-in record: a full bag, books, materials and counters, so the text has the
    // size and number shapes of a real save rather than runs of zeros.
    ApplyNewGameValues(record);
    record.playerName = "A1B2C3D4E5F6";
    record.playerLevel = 37;
    record.gold = 1234567.0;
    record.gem = 98765.0;
    record.Infor_Play_Time = 123456.78f;
    for (std::size_t i = 0; i < record.WeaponHave.size(); ++i) {
      // Ids stay within 1..180: i = 0 gives 1, and i = 5 gives 1 + 185 % 180 = 6.
      record.WeaponHave[i] = static_cast<int>(1 + (i * 37) % 180);
      record.WeaponLv[i] = static_cast<int>((i * 13) % 60);
    }
    for (std::size_t i = 0; i < record.material.size(); ++i) record.material[i] = static_cast<int>(i * 11 % 997);
    for (std::size_t i = 0; i < record.Book_Weapon.size(); i += 2) record.Book_Weapon[i] = true;
    for (std::size_t i = 0; i < record.stageClear.size(); ++i) record.stageClear[i] = static_cast<int>(i % 4);
    for (std::size_t i = 0; i < record.Stream_Time.size(); ++i) record.Stream_Time[i] = 12.5f * static_cast<float>(i);

    json = GameDataToJson(record);
    // Enciphers the text of the same record that is stored below, so the bare cipher timings and
    // the save and load timings cover the same content.
    cipher = crypto::TripleDesEcbEncrypt(PlayerPrefsPro2::secret, json, 1);
    // BM_Load reads this key, so it must be stored even when a filter leaves BM_SaveData out.
    PlayerPrefsPro2::SetClass(DataManager::kSaveKey, record);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::Flush();
  }
  ~Fixture() {
    // The store is closed before its directory is deleted. The error_code overload keeps a failed
    // removal from throwing out of the destructor.
    engine::PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// Built on first use. The benchmarks call it ahead of their loops, so the set-up is not timed.
Fixture& F() {
  static Fixture f;
  return f;
}

// What SaveData costs the frame thread: serialise, encipher, Base64, store, schedule the
// durable write.
void BM_SaveData(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) {
    PlayerPrefsPro2::SetClass(DataManager::kSaveKey, f.record);
    engine::PlayerPrefs::Save();
  }
  // Flushing after the loop keeps the wait for the durable write out of the measured time.
  engine::PlayerPrefs::Flush();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

void BM_Cipher(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) benchmark::DoNotOptimize(crypto::TripleDesEcbEncrypt(PlayerPrefsPro2::secret, f.json, 1));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

void BM_Load(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) {
    ClassRead<GameData> r = PlayerPrefsPro2::GetClass<GameData>(DataManager::kSaveKey);
    // An errored run is left out of the reporter's map, so no load ratio is printed for it.
    if (!r.ok) state.SkipWithError("the stored record did not read back");
    benchmark::DoNotOptimize(r);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

void BM_Decipher(benchmark::State& state) {
  Fixture& f = F();
  for (auto _ : state) benchmark::DoNotOptimize(crypto::TripleDesEcbDecrypt(PlayerPrefsPro2::secret, f.cipher, 1));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * f.json.size()));
}

// UseRealTime also appends "/real_time" to each benchmark's name, and the lookups in main depend
// on that suffix.
BENCHMARK(BM_SaveData)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cipher)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Load)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Decipher)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Keeps the wall time per iteration of every run for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keyed by full benchmark name; a later run of the same name replaces the earlier time.
  std::map<std::string, double> realTime;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.run_type == Run::RT_Iteration) realTime[r.benchmark_name()] = r.GetAdjustedRealTime();
    // The base call keeps the usual console table.
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  auto ratio = [&](const char* a, const char* b, const char* label) {
    auto x = reporter.realTime.find(a), y = reporter.realTime.find(b);
    // If a filter or an error left either run out, the line is dropped; the last test avoids
    // dividing by zero.
    if (x != reporter.realTime.end() && y != reporter.realTime.end() && y->second > 0)
      std::printf("%s %.2f\n", label, x->second / y->second);
  };
  // F() builds the fixture here if no benchmark has done so.
  std::printf("record text: %zu bytes, cipher threads: %d\n", F().json.size(), PlayerPrefsPro2::CipherThreads());
  // Both times share a unit, so the result is a plain factor: 300 over 200 microseconds prints
  // 1.50, meaning the rest of the save adds half the cipher's cost.
  ratio("BM_SaveData/real_time", "BM_Cipher/real_time", "save/cipher");
  ratio("BM_Load/real_time", "BM_Decipher/real_time", "load/decipher");
  benchmark::Shutdown();
  return 0;
}
