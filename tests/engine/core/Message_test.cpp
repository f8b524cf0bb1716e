/*
 * Checks delivery of messages by name: which components hear one, how the argument is fitted to
 * the handler, and what is logged when that fails. Each receiver class offers a table from names
 * to member functions, and its handlers write to the shared Events log, so a case can compare both
 * who answered and in what order. SendMessage covers one object and BroadcastMessage its subtree
 * too; both return whether a handler ran.
 */
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"

using namespace engine;
using coretest::CoreTest;
using coretest::Events;

namespace {

class MessageTest : public CoreTest {};

class Star : public Component {
 public:
  void SetStar(int n) { Events().push_back(name() + ".SetStar " + std::to_string(n)); }
  void SetSpeed(float f) { Events().push_back(name() + ".SetSpeed " + std::to_string(f)); }
  void SetOn(bool b) { Events().push_back(name() + (b ? ".On" : ".Off")); }
  void SetText(const std::string& s) { Events().push_back(name() + ".Text " + s); }
  void SetList(std::vector<int> v) { Events().push_back(name() + ".List " + std::to_string(v.size())); }
  void Ping() { Events().push_back(name() + ".Ping"); }
  // Taking MessageArg itself means no conversion, so the handler sees the argument in the form it
  // was sent.
  void Raw(const MessageArg& a) { Events().push_back(name() + ".Raw " + DescribeMessageArg(a)); }
  // The table is built on the first call and then shared by every Star. Its names are what senders
  // use, and the parameter type of each handler decides which arguments it accepts.
  const MessageTable& Messages() const override {
    static const MessageTable t{{"SetStar", &Star::SetStar}, {"SetSpeed", &Star::SetSpeed},
                                {"SetOn", &Star::SetOn},     {"SetText", &Star::SetText},
                                {"SetList", &Star::SetList}, {"Ping", &Star::Ping},
                                {"Raw", &Star::Raw}};
    return t;
  }
};

// Destroys itself and a sibling receiver when it hears "Boom".
class Bomb : public Component {
 public:
  void Boom() {
    Events().push_back(name() + ".Boom");
    // Destroy only marks the object until the frame ends, so the handler can still read its own
    // victim member on the next line.
    Destroy(gameObject());
    if (victim) Destroy(victim);
  }
  const MessageTable& Messages() const override {
    static const MessageTable t{{"Boom", &Bomb::Boom}};
    return t;
  }
  GameObject* victim = nullptr;
};

}  // namespace

TEST_F(MessageTest, ArgumentsConvertToTheHandlerOrAreRefused) {
  GameObject* go = GameObject::Create("S");
  go->AddComponent<Star>();
  struct Case {
    const char* message;
    MessageArg arg;
    bool ran;
    const char* event;  // nullptr: nothing delivered
  } cases[] = {
      {"SetStar", 3, true, "S.SetStar 3"},
      {"SetSpeed", 2, true, "S.SetSpeed 2.000000"},  // int widens to float
      {"SetSpeed", 1.5f, true, "S.SetSpeed 1.500000"},
      {"SetOn", 1, true, "S.On"},
      {"SetOn", 0, true, "S.Off"},
      {"SetText", std::string("hi"), true, "S.Text hi"},
      {"SetList", std::vector<int>{1, 2, 3}, true, "S.List 3"},
      {"Ping", 7, true, "S.Ping"},  // a handler without a parameter ignores the argument
      {"Raw", 2.5f, true, "S.Raw float 2.5"},
      {"SetStar", 1.5f, false, nullptr},  // no narrowing
      {"SetStar", MessageArg{}, false, nullptr},
      {"SetText", 4, false, nullptr},
  };
  for (const Case& c : cases) {
    Events().clear();
    // A fresh capture for each row, so an error logged for one refused argument cannot be counted
    // against the next row.
    LogCapture cap;
    EXPECT_EQ(go->SendMessage(c.message, c.arg), c.ran) << c.message;
    if (c.event) {
      EXPECT_EQ(Events(), (std::vector<std::string>{c.event})) << c.message;
      EXPECT_TRUE(cap.Errors().empty()) << c.message;
    } else {
      EXPECT_TRUE(Events().empty()) << c.message;
      // A refused argument is an error even though no receiver was required. Sending 1.5f to
      // SetStar must log "SendMessage SetStar: argument float 1.5".
      EXPECT_TRUE(cap.ContainsError("SendMessage " + std::string(c.message) + ": argument " +
                                    DescribeMessageArg(c.arg)))
          << c.message;
    }
  }
}

TEST_F(MessageTest, EveryComponentWithAHandlerHearsIt) {
  GameObject* go = GameObject::Create("S");
  go->AddComponent<Star>();
  go->AddComponent<Bomb>();  // no SetStar
  go->AddComponent<Star>();
  // Both Stars answer, in the order they were added. The Bomb between them has no such handler and
  // neither stops the delivery nor causes an error.
  EXPECT_TRUE(go->SendMessage("SetStar", 2));
  EXPECT_EQ(Events(), (std::vector<std::string>{"S.SetStar 2", "S.SetStar 2"}));
}

