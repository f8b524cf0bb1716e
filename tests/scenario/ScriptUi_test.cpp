// The runner's UI lines against the real game: clicks and taps reaching a button's bound
// handler, drags, the back key, held buttons, the tree dump and the UI expectations; and the
// start-up chain as the window shows it (splash fade, loading bar, scene names).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loading.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "core/SceneNames.h"
#include "scenes/UiBuild.h"
#include "tests/scenario/ScenarioSession.h"

namespace {

// Counts what the test scene's button and the input give it.
class ProbeReceiver : public engine::Component {
 public:
  // Awake sets this when the scene is built, so a test gets at the probe without searching for it.
  // It is unset until the probe scene has been loaded once.
  static inline engine::Ref<ProbeReceiver> instance;
  int plays = 0;
  // A call through BTN_STAGE would append the 3 bound to that button, so an empty list shows that
  // no touch or click got through the cover.
  std::vector<int> stages;
  // Counts of frames, not of presses: Update adds 1 for each frame in which the query holds. One
  // press kept down for 30 frames adds 30 to heldFrames.
  int backDowns = 0, backFrames = 0, heldFrames = 0;

  void Awake() override { instance = this; }
  void Update() override {
    backDowns += engine::Input::GetKeyDown(engine::KeyCode::Escape);
    backFrames += engine::Input::GetKey(engine::KeyCode::Escape);
    heldFrames += engine::Input::GetButton("BTN_ATTACK");
  }
  void toplay() { ++plays; }
  void gostage(int n) { stages.push_back(n); }
  // The buttons name their handler by text, so the keys here must match the strings
  // BuildProbeScene hands to MakeButton.
  const engine::MessageTable& Messages() const override {
    static const engine::MessageTable t{{"toplay", &ProbeReceiver::toplay},
                                        {"gostage", &ProbeReceiver::gostage}};
    return t;
  }
};

constexpr const char* kProbeScene = "Test_Probe";

// BTN_PLAY at (200,-100) 200x80; BTN_STAGE under a cover that takes its touches; a title.
void BuildProbeScene() {
  engine::GameObject* ui = MakeUIRoot();
  // The receiver comes before the panel's buttons because each MakeButton call takes a pointer to
  // it.
  engine::GameObject* receiver = engine::GameObject::Create("Receiver");
  receiver->AddComponent<ProbeReceiver>();
  engine::GameObject* panel = MakeUINode(ui, "Panel");
  // Positions are centres: 200x80 at (200,-100) spans x 100 to 300 and y -140 to -60. The touch
  // points and the dumped rectangle in the tests follow from these numbers, so change them
  // together.
  MakeButton(panel, "BTN_PLAY", 200.0f, 80.0f, {200.0f, -100.0f}, receiver, "toplay");
  MakeButton(panel, "BTN_STAGE", 200.0f, 80.0f, {-300.0f, 0.0f}, receiver, "gostage", 3);
  // Spans x -450 to -150 and y -100 to 100, which encloses all of BTN_STAGE (x -400 to -200, y -40
  // to 40). No point of that button is left open to a touch.
  engine::UISprite* cover = MakeSprite(panel, "Cover", "UI", "cover", 300.0f, 200.0f, {-300.0f, 0.0f},
                                       engine::Color(0, 0, 0, 0.5f), 10);
  cover->receivesTouches = true;
  // The colour marks make the raw text differ from what is displayed, which the dump and "expect
  // text" cases rely on. It is a bare label, used as the target that takes no touches.
  MakeLabel(panel, "Title", "[ff0000]Hello[-] there", 32.0f, {0.0f, 300.0f});
}

class ScriptUiTest : public scenario::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Registering only makes the name loadable. Each test that needs the probe loads it itself;
    // the others work on the game's own scenes.
    engine::SceneManager::Register(kProbeScene, BuildProbeScene);
  }
  // Dereferences the reference unchecked, so call it only after the probe scene has been loaded.
  ProbeReceiver& Probe() { return *ProbeReceiver::instance.get(); }
};

