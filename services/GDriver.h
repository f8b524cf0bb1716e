#pragma once
// GDriver: the sheet splash of the start-up chain. It reads the remote sheet once, shows a
// picture of one of the makers' other games with its store link, copies this game's
// live-event flags into preferences, and moves on after its timers.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UISprite.h"
#include "services/GoSheets.h"

// One event row of the sheet.
struct EventClass {
  std::string APP_ID_ = "NULL", EVENT1 = "NULL", EVENT2 = "NULL", EVENT3 = "NULL", ACTIVE = "TRUE";
};

class GDriver : public engine::Component {
 public:
  static constexpr std::string_view kHostSetting = "sheet_url";
  static constexpr std::string_view kSheetSetting = "sheet_id";
  static constexpr int kEvents = 100;
  static constexpr std::size_t kMaxNotice = 1024;  // bytes of "NOTICE1"

  // Scene values.
  bool Portrait = false;
  std::string APPID;
  std::string URL_GSHEET;   // the sheet id
  std::string SheetHost;    // scheme and host of the sheet service
  engine::Ref<engine::GameObject> AD_OB;
  engine::Ref<GoSheets> sheets;
  engine::Ref<engine::UISprite> Img_Texture;
  std::string NextScene;

  std::array<std::string, 5> APP_ID, URL_IMG_P, URL_IMG_L, URL_STORE;
  std::array<EventClass, kEvents> EVENT;
  int randnum = 0;
  int MoveNumber = 20;
  bool TonextBool = false;

  void Start() override;
  void Update() override;

  void OnCheck(const std::string& url, int column, int row, const std::string& value);
  void SelectAds();
  void CheckEvent();
  void OpenURL();
  void ToX();

  // The export address of a sheet id under the service's scheme and host.
  static std::string ExportUrl(std::string_view host, std::string_view sheetId);
  // A flag cell: its first character dropped, the rest a decimal integer; 0 (logged) otherwise.
  static int ReadFlag(std::string_view cell);

  const engine::MessageTable& Messages() const override;

 private:
  void Ask(int column, int row);
  engine::Routine NextGo(float seconds);
  engine::Routine NextSceneGo();
  bool leaving_ = false;
  bool checkedEvents_ = false;
};
