/*
 * Sends each log line to stderr, an optional file and the registered sinks. Log and LogError both
 * end in Emit, which builds and writes the text under one mutex, then calls the sinks after
 * releasing it. The settings live in a single LogState guarded by that mutex. KeepEarlyLines has
 * to come before the lines that OpenLogFile should write out first.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool echo = true;
  std::function<double()> time;
  std::map<int, Debug::Sink> sinks;
  int next_id = 1;
  bool keepEarly = false;
  std::vector<std::string> early;
};

LogState& State() {
  // Built at first use, so code that logs during static initialisation finds it ready.
  static LogState state;
  return state;
}

void Emit(LogLevel level, std::string_view line) {
  LogState& s = State();
  std::map<int, Debug::Sink> sinks;
  std::string text;
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    char prefix[48] = {0};
    // The time source runs with the mutex held, so it must not call Debug itself. A time of 12.5
    // gives "[   12.500] ".
    if (s.time) std::snprintf(prefix, sizeof prefix, "[%9.3f] ", s.time());
    text.reserve(line.size() + 56);
    text += prefix;
    if (level == LogLevel::Error) text += "ERROR ";
    text.append(line.data(), line.size());
    if (s.echo) {
      std::fwrite(text.data(), 1, text.size(), stderr);
      std::fputc('\n', stderr);
    }
    if (s.file) {
      std::fwrite(text.data(), 1, text.size(), s.file);
      std::fputc('\n', s.file);
      std::fflush(s.file);
    } else if (s.keepEarly && s.early.size() < 10000) {
      // Kept with its prefix, so the file later shows when the line was logged; past 10000 lines,
      // further ones never reach the file.
      s.early.push_back(text);
    }
    sinks = s.sinks;  // a sink may remove itself while it runs
  }
  // Sinks get the line without the time or ERROR prefix, as the level comes separately. The mutex
  // is not recursive and is free by now, so a sink can call Debug.
  std::string plain(line);
  for (auto& [id, sink] : sinks) sink(level, plain);
}

}  // namespace

void Debug::Log(std::string_view line) { Emit(LogLevel::Info, line); }
void Debug::LogError(std::string_view line) { Emit(LogLevel::Error, line); }

void Debug::OpenLogFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = std::fopen(path.c_str(), "ab");
  if (s.file)
    for (const std::string& line : s.early) {
      std::fwrite(line.data(), 1, line.size(), s.file);
      std::fputc('\n', s.file);
    }
  if (s.file) std::fflush(s.file);
  // Runs even when the open failed: the kept lines are dropped and no more are gathered.
  s.early.clear();
  s.keepEarly = false;
}

void Debug::KeepEarlyLines() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.keepEarly = true;
  s.early.clear();
}

void Debug::DropEarlyLines() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.keepEarly = false;
  s.early.clear();
}

void Debug::CloseLogFile() {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  if (s.file) std::fclose(s.file);
  s.file = nullptr;
}

void Debug::SetEchoToStderr(bool on) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.echo = on;
}

void Debug::SetTimeSource(std::function<double()> source) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.time = std::move(source);
}

int Debug::AddSink(Sink sink) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  int id = s.next_id++;
  s.sinks.emplace(id, std::move(sink));
  return id;
}

void Debug::RemoveSink(int id) {
  LogState& s = State();
  std::lock_guard<std::mutex> lock(s.mutex);
  s.sinks.erase(id);
}

LogCapture::LogCapture() {
  // The lambda holds this, so the object must stay where it is and remove the sink when it dies.
  id_ = Debug::AddSink([this](LogLevel level, const std::string& line) {
    lines_.push_back(line);
    if (level == LogLevel::Error) errors_.push_back(line);
  });
}

LogCapture::~LogCapture() { Debug::RemoveSink(id_); }

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::ContainsError(std::string_view text) const {
  for (const auto& l : errors_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

void LogCapture::Clear() {
  lines_.clear();
  errors_.clear();
}

}  // namespace engine
