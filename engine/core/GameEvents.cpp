/*
 * Passes each event line to the registered sinks, directly on the caller's thread and with no lock
 * around the shared sink map. GameEventCapture is a sink that stores lines for as long as it
 * lives.
 */
#include "engine/core/GameEvents.h"

#include <map>

namespace engine {
namespace {

struct EventState {
  std::map<int, GameEvents::Sink> sinks;
  int nextId = 1;
};

EventState& State() {
  static EventState state;
  return state;
}

}  // namespace

bool GameEvents::Listened() { return !State().sinks.empty(); }

void GameEvents::Emit(std::string_view line) {
  EventState& s = State();
  if (s.sinks.empty()) return;
  const std::map<int, Sink> sinks = s.sinks;  // a sink may remove itself while it runs
  const std::string text(line);
  // Sinks run in order of id, which is the order they were added.
  for (const auto& [id, sink] : sinks) sink(text);
}

int GameEvents::AddSink(Sink sink) {
  EventState& s = State();
  const int id = s.nextId++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void GameEvents::RemoveSink(int id) { State().sinks.erase(id); }

GameEventCapture::GameEventCapture() {
  id_ = GameEvents::AddSink([this](const std::string& line) { lines_.push_back(line); });
}

GameEventCapture::~GameEventCapture() { GameEvents::RemoveSink(id_); }

std::vector<std::string> GameEventCapture::Starting(std::string_view prefix) const {
  std::vector<std::string> out;
  // Plain prefix match: "wave 1" also takes "wave 10 of stage 1", and an empty prefix takes every
  // line.
  for (const std::string& l : lines_)
    if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
  return out;
}

}  // namespace engine
