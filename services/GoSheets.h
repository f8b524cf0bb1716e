#pragma once
// GoSheets: downloads the remote sheet's tab-separated export once and hands out single
// cells from the kept copy.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GoSheets : public engine::Component {
 public:
  using Callback = std::function<void(const std::string& url, int column, int row, const std::string& value)>;
  static constexpr std::size_t kMaxBytes = 1u << 20;
  static constexpr long kTimeoutMs = 5000;

  std::string cachedURL;
  std::string cachedSheet;
  bool ERROR_BOOL = false;

  // Calls back once with the cell, or never when it cannot be had.
  void GetCell(const std::string& url, int column, int row, Callback callback);
  engine::Routine GetSheet(std::string url, int column, int row, Callback callback);
  void ClearCache();

  // The cell at column and row (from 1) of text, walked as the sheet's reader always has;
  // none for a missing line or too few cells.
  static std::optional<std::string> Cell(std::string_view text, int column, int row);
  // How many downloads this component started (tests: the export is fetched once).
  int Downloads() const { return downloads_; }

 private:
  bool downloading_ = false;
  int downloads_ = 0;
};
