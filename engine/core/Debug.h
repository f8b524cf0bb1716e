#pragma once
// Developer log: info and error lines (UTF-8) to stderr and, once opened, a log file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

class Debug {
 public:
  static void Log(std::string_view line);
  static void LogError(std::string_view line);

  // The log file lives in the player's data folder; lines before it opens go to stderr only.
  static void OpenLogFile(const std::string& path);
  static void CloseLogFile();
  // Lines logged from now until OpenLogFile are kept and written first into the file it
  // opens, so a log file can be opened late (once it is sure to be this run's) and still
  // hold everything; DropEarlyLines forgets them when no file will be opened.
  static void KeepEarlyLines();
  static void DropEarlyLines();

  // Silences stderr (tests keep their output short); the file and sinks still get every line.
  static void SetEchoToStderr(bool on);

  // Prefix every line with this time in seconds (the headless runner passes game time).
  static void SetTimeSource(std::function<double()> source);

  // Extra receivers of every line (the on-screen log, tests). Returns an id for RemoveSink.
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Collects every log line while alive; tests use it to assert on what was logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Lines() const { return lines_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  bool Contains(std::string_view text) const;
  bool ContainsError(std::string_view text) const;
  void Clear();

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace engine
