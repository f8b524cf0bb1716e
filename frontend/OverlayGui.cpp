/*
 * Runs one Dear ImGui context on the window's SDL and OpenGL backends to draw the frame's overlay
 * items and, when switched on, the key list. Open comes first; until it succeeds, ProcessEvent,
 * Draw and Close return at once. Draw runs a whole ImGui frame from the events passed in, and
 * hands a pressed button back to DevOverlay by its text. It also refreshes hot_, which answers
 * WantsPointer until the next Draw.
 */
#include "frontend/OverlayGui.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <filesystem>
#include <string>

#include "engine/ui/DevOverlay.h"
#include "engine/ui/UIRoot.h"

namespace frontend {
namespace {
constexpr const char* kOverlayFont = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf";
}

OverlayGui::~OverlayGui() { Close(); }

// Each failure path undoes just the steps already taken and leaves open_ false, so Close has
// nothing to repeat.
bool OverlayGui::Open(SDL_Window* window, void* glContext) {
  IMGUI_CHECKVERSION();
  window_ = window;
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the overlay is worth a file
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  std::error_code ec;
  // Tested first because ImGui asserts on a font file it cannot load; with no font added it uses
  // its built-in one, which has no Cyrillic.
  if (std::filesystem::exists(kOverlayFont, ec))
    io.Fonts->AddFontFromFileTTF(kOverlayFont, 16.0f, nullptr, io.Fonts->GetGlyphRangesCyrillic());
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext)) {
    ImGui::DestroyContext();
    return false;
  }
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) {
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return false;
  }
  open_ = true;
  return true;
}

// The backends keep their data in the ImGui context, so they go before it. The renderer deletes GL
// objects here, so the GL context must still be current, also when the destructor makes the call.
void OverlayGui::Close() {
  if (!open_) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  open_ = false;
}

void OverlayGui::ProcessEvent(const SDL_Event& e) {
  if (open_) ImGui_ImplSDL2_ProcessEvent(&e);
}

void OverlayGui::Draw(int outputWidth, const SDL_Rect& view) {
  if (!open_) return;
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  scale_ = ww > 0 ? static_cast<float>(outputWidth) / ww : 1.0f;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  // Set after the SDL backend's NewFrame, which writes its own values into these two fields.
  io.DisplaySize = ImVec2(static_cast<float>(ww), static_cast<float>(wh));
  io.DisplayFramebufferScale = ImVec2(scale_, scale_);
  ImGui::NewFrame();

  const auto& items = engine::DevOverlay::Items();
  hot_ = false;
  if (!items.empty()) {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                                        ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav |
                                        ImGuiWindowFlags_NoFocusOnAppearing;
    ImGui::Begin("##devoverlay", nullptr, kFlags);
    const float ui = engine::UIRoot::ScaleFor(engine::UIRoot::kVirtualWidth, engine::UIRoot::kVirtualHeight);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    for (size_t i = 0; i < items.size(); ++i) {
      const engine::DevOverlayItem& it = items[i];
      // Virtual units (origin bottom-left) to window points (origin top-left).
      const engine::Vector2 bl = engine::UIRoot::UIToScreen(
          {it.rect.x - engine::UIRoot::kVirtualWidth * 0.5f, it.rect.y - engine::UIRoot::kVirtualHeight * 0.5f},
          engine::UIRoot::kVirtualWidth, engine::UIRoot::kVirtualHeight);
      // ui is display dots per UI unit, and dividing by scale_ gives window points: with ui 1.5
      // and scale_ 2, a width of 100 units becomes 75 points.
      const ImVec2 size(it.rect.width * ui / scale_, it.rect.height * ui / scale_);
      // bl.y counts up from the bottom of view, so it is taken from the lower edge, then the
      // height leads to the top corner: 720 - 10 - 40 = 670 at scale_ 1.
      const ImVec2 pos((view.x + bl.x) / scale_, (view.y + view.h - bl.y) / scale_ - size.y);
      // ImGui derives a button's ID from its label; the index keeps two buttons with the same text
      // apart.
      ImGui::PushID(static_cast<int>(i));
      if (it.kind == engine::DevOverlayKind::Button) {
        ImGui::SetCursorScreenPos(pos);
        if (ImGui::Button(it.text.c_str(), size)) engine::DevOverlay::ClickNext(it.text);
        hot_ = hot_ || ImGui::IsItemHovered();
      } else {
        dl->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + size.y), IM_COL32(0, 0, 0, 150), 3.0f);
        const ImVec4 clip(pos.x, pos.y, pos.x + size.x, pos.y + size.y);
        dl->AddText(nullptr, 0.0f, ImVec2(pos.x + 4, pos.y + 2), IM_COL32(235, 235, 235, 255), it.text.c_str(),
                    nullptr, size.x - 8, &clip);
      }
      ImGui::PopID();
    }
    ImGui::End();
  }
  if (keyHelp_) DrawKeyHelp();
  // Reached with no items too, since each NewFrame needs its Render.
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void OverlayGui::DrawKeyHelp() {
  static constexpr const char* kKeys[][2] = {
      {"W A S D / arrows", "move (the stick)"},
      {"Space (hold)", "attack"},
      {"Left Shift", "roll"},
      {"E", "jump"},
      {"Q", "potion"},
      {"1  2  3", "skills"},
      {"R", "ultimate"},
      {"Mouse", "touch: press, drag, release"},
      {"Wheel", "camera distance"},
      {"Escape", "back"},
      {"F11", "fullscreen"},
      {"F1", "this help"},
  };
  const ImGuiIO& io = ImGui::GetIO();
  // The pivot of 0.5 centres the panel whatever size the auto-resize gives it.
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowBgAlpha(0.85f);
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoNav |
                                      ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoInputs;
  ImGui::Begin("##keyhelp", nullptr, kFlags);
  ImGui::TextUnformatted("Keys");
  ImGui::Separator();
  if (ImGui::BeginTable("keys", 2)) {
    for (const auto& row : kKeys) {
      ImGui::TableNextRow();
      ImGui::TableSetColumnIndex(0);
      ImGui::TextColored(ImVec4(1.0f, 0.85f, 0.4f, 1.0f), "%s", row[0]);
      ImGui::TableSetColumnIndex(1);
      ImGui::TextUnformatted(row[1]);
    }
    ImGui::EndTable();
  }
  // ImGui wants End after each Begin, whatever Begin returned, while EndTable belongs only to a
  // BeginTable that returned true.
  ImGui::End();
}

}  // namespace frontend
