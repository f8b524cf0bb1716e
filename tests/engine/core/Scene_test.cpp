/*
 * Loads scenes built by registered lambdas and compares the lifecycle log of Recorder components
 * with the exact order expected. A load asked for between frames with LoadSceneNow happens at
 * once; one asked for with LoadScene, or with either call during a frame, waits until that frame
 * ends. The old scene's objects are then released, except persistent ones, and the new builder
 * runs. Tests clear Events() after the set-up to look at a single frame. The last ones cover
 * lookup by path or tag and templates made by name.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Events;
using coretest::Recorder;
using coretest::StepFrames;
using Ev = std::vector<std::string>;

namespace {

class SceneTest : public CoreTest {};

// Asks for a scene load from its Update, then keeps logging.
class Loader : public Recorder {
 public:
  // Logs before asking, so "L.Update" comes ahead of anything the request might cause. The asked
  // flag limits it to one request, whichever of the two calls is used.
  void Update() override {
    Recorder::Update();
    if (!asked) {
      asked = true;
      if (now)
        SceneManager::LoadSceneNow(target);
      else
        SceneManager::LoadScene(target);
    }
  }
  std::string target;
  bool now = false;
  bool asked = false;
};

// Checks in Start that every component of its load has already woken.
class CountsAwakes : public Recorder {
 public:
  // Static, so the counts outlive a test and have to be reset before the scene is loaded.
  static inline int awakes = 0;
  // -1 means that no Start has run yet; the first Start records the count and later ones leave it
  // alone.
  static inline int seenAtStart = -1;
  void Awake() override { ++awakes; Recorder::Awake(); }
  void Start() override {
    if (seenAtStart < 0) seenAtStart = awakes;
    Recorder::Start();
  }
};

}  // namespace

TEST_F(SceneTest, LoadIsDeferredToTheEndOfTheFrame) {
  SceneManager::Register("Old", [] {
    auto* l = GameObject::Create("L")->AddComponent<Loader>();
    // Setting the target after AddComponent is early enough: Awake has already run, but Update
    // waits for the next frame.
    l->target = "New";
  });
  SceneManager::Register("New", [] { GameObject::Create("N")->AddComponent<Recorder>(); });
  std::vector<std::string> loaded;
  SceneManager::SetLoadListener([&](const std::string& n) { loaded.push_back(n); });

  // No frame is running, so the scene is active as soon as the call returns. Its wake-up entries
  // are cleared below.
  SceneManager::LoadSceneNow("Old");
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Old");
  Events().clear();
  // The request comes in the middle of Update, yet LateUpdate of the old scene still runs.
  // Teardown follows, then the new builder, whose object gets its Start only in the next frame.
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"L.Start", "L.Update", "L.LateUpdate", "L.OnDisable", "L.OnDestroy",
                          "N.Awake", "N.OnEnable"}))
      << "the old scene finishes its frame; the new one wakes during the load";
  EXPECT_EQ(SceneManager::ActiveSceneName(), "New");
  EXPECT_FALSE(SceneManager::LoadPending());
  EXPECT_EQ(loaded, (std::vector<std::string>{"Old", "New"}));
  Events().clear();
  StepFrames(1);
  EXPECT_EQ(Events(), (Ev{"N.Start", "N.Update", "N.LateUpdate"}));
}

// Two requests in one frame: the later one is the frame's load, and the earlier scene is
// never built.
TEST_F(SceneTest, TheLastLoadAskedForInAFrameIsTheOneMade) {
  int builtFirst = 0, builtSecond = 0;
  SceneManager::Register("First", [&] { ++builtFirst; });
  SceneManager::Register("Second", [&] { ++builtSecond; GameObject::Create("S")->AddComponent<Recorder>(); });
  std::vector<std::string> loaded;
  SceneManager::SetLoadListener([&](const std::string& n) { loaded.push_back(n); });
  SceneManager::LoadScene("First");
  SceneManager::LoadScene("Second");
  EXPECT_EQ(SceneManager::PendingSceneName(), "Second");
  // Two steps are needed: the load happens at the end of the first frame, and S starts and updates
  // in the second.
  StepFrames(2);
  EXPECT_EQ(builtFirst, 0);
  EXPECT_EQ(builtSecond, 1);
  EXPECT_EQ(loaded, (std::vector<std::string>{"Second"}));
  EXPECT_EQ(Events(), (Ev{"S.Awake", "S.OnEnable", "S.Start", "S.Update", "S.LateUpdate"}));
}

TEST_F(SceneTest, LoadSceneNowDuringAFrameWaitsForItsEnd) {
  SceneManager::Register("Old", [] {
    auto* l = GameObject::Create("L")->AddComponent<Loader>();
    l->target = "New";
    // Makes Loader call LoadSceneNow from inside Update, where it has to behave like LoadScene.
    l->now = true;
  });
  SceneManager::Register("New", [] { GameObject::Create("N"); });
  SceneManager::LoadSceneNow("Old");
  Events().clear();
  StepFrames(1);
  // The new scene has no Recorder, so the log holds the old scene's last frame and teardown alone.
  EXPECT_EQ(Events(), (Ev{"L.Start", "L.Update", "L.LateUpdate", "L.OnDisable", "L.OnDestroy"}));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "New");
}

TEST_F(SceneTest, StartsFollowEveryAwakeOfTheLoad) {
  CountsAwakes::awakes = 0;
  CountsAwakes::seenAtStart = -1;
  SceneManager::Register("Many", [] {
    for (const char* n : {"A", "B", "C"}) GameObject::Create(n)->AddComponent<CountsAwakes>();
  });
  SceneManager::LoadSceneNow("Many");
  StepFrames(1);
  // Were Start run straight after its own Awake, the first one would see 1. Seeing 3 proves that
  // all three had woken.
  EXPECT_EQ(CountsAwakes::seenAtStart, 3);
  // Awake and OnEnable come in pairs as each component is added. The later phases go through all
  // objects in creation order before the next phase begins.
  EXPECT_EQ(Events(), (Ev{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                          "C.OnEnable", "A.Start", "B.Start", "C.Start", "A.Update", "B.Update",
                          "C.Update", "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"}));
}

TEST_F(SceneTest, PersistentRootsSurviveAndOthersAreReleased) {
  SceneManager::Register("One", [] {
    GameObject* keep = GameObject::Create("Main_DontDes");
    DontDestroyOnLoad(keep);
    GameObject::Create("Kid", keep)->AddComponent<Recorder>();
    GameObject* marked = GameObject::Create("MarkedChild", GameObject::Create("Holder"));
    DontDestroyOnLoad(marked);  // marks its root
    GameObject::Create("Loose")->AddComponent<Recorder>();
  });
  SceneManager::Register("Two", [] { GameObject::Create("Fresh"); });
  SceneManager::LoadSceneNow("One");
  // Holds the very object from the first scene, so the check after the load cannot be met by a new
  // one of the same name.
  Ref<GameObject> kid(Find("Main_DontDes/Kid"));
  ASSERT_TRUE(kid);
  SceneManager::LoadScene("Two");
  EXPECT_TRUE(SceneManager::LoadPending());
  EXPECT_EQ(SceneManager::PendingSceneName(), "Two");
  Events().clear();
  StepFrames(1);
  EXPECT_TRUE(kid);
  EXPECT_NE(Find("Holder/MarkedChild"), nullptr);
  EXPECT_EQ(Find("Loose"), nullptr);
  std::vector<std::string> names;
  for (GameObject* go : AllGameObjects()) names.push_back(go->name());
  // Survivors keep their places ahead of the new scene's object. Holder precedes MarkedChild
  // because it is created as an argument of the call that makes the child.
  EXPECT_EQ(names, (std::vector<std::string>{"Main_DontDes", "Kid", "Holder", "MarkedChild", "Fresh"}))
      << "creation order";
  // Kid gets no OnDisable or OnDestroy and is not woken a second time; only Loose is torn down.
  EXPECT_EQ(Events(), (Ev{"Kid.Start", "Loose.Start", "Kid.Update", "Loose.Update",
                          "Kid.LateUpdate", "Loose.LateUpdate", "Loose.OnDisable",
                          "Loose.OnDestroy"}));
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
  SceneManager::Register("Here", [] { GameObject::Create("X"); });
  SceneManager::LoadSceneNow("Here");
  LogCapture cap;
  for (const char* bad : {"", "Nowhere"}) {
    SceneManager::LoadScene(bad);
    SceneManager::LoadSceneNow(bad);
  }
  EXPECT_FALSE(SceneManager::LoadPending());
  StepFrames(1);
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Here");
  EXPECT_NE(Find("X"), nullptr);
  EXPECT_TRUE(cap.ContainsError("LoadScene: unknown scene 'Nowhere'"));
  // Two bad names through two calls each make four errors.
  EXPECT_EQ(cap.Errors().size(), 4u);
  EXPECT_TRUE(SceneManager::Exists("Here"));
}

TEST_F(SceneTest, FindWalksPathsAndSkipsInactive) {
  GameObject* root = GameObject::Create("UI Root");
  GameObject* panel = GameObject::Create("Panel", root);
  GameObject* play = GameObject::Create("BTN_PLAY", panel);
  // Same name and tag as play but created later and at the root, so the queries show both the
  // creation order and the effect of a path.
  GameObject* twin = GameObject::Create("BTN_PLAY");
  play->SetTag("Button");
  twin->SetTag("Button");
  struct Case {
    const char* query;
    // A leading slash ties the path to a root object. Without it the first segment may match at
    // any depth, as "Panel/BTN_PLAY" does.
    GameObject* expected;
  } cases[] = {
      {"UI Root/Panel/BTN_PLAY", play},
      {"/UI Root/Panel", panel},
      {"/Panel", nullptr},  // not a root
      {"BTN_PLAY", play},   // first in creation order
      {"Panel/BTN_PLAY", play},
      {"UI Root/Nope", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.query), c.expected) << c.query;
  EXPECT_EQ(FindWithTag("Button"), play);
  EXPECT_EQ(FindGameObjectsWithTag("Button"), (std::vector<GameObject*>{play, twin}));
  // Hides play through its parent, without touching play's own flag, so searches by bare name or
  // tag now fall to twin.
  panel->SetActive(false);
  EXPECT_EQ(Find("UI Root/Panel/BTN_PLAY"), nullptr);
  EXPECT_EQ(Find("BTN_PLAY"), twin);
  EXPECT_EQ(FindWithTag("Button"), twin);
  // Walking down from a Transform ignores the active state, unlike the global Find.
  EXPECT_EQ(root->transform().Find("Panel/BTN_PLAY"), &play->transform()) << "includes inactive";
}

TEST_F(SceneTest, TemplatesAreMadeByName) {
  RegisterTemplate("Popup", [](GameObject* parent) {
    GameObject* go = GameObject::Create("Popup", parent);
    go->AddComponent<Recorder>();
    return go;
  });
  EXPECT_TRUE(HasTemplate("Popup"));
  GameObject* parent = GameObject::Create("Root");
  // The parent is handed on to the registered function, which places the object itself.
  GameObject* made = Instantiate("Popup", parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->transform().parent(), &parent->transform());
  EXPECT_EQ(Events(), (Ev{"Popup.Awake", "Popup.OnEnable"})) << "awake before Instantiate returns";
  LogCapture cap;
  // An unknown template gives null, and the error names it.
  EXPECT_EQ(Instantiate("Missing"), nullptr);
  EXPECT_TRUE(cap.ContainsError("Missing"));
}
