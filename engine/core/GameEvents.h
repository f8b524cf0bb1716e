#pragma once
// What happens in the game, one plain line an event ("wave 1 of stage 1: 3 enemies"): headless
// runs print these lines with their game time and tests read them. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameEvents {
 public:
  // Emitters build their line only when somebody listens, so a run nobody watches pays nothing.
  static bool Listened();
  static void Emit(std::string_view line);

  using Sink = std::function<void(const std::string&)>;
  // Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every game event while alive.
class GameEventCapture {
 public:
  GameEventCapture();
  ~GameEventCapture();
  GameEventCapture(const GameEventCapture&) = delete;
  GameEventCapture& operator=(const GameEventCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  // Lines that start with prefix.
  std::vector<std::string> Starting(std::string_view prefix) const;

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace engine
