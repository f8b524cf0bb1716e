// The build facts: api level and model texts, the review link by edition, the version texts
// and the edition toggles.
#include <string>

#include "core/Main_Vip.h"
#include "core/Vip_Active.h"
#include "core/Vip_DeActive.h"
#include "tests/core/PresentationSupport.h"

namespace {

using presentationtest::PresentationTest;

// The three characters are parsed as a number and blanks around the digits are accepted: "28 "
// gives 28 and " 31" gives 31. Without a dash, with too few characters or with other characters
// among them, the level is 0.
TEST(Vip, ApiLevelIsTheThreeCharactersAfterTheFirstDash) {
  const struct {
    const char* os;
    int level;
  } cases[] = {
      {"Android OS 9 / API-28 (PPR1.180610.011)", 28},
      {"Android OS 13 / API-33 (TP1A)", 33},
      {"API-281", 281},
      {"API- 31", 31},
      {"Linux 6.1.0-18-amd64 x86_64", 0},  // "18-" is not a number
      {"Windows 11  (10.0.22621) 64bit", 0},
      {"API-", 0},
      {"API-9", 0},  // fewer than three characters
      {"API-x12", 0},
      {"first-1, then-28 ", 0},  // only the first dash counts
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(Main_Vip::ApiLevelOf(c.os), c.level) << '"' << c.os << '"';
}

// The prefix is the first four characters, but a model of exactly four gives an empty text:
// "Pixel" yields "Pixe", while "Pixe" yields "".
TEST(Vip, ModelPrefixNeedsAtLeastFiveCharacters) {
  const struct {
    const char* model;
    const char* prefix;
  } cases[] = {{"SM-G973F", "SM-G"}, {"samsung SM-A505", "sams"}, {"Pixel", "Pixe"},
               {"Pixe", ""},         {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(Main_Vip::ModelPrefixOf(c.model), c.prefix) << '"' << c.model << '"';
}

class VipScene : public PresentationTest {
 protected:
  // Adds a further Main_Vip to the scene on each call. The links are set before Step because the
  // first frame picks one of them.
  Main_Vip* Start(bool vip) {
    auto* m = engine::GameObject::Create("Main_Vip")->AddComponent<Main_Vip>();
    m->Vip = vip;
    m->URL_REVIEW_N = "https://review.example/n";
    m->URL_REVIEW_VIP = "https://review.example/vip";
    m->URL_REVIEW_IOS = "https://review.example/ios";
    Step();
    return m;
  }
};

TEST_F(VipScene, TheReviewLinkFollowsTheEdition) {
  Main_Vip* vip = Start(true);
  EXPECT_EQ(Main_Vip::instance.get(), vip);
  EXPECT_EQ(vip->URL_REVIEW_END, "https://review.example/vip");
  vip->Vip = false;
  // Changing Vip does not move the link by itself in this test; this call chooses it again.
  vip->Check_In_VipData();
  EXPECT_EQ(vip->URL_REVIEW_END, "https://review.example/n");
  EXPECT_EQ(Start(false)->URL_REVIEW_END, "https://review.example/n");
}

TEST_F(VipScene, VersionTextsAndDeviceFacts) {
  engine::Device::SetVersion("2.4.1");
  engine::Device::SetModel("samsung SM-A505");
  engine::Device::SetSystemLanguage("Russian");
  // Device facts and the version code are set before Start, since the component reads them in its
  // first frame.
  engine::Settings::SetOverride("version_code", "412");
  Main_Vip* vip = Start(false);
  EXPECT_FALSE(vip->Bool_TestMode);
  EXPECT_EQ(vip->Version_by_Device, "2.4.1");
  EXPECT_EQ(vip->Bundle_Version_by_Device, "412");
  EXPECT_EQ(vip->PlatForm_by_Device, "Unknown");
  EXPECT_EQ(vip->PackageName_by_Device, Main_Vip::kDefaultPackageName);
  EXPECT_FALSE(vip->Ornix_Version_by_Device.empty());
  // Compared with the parser's result for the component's own text, so the check holds on whatever
  // system runs the test.
  EXPECT_EQ(vip->Now_Api, Main_Vip::ApiLevelOf(vip->Check_Api_String()));
  EXPECT_EQ(vip->Get_String_Model(), "sams");
  EXPECT_TRUE(vip->Bool_Model_Samsung());
  EXPECT_TRUE(vip->Check_Ru());
  EXPECT_TRUE(vip->Bool_Check_Lobby_Ads_Request());
  vip->Check_Device();
  EXPECT_EQ(vip->String_Full, "samsung SM-A505");
  // This name is the first three characters, unlike the four of Get_String_Model. A model of just
  // three, "Pix" below, comes back whole.
  EXPECT_EQ(vip->String_Device_Name, "sam");

  // Not a number, so the bundle version must fall back to the default code once SetUI_Start reads
  // the settings again.
  engine::Settings::SetOverride("version_code", "many");
  engine::Device::SetModel("Pix");
  engine::Device::SetSystemLanguage("English");
  vip->SetUI_Start();
  EXPECT_EQ(vip->Bundle_Version_by_Device, std::to_string(Main_Vip::kDefaultVersionCode));
  EXPECT_FALSE(vip->Bool_Model_Samsung());
  EXPECT_FALSE(vip->Check_Ru());
  vip->Check_Device();
  EXPECT_EQ(vip->String_Device_Name, "Pix");
  // Removes the version_code override, which Device::ResetOverrides in TearDown is not asked to
  // do.
  engine::Settings::ClearOverrides();
}

TEST_F(VipScene, EditionTogglesShowAndHideTheirObjects) {
  for (bool edition : {false, true}) {
    Start(edition);
    engine::GameObject* onlyVip = engine::GameObject::Create("OnlyVip");
    engine::GameObject* onlyUsual = engine::GameObject::Create("OnlyUsual");
    // Each object begins in the state opposite to the expected one (onlyUsual is created active),
    // so in the VIP round both components have to act. The nullptr in the first list must be
    // skipped.
    onlyVip->SetActive(!edition);
    engine::GameObject::Create("A")->AddComponent<Vip_Active>()->Deactive_Ob = {onlyVip, nullptr};
    engine::GameObject::Create("D")->AddComponent<Vip_DeActive>()->Deactive_Ob = {onlyUsual};
    Step();
    EXPECT_EQ(onlyVip->activeSelf(), edition) << edition;
    EXPECT_EQ(onlyUsual->activeSelf(), !edition) << edition;
  }
}

}  // namespace
