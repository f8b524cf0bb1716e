#pragma once
// Which store this build ships to; kept as a scene setting.
#include "engine/core/Component.h"

enum class STORE_ {
  GOOGLE_APPSTORE = 0,
  NAVER_APPSTORE = 1,
  AMAZON_APPSTORE = 2,
  ONE_STROE = 3,
  CHINA_STORE = 4,
  MOOBANGO_STORE = 5,
};

class Store_Tracking : public engine::Component {
 public:
  STORE_ Store_Infor = STORE_::GOOGLE_APPSTORE;  // scene setting

  void Start() override;
};