TEST_F(ScriptUiTest, ClickByPathAndTapAtTheCentreRunTheSameBoundHandler) {
  ASSERT_EQ(Run(std::string("load ") + kProbeScene + "\n"), 0);
  ASSERT_TRUE(ProbeReceiver::instance);
  const engine::UIWidget* play =
      engine::UI::FindByPath("UI Root/Panel/BTN_PLAY")->GetComponent<engine::UIWidget>();
  const engine::Vector2 c = play->uiRect().center();
  EXPECT_EQ(c.x, 200.0f);
  EXPECT_EQ(c.y, -100.0f);

  EXPECT_EQ(Run("click UI Root/Panel/BTN_PLAY\n"), 0);
  EXPECT_EQ(Probe().plays, 1);
  EXPECT_EQ(Run("touch 200 -100\n"), 0);
  EXPECT_EQ(Probe().plays, 2);
  // The tap went in as the window's mouse does, and the UI saw it that way.
  EXPECT_EQ(engine::UICamera::currentScheme(), engine::ControlScheme::Mouse);
  // Five units in from the right edge at 300 and exactly on the top edge, since -100 + 40 = -60. A
  // point on the border therefore counts as a hit.
  EXPECT_EQ(Run("touch 295 -60\n"), 0);  // inside the edge
  EXPECT_EQ(Probe().plays, 3);
  EXPECT_EQ(Run("touch 0 0\n"), 0);  // nothing there
  EXPECT_EQ(Probe().plays, 3);

  // A drag that ends on the button clicks it; one that leaves it first does not.
  EXPECT_EQ(Run("touch down 150 -90\ntouch move 180 -95\ntouch up 250 -100\n"), 0);
  EXPECT_EQ(Probe().plays, 4);
  EXPECT_EQ(Run("touch down 150 -90\ntouch move 500 200\ntouch up 500 200\n"), 0);
  EXPECT_EQ(Probe().plays, 4);
  // The last "touch up" must also release the mouse button, or the next touch would start with it
  // still held.
  EXPECT_FALSE(engine::Input::GetMouseButton(0));
  EXPECT_TRUE(Probe().stages.empty());
}

TEST_F(ScriptUiTest, ClicksAndTouchesThatCannotLandFailTheRun) {
  ASSERT_EQ(Run(std::string("load ") + kProbeScene + "\n"), 0);
  // Each script is paired with a part of the message its failure must contain. The virtual screen
  // is 1280 wide around 0, so x runs from -640 to 640 and 700 lies outside. A click by path still
  // respects covers, as the BTN_STAGE case shows.
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"click UI Root/Panel/BTN_NOPE\n", "nothing has the path UI Root/Panel/BTN_NOPE"},
      {"click UI Root/Panel/BTN_STAGE\n", "covered by UI Root/Panel/Cover"},
      {"click UI Root/Panel\n", "has no widget"},
      {"click UI Root/Panel/Title\n", "takes no touches"},
      {"click\n", "click needs"},
      {"touch 700 0\n", "off the virtual screen"},
      {"touch 10\n", "touch needs X Y"},
      {"touch 1 2 3\n", "touch needs X Y"},
      {"touch move 1 2\n", "no touch is down"},
      {"touch down 1 2\ntouch down 1 2\n", "already down"},
      {"hold BTN_ATTACK\n", "hold needs"},
      {"hold BTN_ATTACK -1\n", "hold needs"},
      {"back now\n", "back takes nothing"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.script), 1) << c.script;
    // Read the failure before the clean-up run below, which can fail itself when no touch is down
    // and would then supply the latest message.
    EXPECT_NE(LastFailure().find(c.message), std::string::npos) << c.script << " -> " << LastFailure();
    Run("touch up 1 2\n");  // lets go of the drag a case may have left down
  }
  // The covered button never heard of it, and nothing else was clicked either.
  EXPECT_TRUE(Probe().stages.empty());
  EXPECT_EQ(Probe().plays, 0);
}

