// The box indicator row: lit with its red dot while a box is held, dim without; it notices a
// change of the count within its refresh interval, and an index outside the record reads as none.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "economy/Btn_Check_Box.h"
#include "engine/core/GameObject.h"
#include "rules/DataBaseScript.h"
#include "scenes/UiBuild.h"
#include "support/GameFixture.h"

namespace {

using engine::GameObject;

class BtnCheckBoxTest : public korvtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    installed = engine::Service<IRecordSource>::Install(source);
  }
  GameData record;
  FixedRecordSource source{record};
  engine::Service<IRecordSource>::Installation installed;
};

TEST_F(BtnCheckBoxTest, LightsWhileABoxIsHeldAndFollowsTheCount) {
  GameObject* ui = MakeUiRoot();
  GameObject* row = MakeUINode(ui, "Btn_Check_Box");
  auto* box = row->AddComponent<Btn_Check_Box>();
  box->Box_Type = 3;
  box->REDICON = MakeUINode(row, "REDICON");
  box->Label_Now = MakeTextLabel(row, "Label_Now", "", 20.0f, 80.0f);
  box->Sprite_Btn_Buy = MakeSprite(row, "Sprite_Btn_Buy", kUiAtlas, "btn_base", 80.0f, 40.0f);
  record.ITEM_BOX[3] = 0;
  Step();
  EXPECT_FALSE(box->REDICON.get()->activeSelf());
  EXPECT_FLOAT_EQ(box->Sprite_Btn_Buy.get()->alpha(), 0.4f);

  record.ITEM_BOX[3] = 2;
  Step(30);
  EXPECT_FALSE(box->REDICON.get()->activeSelf()) << "not before the refresh interval";
  Step(40);
  EXPECT_TRUE(box->REDICON.get()->activeSelf());
  EXPECT_FLOAT_EQ(box->Sprite_Btn_Buy.get()->alpha(), 1.0f);
  EXPECT_EQ(box->Value_Now, 2);

  box->Box_Type = 50;
  box->SetUI();
  EXPECT_EQ(box->Value_Now, 0);
  EXPECT_FALSE(box->REDICON.get()->activeSelf());
}

}  // namespace
