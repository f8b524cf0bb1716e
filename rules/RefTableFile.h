#pragma once
// The 14 data tables in the engine's CSV format (engine/core/CsvFile.h), the integer id first.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/CsvFile.h"

// One row as handed to a row handler (the engine's CSV row: fields, source, line).
using RefTableRow = engine::CsvRow;

// Row handler bound per table.
using AddDictionary = std::function<void(const RefTableRow&)>;

class MADUtils {
 public:
  // engine::CsvFile::Parse: rows after the header to handler, bad lines logged with file and
  // line, a header that does not begin with expectedHeader refusing the table.
  static int CSVLoad(std::string_view text, const AddDictionary& handler,
                     std::string_view source = "table", std::string_view expectedHeader = {});
};

// One column of a row class: its header name and the member it fills.
template <class Row>
struct RefColumn {
  const char* name;
  std::variant<int Row::*, float Row::*, std::uint8_t Row::*, std::string Row::*> member;
};

class RefTableFile {
 public:
  // Number parsing shared by every table: surrounding blanks allowed, the whole rest must be
  // the number, floats with a point whatever the locale and finite (no nan, no inf).
  static bool ParseInt(std::string_view text, int& out);
  static bool ParseReal(std::string_view text, float& out);
  static bool ParseByte(std::string_view text, std::uint8_t& out);

  // Shortest text that reads back to the same float.
  static std::string FormatReal(float value);

  // Whole file into `out`; false (nothing logged, why in error) when it cannot be read, is
  // not a regular file (a FIFO or device is never opened for reading) or is too large.
  static bool ReadFile(const std::string& path, std::string& out, std::string* error = nullptr);
  static constexpr std::size_t kMaxTableBytes = engine::CsvFile::kMaxBytes;

  // The columns of a row class in file order (after the id).
  template <class Row>
  static std::span<const RefColumn<Row>> Columns();

  // Fills `out` and `id` from `row`. A short row or a bad number logs file, line and column
  // and returns false; fields after the last column are ignored.
  template <class Row>
  static bool ParseRow(const RefTableRow& row, int& id, Row& out);

  // The text of one row (id first) and of a header line, for writing tables.
  template <class Row>
  static std::string FormatRow(int id, const Row& row);
  template <class Row>
  static std::string HeaderLine();
};

struct RefWeapon;
struct RefSkin;
struct RefShield;
struct RefHelmet;
struct RefWing;
struct RefCraft;
struct RefSkill;
struct RefFastquest;
struct RefStage;
struct RefStage_M1;
struct RefStage_M2;
struct RefStage_M3;
struct RefLanguage;
struct RefName;

// ParseRow, FormatRow and HeaderLine are instantiated for these rows in RefTableFile.cpp.
#define KORV_REF_TABLE_ROW(Row) \
  template <>                   \
  std::span<const RefColumn<Row>> RefTableFile::Columns<Row>();
KORV_REF_TABLE_ROW(RefWeapon)
KORV_REF_TABLE_ROW(RefSkin)
KORV_REF_TABLE_ROW(RefShield)
KORV_REF_TABLE_ROW(RefHelmet)
KORV_REF_TABLE_ROW(RefWing)
KORV_REF_TABLE_ROW(RefCraft)
KORV_REF_TABLE_ROW(RefSkill)
KORV_REF_TABLE_ROW(RefFastquest)
KORV_REF_TABLE_ROW(RefStage)
KORV_REF_TABLE_ROW(RefStage_M1)
KORV_REF_TABLE_ROW(RefStage_M2)
KORV_REF_TABLE_ROW(RefStage_M3)
KORV_REF_TABLE_ROW(RefLanguage)
KORV_REF_TABLE_ROW(RefName)
#undef KORV_REF_TABLE_ROW