TEST_F(ScriptUiTest, BackIsDownForOneFrameAndHoldLastsItsSeconds) {
  ASSERT_EQ(Run(std::string("load ") + kProbeScene + "\nback\n"), 0);
  EXPECT_EQ(Probe().backDowns, 1);
  EXPECT_EQ(Probe().backFrames, 1);
  EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));

  const double before = session->Time();
  ASSERT_EQ(Run("hold BTN_ATTACK 0.5\n"), 0);
  // 0.5 s at 60 frames a second is 30 frames with the button down.
  EXPECT_EQ(Probe().heldFrames, 30);
  EXPECT_FALSE(engine::Input::GetButton("BTN_ATTACK"));
  // One step longer than the hold: 31 frames pass but only 30 see the button, so the release takes
  // a frame of its own. The tolerance is far below one step, so a frame more or less fails.
  EXPECT_NEAR(session->Time() - before, 0.5 + korv::GameSession::kFixedStep, 1e-4);
  ASSERT_EQ(Run("wait 0.2\n"), 0);
  EXPECT_EQ(Probe().heldFrames, 30);
}

TEST_F(ScriptUiTest, DumpAndExpectationsReadTheVisibleTree) {
  ASSERT_EQ(Run(std::string("load ") + kProbeScene + "\n"), 0);
  // Marks the end of the event list, so that OutputSince returns only what the dump adds.
  const std::size_t from = session->Events().size();
  ASSERT_EQ(Run("dump ui\n"), 0);
  const std::vector<std::string> dump = OutputSince(from);
  auto has = [&](const std::string& line) {
    for (const std::string& l : dump)
      if (l == line) return true;
    return false;
  };
  // The dump prints the corner with the smallest x and y, then the size: 200 - 100 = 100 and -100
  // - 40 = -140.
  EXPECT_TRUE(has("UI Root/Panel/BTN_PLAY [UISprite,UIButton] (100,-140 200x80)"));
  EXPECT_TRUE(has("UI Root/Panel/Cover [UISprite] (-450,-100 300x200)"));
  bool title = false;
  // Only the start and end of the title's line are compared; the rectangle between them is left
  // open. The dump shows the text without its colour marks.
  for (const std::string& l : dump) title |= l.starts_with("UI Root/Panel/Title [UILabel]") && l.ends_with("\"Hello there\"");
  EXPECT_TRUE(title);

  // "expect text" accepts either the raw or the displayed text, but only as a whole: "Hello" alone
  // fails, and the message quotes the raw form. Paths containing a blank work with or without
  // quotes.
  const struct {
    const char* script;
    const char* failure;  // null: passes
  } cases[] = {
      {"expect ui UI Root/Panel/BTN_PLAY\n", nullptr},
      {"expect ui \"UI Root/Panel/Cover\"\n", nullptr},
      {"expect ui UI Root/Panel\n", "expected a visible widget at UI Root/Panel"},
      {"expect ui UI Root/Panel/Nothing\n", "expected a visible widget"},
      {"expect text UI Root/Panel/Title \"Hello there\"\n", nullptr},
      {"expect text UI Root/Panel/Title \"[ff0000]Hello[-] there\"\n", nullptr},
      {"expect text \"UI Root/Panel/Title\" \"Hello there\"\n", nullptr},
      {"expect text UI Root/Panel/Title Hello\n", "it reads \"[ff0000]Hello[-] there\""},
      {"expect text UI Root/Panel/BTN_PLAY x\n", "expected a label at UI Root/Panel/BTN_PLAY"},
      {"expect text UI\n", "expect text needs"},
      {"dump everything\n", "dump what?"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.script), c.failure ? 1 : 0) << c.script;
    if (c.failure) {
      EXPECT_NE(LastFailure().find(c.failure), std::string::npos) << c.script << " -> " << LastFailure();
    }
  }
  // A hidden widget no longer counts.
  engine::UI::FindByPath("UI Root/Panel/Cover")->SetActive(false);
  // The same expectation passed in the table above, so only the SetActive call can make it fail
  // here.
  EXPECT_EQ(Run("expect ui UI Root/Panel/Cover\n"), 1);
}

