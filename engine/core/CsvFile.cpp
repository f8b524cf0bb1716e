/*
 * Turns comma-separated text into rows handed to a callback, logging problems by source and line.
 * Load reads the file through Read, takes the part of the path after the last slash as the source,
 * and passes both to Parse. Parse walks the text once and hands each row over as views, so the
 * text has to stay alive until it returns. A failed read gives -1, while a refused header gives 0,
 * the same as a table with no rows.
 */
#include "engine/core/CsvFile.h"

#include <algorithm>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/RegularFile.h"

namespace engine {
namespace {

constexpr int kCrLinesLogged = 3;

// A line without its CRs (a Windows editor's line ends, or a stray one inside a field).
std::string_view StripCRs(std::string_view line, std::string& buffer) {
  // The returned view points into buffer, so it holds only until the next call with the same
  // buffer.
  buffer.assign(line);
  std::erase(buffer, '\r');
  return buffer;
}

// The header's columns begin with the expected ones (a file may carry more columns).
bool HeaderMatches(std::string_view header, std::string_view expected) {
  // The character after the match must be a comma: expected "name,kind" accepts "name,kind,use"
  // but refuses "name,kinds".
  if (header.size() < expected.size() || header.substr(0, expected.size()) != expected) return false;
  return header.size() == expected.size() || header[expected.size()] == ',';
}

}  // namespace

std::string CsvRow::where() const { return std::string(source) + ":" + std::to_string(line); }

int CsvFile::Parse(std::string_view text, const CsvRowHandler& handler, std::string_view source,
                   std::string_view expectedHeader) {
  int rows = 0;
  int crLines = 0;
  std::string stripped;
  std::vector<std::string_view> fields;
  std::size_t pos = 0;
  int lineNo = 0;
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++lineNo;
    pos = end + 1;
    if (line.find('\r') != std::string_view::npos) {
      line = StripCRs(line, stripped);
      if (++crLines <= kCrLinesLogged)
        Debug::LogError(std::string(source) + ":" + std::to_string(lineNo) + ": CR stripped");
    }
    if (lineNo == 1) {
      if (!expectedHeader.empty() && !HeaderMatches(line, expectedHeader)) {
        Debug::LogError(std::string(source) + ":1: the header \"" + std::string(line.substr(0, 200)) +
                        "\" does not begin with the columns \"" + std::string(expectedHeader) +
                        "\"; the table is not loaded");
        return 0;
      }
      continue;
    }
    if (line.empty()) {
      Debug::LogError(std::string(source) + ":" + std::to_string(lineNo) + ": empty line skipped");
      continue;
    }
    fields.clear();
    std::size_t f = 0;
    while (true) {
      const std::size_t comma = line.find(',', f);
      if (comma == std::string_view::npos) {
        fields.push_back(line.substr(f));
        break;
      }
      fields.push_back(line.substr(f, comma - f));
      f = comma + 1;
    }
    // The fields point into text or stripped, and the vector is reused for the next row, so a
    // handler must copy what it keeps.
    if (handler) handler(CsvRow{fields, source, lineNo});
    ++rows;
  }
  if (crLines > kCrLinesLogged)
    Debug::LogError(std::string(source) + ": CR stripped on " + std::to_string(crLines) + " lines in all");
  return rows;
}

bool CsvFile::Read(const std::string& path, std::string& out, std::string* error) {
  FileRead file = ReadRegularFile(path, kMaxBytes);
  if (!file.ok()) {
    if (error) *error = file.error;
    return false;
  }
  out = std::move(file.text);
  return true;
}

int CsvFile::Load(const std::string& path, const CsvRowHandler& handler, std::string_view expectedHeader) {
  std::string text, error;
  if (!Read(path, text, &error)) {
    Debug::LogError(error);
    return -1;
  }
  const std::size_t slash = path.find_last_of('/');
  return Parse(text, handler, slash == std::string::npos ? path : std::string_view(path).substr(slash + 1),
               expectedHeader);
}

}  // namespace engine
