#include "services/GoSheets.h"

#include "engine/core/Debug.h"
#include "engine/net/Http.h"

std::optional<std::string> GoSheets::Cell(std::string_view text, int column, int row) {
  if (column < 1 || row < 1) return std::nullopt;
  std::size_t begin = 0;
  for (int r = 1; r < row; ++r) {
    const std::size_t nl = text.find('\n', begin);
    if (nl == std::string_view::npos) return std::nullopt;
    begin = nl + 1;
  }
  const std::size_t nl = text.find('\n', begin);
  const std::string_view line = text.substr(begin, nl == std::string_view::npos ? std::string_view::npos : nl - begin);
  // A cell's end is searched from one past its first character, so an empty cell or a
  // one-character first cell runs on into the next; that is the sheet's known reading.
  std::size_t start = 0, last = 0;
  for (int c = 0; c < column; ++c) {
    start = last + 1;
    if (c > 0 && start > line.size()) return std::nullopt;  // fewer cells than asked for
    const std::size_t tab = start + 1 <= line.size() ? line.find('\t', start + 1) : std::string_view::npos;
    last = tab == std::string_view::npos ? line.size() : tab;
  }
  if (column == 1) start = 0;
  return std::string(line.substr(start, last - start));
}

void GoSheets::GetCell(const std::string& url, int column, int row, Callback callback) {
  StartCoroutine("GetSheet", GetSheet(url, column, row, std::move(callback)));
}

void GoSheets::ClearCache() {
  cachedURL.clear();
  cachedSheet.clear();
}

engine::Routine GoSheets::GetSheet(std::string url, int column, int row, Callback callback) {
  // A download already under way serves this read too.
  while (downloading_) co_await engine::NextFrame();
  if (url != cachedURL) {
    engine::Debug::Log("Downloading Sheet with URL: " + url);
    downloading_ = true;
    ++downloads_;
    engine::HttpOptions options;
    options.timeoutMs = kTimeoutMs;
    options.maxBodyBytes = kMaxBytes;
    engine::HttpRequest request = engine::Http::Get(url, options);
    while (!request.IsDone()) co_await engine::NextFrame();
    downloading_ = false;
    // A refusal or an error page is no sheet: only a good, non-empty reply is kept.
    if (!request.Ok() || request.Body().empty()) {
      if (!request.Ok())
        engine::Debug::Log("GoSheets: the sheet did not come: " +
                           (!request.Error().empty() ? request.Error() : "HTTP " + std::to_string(request.Status())));
      ERROR_BOOL = true;
    } else {
      ERROR_BOOL = false;
      cachedURL = url;
      cachedSheet = request.Body();
    }
  } else {
    co_await engine::NextFrame();
  }
  if (ERROR_BOOL) {
    engine::Debug::Log("NO INTERNET");
    co_return;
  }
  if (std::optional<std::string> cell = Cell(cachedSheet, column, row)) callback(url, column, row, *cell);
}
