#pragma once
// Named messages with at most one argument, and the handler tables components publish.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Component;

using MessageArg = std::variant<std::monostate, int, float, std::string, std::vector<int>>;

enum class SendOptions { DontRequireReceiver, RequireReceiver };

// One entry of a component's handler table: a message name and the member it calls.
// The argument is converted to the member's parameter (int -> float allowed);
// a mismatch is logged and the call skipped.
class MessageBinding {
 public:
  using Call = std::function<bool(Component*, const MessageArg&)>;  // false: argument mismatch

  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)());
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(int));
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(float));
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(bool));
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(std::string));
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(const std::string&));
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(std::vector<int>));
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(const std::vector<int>&));
  template <class T>
  MessageBinding(std::string_view name, void (T::*fn)(const MessageArg&));

  std::string_view name;
  Call call;
};

using MessageTable = std::vector<MessageBinding>;

// Conversions used by the bindings; exposed for tests.
bool MessageArgTo(const MessageArg& a, int& out);
bool MessageArgTo(const MessageArg& a, float& out);
bool MessageArgTo(const MessageArg& a, bool& out);
bool MessageArgTo(const MessageArg& a, std::string& out);
bool MessageArgTo(const MessageArg& a, std::vector<int>& out);
std::string DescribeMessageArg(const MessageArg& a);

// ---- implementation of the binding constructors ----
template <class T>
MessageBinding::MessageBinding(std::string_view n, void (T::*fn)()) : name(n) {
  call = [fn](Component* c, const MessageArg&) { (static_cast<T*>(c)->*fn)(); return true; };
}
#define KORV_MSG_BINDING_ONE(PARAM, VALUE)                                        \
  template <class T>                                                             \
  MessageBinding::MessageBinding(std::string_view n, void (T::*fn)(PARAM)) : name(n) { \
    call = [fn](Component* c, const MessageArg& a) {                             \
      VALUE v{};                                                                 \
      if (!MessageArgTo(a, v)) return false;                                     \
      (static_cast<T*>(c)->*fn)(v);                                              \
      return true;                                                               \
    };                                                                           \
  }
KORV_MSG_BINDING_ONE(int, int)
KORV_MSG_BINDING_ONE(float, float)
KORV_MSG_BINDING_ONE(bool, bool)
KORV_MSG_BINDING_ONE(std::string, std::string)
KORV_MSG_BINDING_ONE(const std::string&, std::string)
KORV_MSG_BINDING_ONE(std::vector<int>, std::vector<int>)
KORV_MSG_BINDING_ONE(const std::vector<int>&, std::vector<int>)
#undef KORV_MSG_BINDING_ONE
template <class T>
MessageBinding::MessageBinding(std::string_view n, void (T::*fn)(const MessageArg&)) : name(n) {
  call = [fn](Component* c, const MessageArg& a) { (static_cast<T*>(c)->*fn)(a); return true; };
}

}  // namespace engine
