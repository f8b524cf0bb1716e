#pragma once
// DataStream_PFB: the real-time countdowns. Twenty slots that gate free rewards and rewarded
// videos, and one ticket refill timer per battle mode; both also run down while the game is
// away, through the "TIME_SAVE" stamp.
#include <array>
#include <string>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/DataManager.h"
#include "core/SceneNames.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// Index into DataStream_PFB::Stream_Time / Stream_On (saved in GameData::Stream_Time):
// StreamSlot::FreeWeaponDraw. The other slots are never started.
// The shop's video buttons, redrawn when a countdown ends while the shop is open. The shop
// installs itself (engine::Service) while it lives; nothing installed: nothing to redraw.
class IShopVideoRedraw {
 public:
  virtual ~IShopVideoRedraw() = default;
  virtual void RedrawVideoButtons() {}
};

struct StreamSlot {
  enum : int {
    ShopGemVideo = 0,
    TenWeaponDrawVideo = 1,
    FreeWeaponDraw = 2,
    ShopFreeGems = 3,
    DungeonTicketVideo = 4,
    ShopFreeKeyVideo = 15,
  };

  // Seconds a slot runs when its user starts it.
  static constexpr float Seconds(int slot) {
    switch (slot) {
      case ShopGemVideo: return 300.0f;
      case DungeonTicketVideo: return 1500.0f;
      default: return 600.0f;
    }
  }
};

class DataStream_PFB : public engine::Component, public IDataStreamSave {
 public:
  static constexpr int kCount = 20;
  static constexpr std::string_view kTimeSaveKey = "TIME_SAVE";
  static constexpr std::string_view kShopScene = scene_names::kShop;

  // The last one woken.
  static inline engine::Ref<DataStream_PFB> instance;

  // Whether countdown slot `slot` has run out (its free reward or video is ready again);
  // false with no countdowns running or a slot outside 0..kCount-1.
  static bool SlotReady(int slot);
  // Starts slot `slot` again from its full length (StreamSlot::Seconds); `store` also writes
  // the countdowns and the record at once.
  static void StartSlot(int slot, bool store);
  // The time left of slot `slot` as the rules write it ("mm:ss"); "" while it is ready or
  // without countdowns.
  static std::string SlotTimeText(int slot);


  std::array<float, kCount> Stream_Time{};
  std::array<bool, kCount> Stream_On{};
  std::array<float, kCount> Time_Ticket_T{};
  std::array<int, kCount> Max_Ticket_Ins{};
  // The last time away computed from "TIME_SAVE", in 100 ns ticks.
  std::int64_t Time_Diffence = 0;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  void Change_SetTimeData_Research_data();
  void Save_Data_Time() override;
  void Save_Data_Time_With_Save();
  void Save_Time_Added() override;
  void GetTimeDiff();
  void Added_Time(int seconds);
  void Plus_Ticket_Time_Added(int seconds);
  void Plus_Ticket(int mode, int count);
  void Stream_Data_Update();

 private:
  engine::Routine Wait_Get_Time();
  static GameData& Record();

  // Set once Start has taken the timers from the record; before that the live values are
  // blanks that must not be copied over it.
  bool timersLoaded_ = false;
  // Until the stamp found at start is applied, writing a new one would lose the time away.
  bool awayPending_ = true;
  bool missingRulesLogged_ = false;
  // This component as the save manager's countdowns, while it lives.
  engine::Service<IDataStreamSave>::Installation streamService_;
};
