#pragma once
// The game's one comma-separated file format (the data tables, the sprite and sound list): a
// header line, then one row per LF-separated line, fields split at every comma (no quoting).
// A CR is stripped and logged with its line (a Windows editor's line ends); an empty line
// (a final LF makes one) is logged and skipped.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One row as handed to a row handler: its fields, and where it came from for error lines.
struct CsvRow {
  std::span<const std::string_view> fields;
  std::string_view source;  // file or table name
  int line = 0;             // 1-based line number in the file

  std::size_t size() const { return fields.size(); }
  std::string_view operator[](std::size_t i) const { return fields[i]; }
  // "source:line", the prefix of every error line about the row.
  std::string where() const;
};

using CsvRowHandler = std::function<void(const CsvRow&)>;

class CsvFile {
 public:
  // Calls handler once per row after the header, in file order. With expectedHeader given, a
  // header whose columns do not begin with it is logged and nothing is handed on (the rows
  // would land in the wrong fields). Returns the number of rows handed on.
  static int Parse(std::string_view text, const CsvRowHandler& handler, std::string_view source,
                   std::string_view expectedHeader = {});

  // Whole file into out; false (nothing logged, why in error) when it cannot be read, is not
  // a regular file (a FIFO or device is never opened for reading) or is over kMaxBytes.
  static bool Read(const std::string& path, std::string& out, std::string* error = nullptr);
  static constexpr std::size_t kMaxBytes = 16u << 20;

  // Read, then Parse with the file's name as source; a file that cannot be read is logged
  // and gives -1.
  static int Load(const std::string& path, const CsvRowHandler& handler, std::string_view expectedHeader = {});
};

}  // namespace engine