TEST_F(ScriptUiTest, SplashFadesOutOverTwoAndAHalfSecondsThenTheChainGoesOn) {
  // Nothing is loaded first: the session is still in its opening scene, and the times below count
  // from there.
  engine::GameObject* splashObject = engine::UI::FindByPath("UI Root/Splash");
  ASSERT_NE(splashObject, nullptr);
  auto* splash = splashObject->GetComponent<engine::UISprite>();
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->atlasName, "Splash");
  EXPECT_EQ(splash->spriteName, "splash");
  // 1280x720 centred on the origin, so the splash covers the whole virtual screen.
  const engine::UIRect r = splash->uiRect();
  EXPECT_EQ(r.x, -640.0f);
  EXPECT_EQ(r.y, -360.0f);
  EXPECT_EQ(r.width, 1280.0f);
  EXPECT_EQ(r.height, 720.0f);
  const engine::Color start = splash->color;
  EXPECT_EQ(start.a, 1.0f);
  ASSERT_EQ(Run("expect text UI Root/Splash/Title KORVALUNE\nexpect ui UI Root/Splash/Title\n"), 0);

  const struct {
    double at;  // seconds since the first frame
    // Alpha falls evenly as 1 - t / 2.5: at 1.25 s it is 0.5, and after the first frame it has
    // lost (1/60) / 2.5 = 1/150.
    float alpha;
  } samples[] = {{1.0 / 60.0, 1.0f - 1.0f / 150.0f}, {0.5, 0.8f}, {1.25, 0.5f}, {2.0, 0.2f}, {2.5, 0.0f}};
  for (const auto& s : samples) {
    // Runs only up to the sample's absolute time, so rounding in one step is not carried into the
    // next.
    session->Run(s.at - session->Time());
    // One frame changes alpha by about 0.0067, so the tolerance of 0.008 forgives a slip of one
    // frame but not of two.
    EXPECT_NEAR(splash->color.a, s.alpha, 0.008f) << s.at;
    EXPECT_EQ(splash->color.r, start.r);  // only the alpha fades
    EXPECT_EQ(splash->color.b, start.b);
  }
  session->Step();  // the frame that takes it to clear, whatever the rounding
  EXPECT_EQ(splash->color.a, 0.0f);
  EXPECT_TRUE(session->Logged("페이드아웃 끝."));
  // The title fades with it and nothing of the splash is left to see.
  EXPECT_EQ(Run("expect ui UI Root/Splash/Title\n"), 1);

  ASSERT_TRUE(session->RunUntilScene(scene_names::kConsent, 3.0));
  // The fade ends at about 2.5 s, so these bounds pin a further wait of roughly 1.5 s before the
  // consent scene.
  EXPECT_GE(session->Time(), 3.95);
  EXPECT_LE(session->Time(), 4.1);
  EXPECT_EQ(Run("expect ui UI Root/UI_0_ALL/Title\n"), 0);
}

TEST_F(ScriptUiTest, LoadingBarFollowsTheWaitAndFillsItsForeground) {
  for (std::string_view scene : {scene_names::kLoadingToLobby, scene_names::kLoadingToGame}) {
    ASSERT_EQ(Run("pref MODE 0\npref STAGE 1\nload " + std::string(scene) + "\n"), 0);
    engine::GameObject* barObject = engine::UI::FindByPath("UI Root/Loading/Bar");
    ASSERT_NE(barObject, nullptr) << scene;
    auto* bar = barObject->GetComponent<engine::UIProgressBar>();
    auto* l = engine::UI::FindByPath("UI Root/Loading")->GetComponent<LoadingBase>();
    ASSERT_TRUE(bar && l && bar->foreground) << scene;
    EXPECT_EQ(l->persent_bar.get(), bar);
    ASSERT_EQ(Run("expect text UI Root/Loading/Label Loading...\nexpect ui UI Root/Loading/Bar/Foreground\n"), 0);
    // The waits add up to 0.8 s, and the bar is then expected near 0.8, so a full bar means about
    // one second. Stopping short of that keeps the loading scene, and with it the bar and l
    // pointers, in place.
    for (double wait : {0.25, 0.25, 0.3}) {
      session->Run(wait);
      const float expected = l->streamtime / static_cast<float>(l->Time_Next);
      EXPECT_FLOAT_EQ(bar->value(), expected) << scene;
      EXPECT_FLOAT_EQ(bar->foreground->fillAmount(), expected) << scene;
    }
    EXPECT_NEAR(bar->value(), 0.8f, 0.02f) << scene;
  }
}

