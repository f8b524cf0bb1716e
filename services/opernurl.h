#pragma once
// opernurl: the promotion splash: one of six pictures of the makers' other games from a hosted
// file store, a button that opens that game's link and one that moves on; 15 s at most.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UISprite.h"

class opernurl : public engine::Component {
 public:
  static constexpr std::string_view kStoreSetting = "promo_store_url";
  static constexpr std::string_view kListSetting = "promo_list_id";
  static constexpr std::size_t kMaxListBytes = 256 * 1024;
  static constexpr long kTimeoutMs = 8000;

  // Scene values.
  bool Android_Game = true;
  std::string server_get, server_get_ios;  // the list file's id in the store
  std::string StoreBase;                   // scheme, host, organisation and application of the store
  engine::Ref<engine::UISprite> uitexture;
  std::string NEXTSCENE;

  int lang = 0;
  std::string uuid_img, url_game, severin;

  void Start() override;

  void intoad();
  void exitbtn();
  void CheckLanguage();

  // A file id that may go into the store's path: [A-Za-z0-9_-]{1,128}.
  static bool IsFileId(std::string_view id);
  // Entry k (1 to 6) of a list file: its picture id and link; false for a list that is not
  // JSON, has no "entities" array or lacks the entry's string members.
  static bool ReadEntry(std::string_view list, int k, std::string& uuid, std::string& url);

  const engine::MessageTable& Messages() const override;

 private:
  engine::Routine Run();
  engine::Routine AUTO_NEXT();
  void Leave(std::string_view why);
  bool leaving_ = false;
};
