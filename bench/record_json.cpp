// Times writing and reading the save record's JSON text, which happens after
// every player action and on every load.

#include <benchmark/benchmark.h>

#include <random>

#include "core/GameData.h"
#include "core/GameDataJson.h"

namespace {

// A record some weeks into play: a full weapon bag, many owned costumes,
// progress counters, running countdowns and long play time.
GameData MidGameRecord() {
  GameData d;
  ApplyNewGameValues(d);
  // The fixed seed makes every call build the same record, so both benchmarks work on the same
  // text. Adding or moving a draw changes all the values after it.
  std::mt19937 rng(7);
  // The quotes force escaping in the JSON text, and the last three bytes are one UTF-8 character
  // outside ASCII.
  d.UserName = "Player \"Dawn\" \xEA\xB0\x80";
  d.playerName = "3F9A0C11D2E4";
  d.playerLevel = 87;
  d.playerExp = 123456.789;
  d.gold = 98765432.0;
  d.gem = 15320.0;
  for (auto& m : d.material) m = static_cast<std::int32_t>(rng() % 5000);
  for (std::size_t i = 0; i < d.WeaponHave.size(); ++i) {
    d.WeaponHave[i] = static_cast<std::int32_t>(1 + rng() % 180);
    d.WeaponLv[i] = static_cast<std::int32_t>(rng() % 120);
    d.Weapon_Locked[i] = rng() % 4 == 0;
  }
  for (std::size_t i = 0; i < 200; ++i) {
    // One draw sets both flags, so the two arrays match over these 200 entries.
    d.SkinHave[i] = d.HelmetHave[i] = rng() % 3 == 0;
    d.ShieldLv[i] = d.HelmetLv[i] = d.WingLv[i] = static_cast<std::int32_t>(rng() % 50);
    d.Book_Weapon[i] = rng() % 2 == 0;
  }
  for (std::size_t i = 0; i < 400; ++i) d.stageClear[i] = static_cast<std::int32_t>(rng() % 300);
  // Dividing by 1000 gives fractional values up to about 599.999, which take more digits than
  // whole numbers.
  for (auto& t : d.Stream_Time) t = static_cast<float>(rng() % 600000) / 1000.0f;
  for (auto& t : d.Ticket_Time) t = static_cast<float>(rng() % 1500000) / 1000.0f;
  for (auto& k : d.KILL_MONSTER) k = static_cast<double>(rng() % 100000);
  // This is above 2^53 and not a multiple of 128, so a double could not carry it exactly.
  d.Saved_7_Day_Time_long = 638712345678901234;
  d.Infor_Play_Time = 512345.67f;
  d.Logined_Once = true;
  return d;
}

void BM_GameDataToJson(benchmark::State& state) {
  const GameData d = MidGameRecord();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = GameDataToJson(d);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(bytes * state.iterations()));
  state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GameDataToJson);

void BM_GameDataFromJson(benchmark::State& state) {
  const std::string text = GameDataToJson(MidGameRecord());
  // The target is reused, so after the first pass each read lands in an already filled record.
  GameData out;
  for (auto _ : state) {
    GameDataReadResult r = GameDataFromJson(text, out);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(text.size() * state.iterations()));
}
BENCHMARK(BM_GameDataFromJson);

}  // namespace

BENCHMARK_MAIN();
