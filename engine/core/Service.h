#pragma once
// A run-wide service seen through an interface of the layer that uses it. The layer above
// installs its implementation (a component on Awake or OnEnable) and the returned
// Installation takes it out again when it goes (OnDestroy, OnDisable, or simply by being a
// member of the component). The newest installed wins; when it goes, the one before it (if
// still installed) answers again, and with none left Get() answers with a do-nothing
// default, so a caller never checks for null and never holds a pointer that outlives its
// owner.
//
//   class ICountdowns { public: virtual ~ICountdowns() = default; virtual void Save() {} };
//   engine::Service<ICountdowns>::Get().Save();          // the lower layer calls
//   installed_ = engine::Service<ICountdowns>::Install(*this);  // the higher layer's Awake
//
// The default is a plain I (so I's methods need do-nothing bodies), or NullService<I>::type
// where an interface names its own stand-in. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class I>
struct NullService {
  using type = I;
};

template <class I>
class Service {
 public:
  // Removes its implementation when destroyed or reassigned. Move-only.
  class Installation {
   public:
    Installation() = default;
    Installation(Installation&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    Installation& operator=(Installation&& o) noexcept {
      if (this != &o) {
        Remove();
        id_ = std::exchange(o.id_, 0);
      }
      return *this;
    }
    Installation(const Installation&) = delete;
    Installation& operator=(const Installation&) = delete;
    ~Installation() { Remove(); }

    bool active() const { return id_ != 0; }
    void Remove() {
      if (id_ == 0) return;
      auto& s = Stack();
      for (auto it = s.begin(); it != s.end(); ++it)
        if (it->id == id_) {
          s.erase(it);
          break;
        }
      id_ = 0;
    }

   private:
    friend class Service;
    explicit Installation(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
  };

  [[nodiscard]] static Installation Install(I& impl) {
    static std::uint64_t next = 0;
    Stack().push_back({++next, &impl});
    return Installation(Stack().back().id);
  }

  static I& Get() { return Stack().empty() ? Default() : *Stack().back().impl; }
  static bool Installed() { return !Stack().empty(); }
  // impl is the one Get() answers with.
  static bool IsInstalled(const I& impl) { return !Stack().empty() && Stack().back().impl == &impl; }

  static I& Default() {
    static typename NullService<I>::type fallback;
    return fallback;
  }

 private:
  struct Slot {
    std::uint64_t id = 0;
    I* impl = nullptr;
  };
  // Never freed, so an Installation destroyed during exit still finds it.
  static std::vector<Slot>& Stack() {
    static auto* stack = new std::vector<Slot>;
    return *stack;
  }
};

}  // namespace engine
