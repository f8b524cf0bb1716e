#pragma once

// The stored JSON text of the save record: one compact object, one member per
// field in declaration order.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/GameData.h"

// Writes every field. Floats and doubles use the shortest text that reads back
// the same value (at the field's own precision); NaN and infinities become
// null; a long that a double cannot hold exactly becomes a string of digits.
// Bytes of a string that are not valid UTF-8 are written as U+FFFD, so the
// text always reads back.
std::string GameDataToJson(const GameData& d);

// Far beyond the longest array (1000; tests store longer ones) and the whole record (a few hundred kilobytes): past
// these a stored text is hostile, and reading it whole would stall every load and save.
inline constexpr std::size_t kMaxStoredArrayLength = 16384;
inline constexpr std::size_t kMaxRecordJsonBytes = 8u << 20;

struct GameDataReadResult {
  bool ok = false;
  std::string error;  // names the member and the problem when !ok
  std::string cut;    // members whose arrays were longer than kMaxStoredArrayLength, cut to it
};

// Reads a stored text into out, which starts as a constructed record: members
// found by name are set, unknown members are skipped, missing ones keep their
// constructor values. Arrays shorter than their constructor length are padded
// with default elements; longer ones keep their length up to kMaxStoredArrayLength and are
// cut there (named in cut). A text over kMaxRecordJsonBytes is refused. A null array keeps the
// constructor array. On failure out is left as a constructed record and the
// caller decides what to log and keep. Never throws.
GameDataReadResult GameDataFromJson(std::string_view json, GameData& out);
