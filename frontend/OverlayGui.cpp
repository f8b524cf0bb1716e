#include "frontend/OverlayGui.h"

#include <imgui.h>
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

bool OverlayGui::Open(SDL_Window* window, SDL_Renderer* renderer) {
  IMGUI_CHECKVERSION();
  window_ = window;
  renderer_ = renderer;
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing of the overlay is worth a file
  io.LogFilename = nullptr;
  ImGui::StyleColorsDark();
  std::error_code ec;
  if (std::filesystem::exists(kOverlayFont, ec))
    io.Fonts->AddFontFromFileTTF(kOverlayFont, 16.0f, nullptr, io.Fonts->GetGlyphRangesCyrillic());
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  fontTexture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (fontTexture_) {
    SDL_UpdateTexture(fontTexture_, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
  }
  io.Fonts->SetTexID(static_cast<ImTextureID>(fontTexture_));
  if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
    ImGui::DestroyContext();
    return false;
  }
  open_ = true;
  return true;
}

void OverlayGui::Close() {
  if (!open_) return;
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  if (fontTexture_) SDL_DestroyTexture(fontTexture_);
  fontTexture_ = nullptr;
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
  ImGui_ImplSDL2_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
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
      const ImVec2 size(it.rect.width * ui / scale_, it.rect.height * ui / scale_);
      const ImVec2 pos((view.x + bl.x) / scale_, (view.y + view.h - bl.y) / scale_ - size.y);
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
  ImGui::Render();
  Render();
}

void OverlayGui::Render() {
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data || data->CmdListsCount == 0) return;
  float oldX = 1.0f, oldY = 1.0f;
  SDL_RenderGetScale(renderer_, &oldX, &oldY);
  SDL_RenderSetScale(renderer_, scale_, scale_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    const ImDrawVert* vtx = list->VtxBuffer.Data;
    const ImDrawIdx* idx = list->IdxBuffer.Data;
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        cmd.UserCallback(list, &cmd);
        continue;
      }
      const ImVec2 off = data->DisplayPos;
      const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - off.x), static_cast<int>(cmd.ClipRect.y - off.y),
                          static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                          static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer_, &clip);
      const ImDrawVert* v = vtx + cmd.VtxOffset;
      constexpr int kStride = static_cast<int>(sizeof(ImDrawVert));
      SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                            reinterpret_cast<const float*>(&v->pos), kStride,
                            reinterpret_cast<const SDL_Color*>(&v->col), kStride,
                            reinterpret_cast<const float*>(&v->uv), kStride,
                            list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), idx + cmd.IdxOffset,
                            static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderSetScale(renderer_, oldX, oldY);
}

}  // namespace frontend
