#include "core/GameDataJson.h"

#include <simdjson.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>
#include <unordered_map>

namespace {

// ---------------------------------------------------------------- writing

// Appends into one buffer through a raw cursor; the record has ~21,000 array
// elements, so per-element std::string appends would dominate a save.
class JsonOut {
 public:
  explicit JsonOut(std::size_t capacity) { buf_.resize(capacity); }

  char* Need(std::size_t n) {
    if (pos_ + n > buf_.size()) buf_.resize(std::max(buf_.size() * 2, pos_ + n));
    return buf_.data() + pos_;
  }
  void Commit(char* end) { pos_ = static_cast<std::size_t>(end - buf_.data()); }
  void Put(char c) { *Need(1) = c; ++pos_; }
  void Put(std::string_view s) {
    std::memcpy(Need(s.size()), s.data(), s.size());
    pos_ += s.size();
  }
  std::size_t Pos() const { return pos_; }
  std::string_view Since(std::size_t from) const { return {buf_.data() + from, pos_ - from}; }
  void Truncate(std::size_t to) { pos_ = to; }
  // Replaces the byte at the start (the first member's leading comma).
  void SetFirst(char c) { buf_[0] = c; }
  std::string Take() {
    buf_.resize(pos_);
    return std::move(buf_);
  }

 private:
  std::string buf_;
  std::size_t pos_ = 0;
};

void WriteValue(JsonOut& out, std::int32_t v) {
  char* p = out.Need(16);
  out.Commit(std::to_chars(p, p + 16, v).ptr);
}

// Exact when converting to double and back gives the same value; 2^63 itself
// is not an int64, so it is tested before converting back.
bool DoubleHoldsExactly(std::int64_t v) {
  const double d = static_cast<double>(v);
  return d < 9223372036854775808.0 && static_cast<std::int64_t>(d) == v;
}

void WriteValue(JsonOut& out, std::int64_t v) {
  char* p = out.Need(24);
  if (DoubleHoldsExactly(v)) {
    out.Commit(std::to_chars(p, p + 24, v).ptr);
  } else {
    *p++ = '"';
    p = std::to_chars(p, p + 22, v).ptr;
    *p++ = '"';
    out.Commit(p);
  }
}

template <typename F>
void WriteReal(JsonOut& out, F v) {
  if (!std::isfinite(v)) {
    out.Put("null");
    return;
  }
  char* p = out.Need(40);
  if (v == 0 && std::signbit(v)) {
    // "-0" would read back as the integer 0 and lose the sign.
    std::memcpy(p, "-0.0", 4);
    out.Commit(p + 4);
    return;
  }
  // Large values in fixed notation print every digit of the binary value,
  // which a reader takes for an integer too big to hold; keep them in
  // exponent form.
  const bool big = std::fabs(v) >= F(1e16);
  out.Commit(big ? std::to_chars(p, p + 40, v, std::chars_format::scientific).ptr
                 : std::to_chars(p, p + 40, v).ptr);
}

// The reader parses every number as a double and rounds it to float. For a
// very few floats that double rounding misses the value the shortest float
// text stands for (7.038531e-26 is one), so the text is checked and the exact
// double form written instead.
void WriteValue(JsonOut& out, float v) {
  const std::size_t start = out.Pos();
  WriteReal(out, v);
  if (!std::isfinite(v) || v == 0) return;
  const std::string_view text = out.Since(start);
  double back = 0;
  std::from_chars(text.data(), text.data() + text.size(), back);
  if (static_cast<float>(back) != v) {
    out.Truncate(start);
    WriteReal(out, static_cast<double>(v));
  }
}
void WriteValue(JsonOut& out, double v) { WriteReal(out, v); }
void WriteValue(JsonOut& out, bool v) { out.Put(v ? std::string_view("true") : std::string_view("false")); }

// Length of the valid UTF-8 sequence starting at s[i], or 0 when the bytes
// there are not one (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t Utf8SequenceLength(const unsigned char* s, std::size_t i, std::size_t n) {
  const unsigned char c = s[i];
  auto cont = [&](std::size_t k) { return i + k < n && (s[i + k] & 0xC0) == 0x80; };
  if (c >= 0xC2 && c <= 0xDF) return cont(1) ? 2 : 0;
  if (c >= 0xE0 && c <= 0xEF) {
    if (!cont(1) || !cont(2)) return 0;
    if (c == 0xE0 && s[i + 1] < 0xA0) return 0;
    if (c == 0xED && s[i + 1] >= 0xA0) return 0;
    return 3;
  }
  if (c >= 0xF0 && c <= 0xF4) {
    if (!cont(1) || !cont(2) || !cont(3)) return 0;
    if (c == 0xF0 && s[i + 1] < 0x90) return 0;
    if (c == 0xF4 && s[i + 1] >= 0x90) return 0;
    return 4;
  }
  return 0;
}

