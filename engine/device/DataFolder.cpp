/*
 * Picks the data folder by trying an environment override, then places relative to the running
 * executable, then the source tree, and returns the first that applies.
 */
#include "engine/device/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {

std::string FindDataFolder() {
  namespace fs = std::filesystem;
  // An empty value counts as unset; any other is returned without the holdsData check.
  if (const char* env = std::getenv("KORV_TABLES"); env && *env) return env;
  auto holdsData = [](const fs::path& dir) {
    // With an error code, a missing folder reads as false instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(dir / "Weapon.csv", ec) && fs::is_regular_file(dir / "sprites.csv", ec);
  };
  std::error_code ec;
  // Where this link cannot be read, the executable-relative places are skipped.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path bin = exe.parent_path();
    // For a program in /a/b/c/bin the first candidate is /a/data; weakly_canonical folds the ".."
    // parts away.
    for (const fs::path& candidate : {bin / ".." / ".." / ".." / "data", bin / ".." / "share" / "korvalune" / "data"})
      if (holdsData(candidate)) return fs::weakly_canonical(candidate, ec).string();
  }
  // The source tree this file was compiled from (engine/device/ -> data/).
  return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "data").string();
}

}  // namespace engine