TEST_F(ScriptUiTest, EverySceneHasAUIRootWithItsCamera) {
  using namespace scene_names;
  std::vector<std::string_view> scenes = {kMain,  kConsent,      kAd,    kDataUpdate,     kLobby,
                                          kShop,  kWeapon,       kCharacter, kLoadingToGame, kLoadingToLobby,
                                          kMine,  kUpgrade,      kArmor, kSkill,          kCraft,
                                          kSelect, kBook,        kPassive, kLobbyOld,     kBattleBossRaid,
                                          kBattleGolem, kBattleDeathKnight};
  // The normal battle scenes come from their own list; the others are named by hand, so a new
  // scene is covered only once it is added above.
  scenes.insert(scenes.end(), kBattleNormal.begin(), kBattleNormal.end());
  for (std::string_view scene : scenes) {
    // The test runs no frames between loads, so it checks what each scene builds, not what its
    // updates do later.
    engine::SceneManager::LoadSceneNow(scene);
    engine::GameObject* ui = engine::UI::FindByPath("UI Root");
    // A missing root ends the test at once, leaving the later scenes unchecked, because the next
    // two lines need the pointer.
    ASSERT_NE(ui, nullptr) << scene;
    EXPECT_NE(ui->GetComponent<engine::UIRoot>(), nullptr) << scene;
    EXPECT_NE(ui->GetComponent<engine::UICamera>(), nullptr) << scene;
  }
}

}  // namespace

namespace {

// A window gives the script real frames of any length: commands run up to each wait, the
// wait passes over those frames, and a hold ends after its own wait.
TEST_F(ScriptUiTest, InAWindowWaitsPassOverTheFramesItGives) {
  // Here the test hands out the frames itself through Frame, so it can choose lengths other than
  // the fixed step.
  korv::ScriptRun run(*session, std::string("load ") + kProbeScene + "\nhold BTN_ATTACK 0.5\nwait 1\nexpect scene " +
                                    kProbeScene + "\n", /*windowed=*/true);
  run.Frame(0.1f);  // load, then the hold begins
  EXPECT_TRUE(engine::Input::GetButton("BTN_ATTACK"));
  const double start = session->Time();
  // Four frames of 0.1 s make 0.4 s, still short of the hold's 0.5 s; the fifth completes it.
  for (int i = 0; i < 4; ++i) run.Frame(0.1f);
  EXPECT_TRUE(engine::Input::GetButton("BTN_ATTACK"));
  run.Frame(0.1f);  // half a second has passed: released
  EXPECT_FALSE(engine::Input::GetButton("BTN_ATTACK"));
  run.Frame(0.25f);  // the wait of a second begins in this frame's commands
  for (int i = 0; i < 3; ++i) {
    run.Frame(0.25f);
    // The run cannot be done yet, as the scene expectation still has to follow the wait.
    EXPECT_FALSE(run.Done()) << i;
  }
  run.Frame(0.25f);
  run.Frame(0.25f);  // the expectation runs
  EXPECT_TRUE(run.Done());
  EXPECT_EQ(run.result().exitCode, 0) << LastFailure();
  // The hold and the wait need 1.5 s together. The frames given since start add up to 5 x 0.1 + 6
  // x 0.25 = 2.0 s, as a wait is noticed only at frame borders.
  EXPECT_GT(session->Time() - start, 1.5);
}

TEST_F(ScriptUiTest, HelpListsEveryCommandOfTheTableAndAnUnknownOneFails) {
  const std::string help = korv::ScriptHelp();
  for (const korv::ScriptCommand& c : korv::ScriptCommands())
    EXPECT_NE(help.find("  " + std::string(c.name)), std::string::npos) << c.name;
  // A lower bound on the table, without which the loop above would also pass on an empty one.
  EXPECT_GE(korv::ScriptCommands().size(), 14u);
  EXPECT_EQ(Run("fly 3\n"), 1);
  EXPECT_NE(LastFailure().find("unknown command \"fly\""), std::string::npos) << LastFailure();
}

}  // namespace