void WriteString(JsonOut& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  const auto* b = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t n = s.size();
  // Worst case: every byte becomes a six-byte escape.
  char* p = out.Need(n * 6 + 2);
  *p++ = '"';
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = b[i];
    if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
      *p++ = static_cast<char>(c);
      ++i;
    } else if (c == '"' || c == '\\') {
      *p++ = '\\';
      *p++ = static_cast<char>(c);
      ++i;
    } else if (c < 0x20) {
      switch (c) {
        case '\n': *p++ = '\\'; *p++ = 'n'; break;
        case '\r': *p++ = '\\'; *p++ = 'r'; break;
        case '\t': *p++ = '\\'; *p++ = 't'; break;
        default:
          std::memcpy(p, "\\u00", 4);
          p[4] = kHex[c >> 4];
          p[5] = kHex[c & 0xF];
          p += 6;
      }
      ++i;
    } else if (const std::size_t len = Utf8SequenceLength(b, i, n)) {
      std::memcpy(p, b + i, len);
      p += len;
      i += len;
    } else {
      // The reader rejects invalid UTF-8 outright, which would cost the whole
      // record; a replacement character costs one letter.
      std::memcpy(p, "\xEF\xBF\xBD", 3);
      p += 3;
      ++i;
    }
  }
  *p++ = '"';
  out.Commit(p);
}

void WriteValue(JsonOut& out, const std::optional<std::string>& v) {
  if (v) {
    WriteString(out, *v);
  } else {
    out.Put("null");
  }
}

template <typename T>
void WriteValue(JsonOut& out, const std::vector<T>& v) {
  if (v.empty()) {
    out.Put("[]");
    return;
  }
  out.Put('[');
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (i != 0) out.Put(',');
    WriteValue(out, static_cast<const T&>(v[i]));
  }
  out.Put(']');
}

void WriteValue(JsonOut& out, const std::vector<bool>& v) {
  out.Put('[');
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i]) {
      out.Put("true,");
    } else {
      out.Put("false,");
    }
  }
  // Overwrite the last comma, or keep the '[' of an empty array.
  if (v.empty()) {
    out.Put(']');
  } else {
    char* p = out.Need(0);
    p[-1] = ']';
  }
}

// The text of the last record written, to size the next buffer in one go.
std::atomic<std::size_t> g_sizeHint{128 * 1024};

// ---------------------------------------------------------------- reading

using simdjson::dom::element;
using simdjson::dom::element_type;

// Each reader returns nullptr on success or the problem as a short phrase.
const char* ReadScalar(element e, std::int32_t& out) {
  switch (e.type()) {
    case element_type::INT64: {
      const std::int64_t v = e.get_int64().value_unsafe();
      if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        return "integer out of int32 range";
      }
      out = static_cast<std::int32_t>(v);
      return nullptr;
    }
    case element_type::UINT64:
      return "integer out of int32 range";
    default:
      return "expected an integer";
  }
}

