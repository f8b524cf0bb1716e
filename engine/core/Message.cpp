/*
 * Turns a message's argument into the parameter type a bound handler takes, and describes
 * arguments as text. MessageArgTo writes out and returns true when the variant holds an accepted
 * type. Otherwise out is left untouched and the binding's call returns false without reaching the
 * member.
 */
#include "engine/core/Message.h"

#include <charconv>

namespace engine {

bool MessageArgTo(const MessageArg& a, int& out) {
  if (const int* v = std::get_if<int>(&a)) {
    out = *v;
    return true;
  }
  return false;
}

bool MessageArgTo(const MessageArg& a, float& out) {
  if (const float* v = std::get_if<float>(&a)) {
    out = *v;
    return true;
  }
  // Above 2^24 an int may round here: 16777217 arrives as 16777216.
  if (const int* v = std::get_if<int>(&a)) {
    out = static_cast<float>(*v);
    return true;
  }
  return false;
}

// MessageArg has no bool alternative, so flags travel as int: 0 is false, 2 or -1 true.
bool MessageArgTo(const MessageArg& a, bool& out) {
  if (const int* v = std::get_if<int>(&a)) {
    out = *v != 0;
    return true;
  }
  return false;
}

bool MessageArgTo(const MessageArg& a, std::string& out) {
  if (const std::string* v = std::get_if<std::string>(&a)) {
    out = *v;
    return true;
  }
  return false;
}

bool MessageArgTo(const MessageArg& a, std::vector<int>& out) {
  if (const auto* v = std::get_if<std::vector<int>>(&a)) {
    out = *v;
    return true;
  }
  return false;
}

std::string DescribeMessageArg(const MessageArg& a) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "none"; }
    std::string operator()(int v) const { return "int " + std::to_string(v); }
    std::string operator()(float v) const {
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, v);
      // to_chars adds no terminator, so r.ptr marks the end.
      return "float " + std::string(buf, r.ptr);
    }
    std::string operator()(const std::string& v) const { return "string \"" + v + "\""; }
    std::string operator()(const std::vector<int>& v) const {
      return "int array of " + std::to_string(v.size());
    }
  };
  return std::visit(Visitor{}, a);
}

}  // namespace engine