TEST_F(MessageTest, MissingReceiverIsLoggedOnlyWhenRequired) {
  GameObject* go = GameObject::Create("Cell_3");
  go->AddComponent<Bomb>();
  {
    // Without RequireReceiver a message nobody handles just returns false. The inner block ends
    // this capture before the second one starts.
    LogCapture cap;
    EXPECT_FALSE(go->SendMessage("SetStar", 1));
    EXPECT_FALSE(go->BroadcastMessage("SetStar", 1));
    EXPECT_TRUE(cap.Lines().empty());
  }
  LogCapture cap;
  EXPECT_FALSE(go->SendMessage("SetStar", 1, SendOptions::RequireReceiver));
  EXPECT_TRUE(cap.ContainsError("SendMessage SetStar has no receiver"));
  EXPECT_TRUE(cap.ContainsError("Cell_3"));
}

TEST_F(MessageTest, InactiveObjectsHearNothing) {
  GameObject* go = GameObject::Create("S");
  go->AddComponent<Star>();
  go->SetActive(false);
  // An inactive object refuses the message as a whole, before its handlers matter; a component's
  // own enabled flag is not looked at.
  EXPECT_FALSE(go->SendMessage("SetStar", 1));
  EXPECT_TRUE(Events().empty());
  go->SetActive(true);
  go->GetComponent<Star>()->SetEnabled(false);
  EXPECT_TRUE(go->SendMessage("SetStar", 1)) << "a disabled component still answers";
}

TEST_F(MessageTest, BroadcastWalksActiveDescendantsInHierarchyOrder) {
  GameObject* root = GameObject::Create("R");
  GameObject* a = GameObject::Create("A", root);
  GameObject* a1 = GameObject::Create("A1", a);
  GameObject* b = GameObject::Create("B", root);
  GameObject* hidden = GameObject::Create("H", root);
  GameObject* hiddenKid = GameObject::Create("HK", hidden);
  // Components are added in an order unlike the tree's, so the log can only match if the walk
  // follows the hierarchy: R, then A with its child A1, then B. HK is not switched off itself but
  // is inactive through H, so it stays silent too.
  for (GameObject* go : {root, b, a1, a, hidden, hiddenKid}) go->AddComponent<Star>();
  hidden->SetActive(false);
  EXPECT_TRUE(root->BroadcastMessage("SetStar", 5));
  EXPECT_EQ(Events(), (std::vector<std::string>{"R.SetStar 5", "A.SetStar 5", "A1.SetStar 5",
                                                "B.SetStar 5"}));
  Events().clear();
  EXPECT_FALSE(hidden->BroadcastMessage("SetStar", 5));
  EXPECT_TRUE(Events().empty());
}

TEST_F(MessageTest, ReceiverDestroyingItselfAndOthersDuringBroadcastIsSafe) {
  GameObject* root = GameObject::Create("R");
  GameObject* first = GameObject::Create("First", root);
  GameObject* second = GameObject::Create("Second", root);
  GameObject* third = GameObject::Create("Third", root);
  first->AddComponent<Bomb>()->victim = third;
  second->AddComponent<Bomb>();
  third->AddComponent<Bomb>();
  // First destroys itself and Third while the walk is under way. The walk must still go on to
  // Second, and must check Third again when its turn comes instead of relying on what was active
  // at the start.
  EXPECT_TRUE(root->BroadcastMessage("Boom"));
  EXPECT_EQ(Events(), (std::vector<std::string>{"First.Boom", "Second.Boom"}))
      << "a receiver destroyed by an earlier one is skipped";
  coretest::StepFrames(1);
  // All three children destroyed themselves or were destroyed, and only the flush takes them off
  // the root.
  EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(MessageTest, ComponentShorthandForwardsToItsObject) {
  GameObject* go = GameObject::Create("S");
  auto* bomb = go->AddComponent<Bomb>();
  go->AddComponent<Star>();
  // The Bomb has no SetStar handler; the Star beside it answers, which shows the call goes to the
  // whole object.
  bomb->SendMessage("SetStar", 9);
  EXPECT_EQ(Events(), (std::vector<std::string>{"S.SetStar 9"}));
}

// The same texts appear in the errors for refused arguments. A string is quoted, and an array
// gives only its length.
TEST(MessageArgTest, Descriptions) {
  EXPECT_EQ(DescribeMessageArg({}), "none");
  EXPECT_EQ(DescribeMessageArg(4), "int 4");
  EXPECT_EQ(DescribeMessageArg(0.25f), "float 0.25");
  EXPECT_EQ(DescribeMessageArg(std::string("x")), "string \"x\"");
  EXPECT_EQ(DescribeMessageArg(std::vector<int>{1, 2}), "int array of 2");
}