const char* ReadScalar(element e, std::int64_t& out) {
  switch (e.type()) {
    case element_type::INT64:
      out = e.get_int64().value_unsafe();
      return nullptr;
    case element_type::UINT64:
      return "integer out of int64 range";
    case element_type::STRING: {
      const std::string_view s = e.get_string().value_unsafe();
      const bool digits = !s.empty() && (s[0] == '-' ? s.size() > 1 : true) &&
                          s.find_first_not_of("0123456789", s[0] == '-' ? 1 : 0) == std::string_view::npos;
      if (!digits) return "expected an integer or a string of decimal digits";
      const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
      if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return "integer out of int64 range";
      return nullptr;
    }
    default:
      return "expected an integer or a string of decimal digits";
  }
}

// Any JSON number; null stands for a value that was not finite.
const char* ReadNumber(element e, double& out) {
  switch (e.type()) {
    case element_type::DOUBLE:
      out = e.get_double().value_unsafe();
      return nullptr;
    case element_type::INT64:
      out = static_cast<double>(e.get_int64().value_unsafe());
      return nullptr;
    case element_type::UINT64:
      out = static_cast<double>(e.get_uint64().value_unsafe());
      return nullptr;
    case element_type::NULL_VALUE:
      out = std::numeric_limits<double>::quiet_NaN();
      return nullptr;
    default:
      return "expected a number or null";
  }
}

const char* ReadScalar(element e, double& out) { return ReadNumber(e, out); }

const char* ReadScalar(element e, float& out) {
  double d = 0;
  if (const char* problem = ReadNumber(e, d)) return problem;
  if (std::isnan(d)) {
    out = std::numeric_limits<float>::quiet_NaN();
    return nullptr;
  }
  // Values just above FLT_MAX still round to it; beyond half a step past it
  // the conversion has no float to give.
  constexpr double kFloatLimit = 0x1.ffffffp127;
  if (std::fabs(d) >= kFloatLimit) return "number out of float range";
  out = std::fabs(d) > std::numeric_limits<float>::max() ? std::copysign(std::numeric_limits<float>::max(), d)
                                                         : static_cast<float>(d);
  return nullptr;
}

const char* ReadScalar(element e, bool& out) {
  if (e.type() != element_type::BOOL) return "expected true or false";
  out = e.get_bool().value_unsafe();
  return nullptr;
}

const char* ReadScalar(element e, std::optional<std::string>& out) {
  switch (e.type()) {
    case element_type::STRING:
      out.emplace(e.get_string().value_unsafe());
      return nullptr;
    case element_type::NULL_VALUE:
      out.reset();
      return nullptr;
    default:
      return "expected a string or null";
  }
}

constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);

template <typename T>
const char* ReadField(element e, T& field, std::size_t /*length*/, std::size_t& /*badIndex*/, bool& /*cut*/) {
  return ReadScalar(e, field);
}

template <typename T>
const char* ReadField(element e, std::vector<T>& field, std::size_t length, std::size_t& badIndex, bool& cut) {
  if (e.type() == element_type::NULL_VALUE) return nullptr;  // keeps the constructor array
  simdjson::dom::array a;
  if (e.get_array().get(a) != simdjson::SUCCESS) return "expected an array";
  field.clear();
  const std::size_t keep = std::min<std::size_t>(a.size(), kMaxStoredArrayLength);
  cut = a.size() > keep;
  field.reserve(std::max<std::size_t>(keep, length));
  std::size_t i = 0;
  for (element item : a) {
    if (i == keep) break;
    T v{};
    if (const char* problem = ReadScalar(item, v)) {
      badIndex = i;
      return problem;
    }
    field.push_back(std::move(v));
    ++i;
  }
  // Code all over the game indexes up to the constructor length, so a short
  // stored array is filled out rather than left to go out of range.
  if (field.size() < length) field.resize(length);
  return nullptr;
}

using FieldReader = const char* (*)(GameData&, element, std::size_t& badIndex, bool& cut);

struct FieldEntry {
  std::string_view name;
  FieldReader read;
};

