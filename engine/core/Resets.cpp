#include "engine/core/Resets.h"

#include <utility>

namespace engine {
namespace {

struct Entry {
  std::string name;
  Resets::Fn reset;
};

// Built on first use, so registrations from other files' static initialisers find it.
std::vector<Entry>& Registry() {
  static auto* entries = new std::vector<Entry>;
  return *entries;
}

}  // namespace

void Resets::Register(std::string_view name, Fn reset) {
  for (Entry& e : Registry())
    if (e.name == name) {
      e.reset = reset;
      return;
    }
  Registry().push_back({std::string(name), reset});
}

void Resets::RunAll() {
  // Copied: a reset may register another module.
  const std::vector<Entry> entries = Registry();
  for (const Entry& e : entries)
    if (e.reset) e.reset();
}

std::vector<std::string> Resets::Names() {
  std::vector<std::string> names;
  for (const Entry& e : Registry()) names.push_back(e.name);
  return names;
}

}  // namespace engine
