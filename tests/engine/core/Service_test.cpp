// Run-wide services: the do-nothing default, the newest installation answering, and the
// RAII removal that keeps a failed test or a destroyed component from leaving a dangling
// implementation behind.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Service.h"

namespace {

class ICounter {
 public:
  virtual ~ICounter() = default;
  virtual int Value() const { return 0; }  // nothing installed
};

struct Fixed final : ICounter {
  explicit Fixed(int v) : v(v) {}
  int Value() const override { return v; }
  int v;
};

// A component that is the counter while it lives, as a higher layer's would be.
class CounterComponent : public engine::Component, public ICounter {
 public:
  int Value() const override { return 7; }
  void Awake() override { installed_ = engine::Service<ICounter>::Install(*this); }
  void OnDestroy() override { installed_.Remove(); }

 private:
  engine::Service<ICounter>::Installation installed_;
};

class ISpeaker {
 public:
  virtual ~ISpeaker() = default;
  virtual const char* Say() const = 0;
};
struct Silent final : ISpeaker {
  const char* Say() const override { return "..."; }
};

}  // namespace

template <>
struct engine::NullService<ISpeaker> {
  using type = Silent;
};

namespace {

TEST(ServiceTest, DefaultNewestWinsAndEachInstallationRemovesOnlyItself) {
  using S = engine::Service<ICounter>;
  ASSERT_FALSE(S::Installed());
  EXPECT_EQ(S::Get().Value(), 0);

  Fixed a(1), b(2);
  {
    auto ia = S::Install(a);
    EXPECT_EQ(S::Get().Value(), 1);
    {
      auto ib = S::Install(b);
      EXPECT_EQ(S::Get().Value(), 2);
      EXPECT_TRUE(S::IsInstalled(b));
    }
    EXPECT_EQ(S::Get().Value(), 1) << "the one before answers again";

    auto again = S::Install(b);
    ia.Remove();  // an older one going leaves the newest in place
    EXPECT_EQ(S::Get().Value(), 2);
    ia.Remove();  // twice is harmless
    engine::Service<ICounter>::Installation moved = std::move(again);
    EXPECT_FALSE(again.active());
    EXPECT_EQ(S::Get().Value(), 2) << "moving keeps it installed";
  }
  EXPECT_FALSE(S::Installed());
  EXPECT_EQ(S::Get().Value(), 0);
}

TEST(ServiceTest, AnInterfaceCanNameItsOwnStandIn) {
  EXPECT_STREQ(engine::Service<ISpeaker>::Get().Say(), "...");
}

TEST(ServiceTest, AnAssertionThatStopsATestStillRemovesTheInstallation) {
  Fixed local(5);
  auto body = [&] {
    auto installed = engine::Service<ICounter>::Install(local);
    ASSERT_EQ(engine::Service<ICounter>::Get().Value(), 5);
    return;  // as a failed ASSERT would
  };
  body();
  EXPECT_FALSE(engine::Service<ICounter>::Installed());
}

TEST(ServiceTest, AComponentIsTheServiceFromAwakeUntilItIsDestroyed) {
  engine::Engine::Init();
  engine::GameObject* go = engine::GameObject::Create("Counter");
  go->AddComponent<CounterComponent>();
  EXPECT_EQ(engine::Service<ICounter>::Get().Value(), 7);
  engine::Destroy(go);
  engine::Engine::Step(0.0f);
  EXPECT_EQ(engine::Service<ICounter>::Get().Value(), 0);

  // Cleared with the world too.
  engine::GameObject::Create("Counter")->AddComponent<CounterComponent>();
  EXPECT_EQ(engine::Service<ICounter>::Get().Value(), 7);
  engine::Engine::Init();
  EXPECT_FALSE(engine::Service<ICounter>::Installed());
}

}  // namespace