constexpr FieldEntry kFieldEntries[] = {
#define KORV_GAMEDATA_READER_(kind, name, length)                                \
  {#name, [](GameData& d, element e, std::size_t& bad, bool& cut) -> const char* { \
     return ReadField(e, d.name, length, bad, cut);                                 \
   }},
    KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_READER_)
#undef KORV_GAMEDATA_READER_
};
static_assert(std::size(kFieldEntries) == GameData::kFieldCount);

const std::unordered_map<std::string_view, FieldReader>& FieldReaders() {
  static const std::unordered_map<std::string_view, FieldReader> map = [] {
    std::unordered_map<std::string_view, FieldReader> m;
    m.reserve(std::size(kFieldEntries) * 2);
    for (const FieldEntry& f : kFieldEntries) m.emplace(f.name, f.read);
    return m;
  }();
  return map;
}

GameDataReadResult Fail(GameData& out, std::string error) {
  out = GameData();
  return GameDataReadResult{false, std::move(error), {}};
}

GameDataReadResult ReadRecord(simdjson::dom::parser& parser, std::string_view json, GameData& out) {
  element root;
  if (const auto err = parser.parse(json.data(), json.size(), true).get(root); err != simdjson::SUCCESS) {
    return Fail(out, std::string("not valid JSON: ") + simdjson::error_message(err));
  }
  simdjson::dom::object object;
  if (root.get_object().get(object) != simdjson::SUCCESS) return Fail(out, "the text is not a JSON object");

  const auto& readers = FieldReaders();
  std::string cutMembers;
  for (const auto field : object) {
    const auto it = readers.find(field.key);
    if (it == readers.end()) continue;
    std::size_t badIndex = kNoIndex;
    bool cut = false;
    const char* problem = it->second(out, field.value, badIndex, cut);
    if (cut) {
      if (!cutMembers.empty()) cutMembers += ", ";
      cutMembers.append(field.key);
    }
    if (problem) {
      std::string error = "member \"";
      error.append(field.key);
      error += '"';
      if (badIndex != kNoIndex) {
        error += " element ";
        error += std::to_string(badIndex);
      }
      error += ": ";
      error += problem;
      return Fail(out, std::move(error));
    }
  }
  return GameDataReadResult{true, {}, std::move(cutMembers)};
}

}  // namespace

std::string GameDataToJson(const GameData& d) {
  const std::size_t hint = g_sizeHint.load(std::memory_order_relaxed);
  JsonOut out(hint + hint / 4);
  // Every member is written with a leading comma; the first one becomes '{'.
#define KORV_GAMEDATA_WRITE_(kind, name, length) \
  out.Put(",\"" #name "\":");                    \
  WriteValue(out, d.name);
  KORV_GAMEDATA_FIELDS(KORV_GAMEDATA_WRITE_)
#undef KORV_GAMEDATA_WRITE_
  out.SetFirst('{');
  out.Put('}');
  std::string text = out.Take();
  g_sizeHint.store(text.size(), std::memory_order_relaxed);
  return text;
}

GameDataReadResult GameDataFromJson(std::string_view json, GameData& out) {
  out = GameData();
  if (json.size() > kMaxRecordJsonBytes)
    return Fail(out, "the text is " + std::to_string(json.size()) + " bytes, more than the " +
                         std::to_string(kMaxRecordJsonBytes) + " a record may take");
  // One parser per thread keeps its buffers from one load to the next; a
  // text far larger than any record gets a parser of its own that is freed
  // afterwards.
  constexpr std::size_t kKeptParserBytes = 4 * 1024 * 1024;
  thread_local simdjson::dom::parser shared;
  try {
    if (json.size() > kKeptParserBytes) {
      simdjson::dom::parser large;
      return ReadRecord(large, json, out);
    }
    return ReadRecord(shared, json, out);
  } catch (const std::exception& e) {
    return Fail(out, std::string("reading failed: ") + e.what());
  } catch (...) {
    return Fail(out, "reading failed");
  }
}
