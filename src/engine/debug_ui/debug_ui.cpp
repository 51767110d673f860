/*
 * Runs Dear ImGui on demand and feeds it the engine's input. The first `Draw` of a frame creates
 * the context if need be, feeds it queued input and starts an ImGui frame; later ones add to the
 * same frame, and `EndFrame` renders it. From then until the next frame's first `Draw`, `Picture`
 * gives the result, and `Scroll`, `Type` and `Press` take input only while it is there. Pointer
 * events pass through `Take`, which decides whether they belong to a debug window.
 */
#include "engine/debug_ui/debug_ui.hpp"

#include <algorithm>
#include <cfloat>
#include <deque>
#include <optional>
#include <string>
#include <variant>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/base/log.hpp"
#include "engine/content/content_library.hpp"
#include "engine/input/input.hpp"
#include "engine/space/screen.hpp"
#include "engine/tasks/frame_clock.hpp"

namespace hexfold::inline engine {

namespace {

// Glyphs are rasterised once at this size, and scaled.
constexpr float kRasterSize = 32;

// Falls back to ImGui's built-in font when the library has no such file, so the atlas gains a face
// either way and indices stay put. `kRanges` is static because the atlas keeps the pointer and
// reads it in `Build`, after this has returned.
void AddFace(ImFontAtlas& atlas, std::string_view address) {
  // Latin, Cyrillic, dashes, arrows, box lines and triangles.
  static constexpr ImWchar kRanges[] = {0x20,   0xFF,   0x400,  0x491,  0x2010, 0x2026, 0x2190,
                                        0x2193, 0x2500, 0x2502, 0x25B2, 0x25C0, 0};
  const ContentLibrary& library = ContentLibrary::Current();
  ImFontConfig config;
  config.OversampleH = 1;
  config.SizePixels = kRasterSize;
  ImFont* face = library.Has(address, ".ttf")
                     ? atlas.AddFontFromFileTTF(library.Locate(library.Resolve(address, ".ttf")).c_str(), kRasterSize,
                                                &config, kRanges)
                     : atlas.AddFontDefault(&config);
  // 26 / 32 = 0.8125 brings the glyphs down to the default size.
  face->Scale = DebugUi::kDefaultFontSize / kRasterSize;
}

ImVec2 ToReference(Vec2 screenPoint) {
  const Vec2 point = screenPoint / DebugUi::Scale();
  // Flips y to run downwards: on a screen 2160 high the scale is 2, so a y of 1620 becomes 810,
  // then 270 from the top.
  return {point.x, DebugUi::kReferenceHeight - point.y};
}

}  // namespace

// Made when somebody first draws. ImGui reads the state of its input once a frame, so events queue up here and each
// frame shows it one change.
class DebugUi::Context {
 public:
  Context() : _imgui(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // The order matters: `DebugFont` picks face 0 for regular and 1 for bold.
    AddFace(*io.Fonts, "DejaVuSans");
    AddFace(*io.Fonts, "DejaVuSans-Bold");
    io.Fonts->Build();
    // Must stay in the order of `DebugKey`, whose values serve as indices into `KeysDown`: `Left`
    // is 2, and so is the left arrow here.
    constexpr ImGuiKey kKeys[] = {ImGuiKey_Backspace, ImGuiKey_Delete, ImGuiKey_LeftArrow, ImGuiKey_RightArrow,
                                  ImGuiKey_Home,      ImGuiKey_End,    ImGuiKey_Enter};
    for (int key = 0; key < std::ssize(kKeys); ++key) io.KeyMap[kKeys[key]] = key;

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 12;
    style.FrameRounding = 8;
    style.WindowPadding = {12, 12};
    style.FramePadding = {8, 6};
    style.ItemSpacing = {6, 6};
    style.ScrollbarSize = 28;
    style.WindowTitleAlign = {0.5F, 0.5F};
  }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context() { ImGui::DestroyContext(_imgui); }

  void BeginFrame() {
    if (std::exchange(_isInFrame, true)) return;
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {Size().x, Size().y};
    // ImGui wants a time step above zero, which a paused or first frame may not have.
    io.DeltaTime = std::max(UnscaledDeltaTime(), FLT_EPSILON);
    FeedPointer(io);
    FeedKeyboard(io);
    ImGui::NewFrame();
  }

  void EndFrame() {
    // From here on `IsShown` speaks of the frame just ended, which is the one that new input is
    // aimed at.
    IsShown = std::exchange(_isInFrame, false);
    if (IsShown) {
      ImGui::Render();
    } else {
      // Input left over from a closed interface must not play back when it opens again. `_owner`
      // stays, so the rest of a press that began on a window is still kept from the game.
      _pointer.clear();
      Typing.clear();
      ImGui::GetIO().MouseDown[0] = false;
    }
  }

  bool Take(const PointerEvent& event) {
    if (event.Action == PointerAction::Press && !_owner && IsShown && IsOnWindow(ToReference(event.Position))) {
      _owner = event.Pointer;
      // ImGui wants to have seen the pointer over a widget before it goes down there.
      _pointer.push_back({PointerAction::Move, event.Position});
    }
    // Worked out before the owner is reset, so the release itself still counts as the interface's.
    // Moves with no owner are queued for hovering, yet return false and reach the game too.
    const bool isOwn = _owner == event.Pointer;
    if (isOwn || (IsShown && !_owner && event.Action == PointerAction::Move)) _pointer.push_back(event);
    if (isOwn && (event.Action == PointerAction::Release || event.Action == PointerAction::Cancel)) _owner.reset();
    return isOwn;
  }

  bool IsShown = false;
  std::deque<std::variant<std::string, DebugKey>> Typing;

 private:
  bool IsOnWindow(ImVec2 point) const {
    return std::ranges::any_of(_imgui->Windows, [point](const ImGuiWindow* window) {
      return window->Active && !window->Hidden && (window->Flags & ImGuiWindowFlags_NoMouseInputs) == 0 &&
             window->OuterRectClipped.Contains(point);
    });
  }

  void FeedPointer(ImGuiIO& io) {
    bool hasMoved = false;
    while (!_pointer.empty()) {
      const PointerEvent event = _pointer.front();
      // Successive moves collapse into the last one, while a press, release or cancel gets a frame
      // of its own. Move, move, press, release takes three frames: the second position, button
      // down, button up.
      if (hasMoved && event.Action != PointerAction::Move) return;
      _pointer.pop_front();
      // A cancelled pointer leaves for ImGui's "no mouse" position as the button goes up, so the
      // widget under it is not clicked.
      io.MousePos = event.Action == PointerAction::Cancel ? ImVec2{-FLT_MAX, -FLT_MAX} : ToReference(event.Position);
      hasMoved = event.Action == PointerAction::Move;
      if (!hasMoved) {
        io.MouseDown[0] = event.Action == PointerAction::Press;
        return;
      }
    }
  }

  void FeedKeyboard(ImGuiIO& io) {
    // A key is down for one frame and up in the next, so that repeats are told apart. The text
    // "ab" and two Backspaces take five frames: text, down, up, down, up.
    if (const auto held = std::exchange(_heldKey, {})) {
      io.KeysDown[static_cast<int>(*held)] = false;
    } else if (!Typing.empty()) {
      if (const auto* key = std::get_if<DebugKey>(&Typing.front())) {
        _heldKey = *key;
        io.KeysDown[static_cast<int>(*key)] = true;
      } else {
        io.AddInputCharactersUTF8(std::get<std::string>(Typing.front()).c_str());
      }
      Typing.pop_front();
    }
  }

  ImGuiContext* _imgui;
  bool _isInFrame = false;
  std::deque<PointerEvent> _pointer;
  // The pointer whose press began on a window.
  std::optional<int> _owner;
  std::optional<DebugKey> _heldKey;
};

// Defined here, where `Context` is a complete type, as the `unique_ptr` needs it to be.
DebugUi::DebugUi() = default;

DebugUi::~DebugUi() = default;

// The recovery at the end closes whatever windows are still open, so a nested call would also
// close those of the outer one.
void DebugUi::Draw(const std::function<void()>& draw) {
  if (!_context) _context = std::make_unique<Context>();
  _context->BeginFrame();
  RunGuarded("A debug view", draw);
  // Closes the windows that a failure left open.
  ImGui::ErrorCheckEndFrameRecover(nullptr);
}

float DebugUi::Scale() { return Screen::Current().Size.y / kReferenceHeight; }

// A screen of 3840 by 2160 gives 1920 by 1080; the height is the same for every screen.
Vec2 DebugUi::Size() { return Screen::Current().Size / Scale(); }

bool DebugUi::Take(const PointerEvent& event) { return _context && _context->Take(event); }

void DebugUi::Scroll(float notches) {
  // Calls made before the next ImGui frame add up.
  if (Picture() != nullptr) ImGui::GetIO().MouseWheel += notches;
}

void DebugUi::Type(std::string_view text) {
  if (WantsText()) _context->Typing.emplace_back(std::string(text));
}

void DebugUi::Press(DebugKey key) {
  if (WantsText()) _context->Typing.emplace_back(key);
}

// `Picture` comes first because `GetIO` needs a context, and there is none before the first
// `Draw`.
bool DebugUi::WantsText() const { return Picture() != nullptr && ImGui::GetIO().WantTextInput; }

void DebugUi::EndFrame() {
  if (_context) _context->EndFrame();
}

const ImDrawData* DebugUi::Picture() const { return _context && _context->IsShown ? ImGui::GetDrawData() : nullptr; }

std::size_t DebugUi::Fingerprint() const {
  const ImDrawData* picture = Picture();
  std::size_t fingerprint = 0;
  for (int i = 0; picture != nullptr && i < picture->CmdListsCount; ++i) {
    const auto& vertices = picture->CmdLists[i]->VtxBuffer;
    const std::string_view bytes(reinterpret_cast<const char*>(vertices.Data), vertices.size_in_bytes());
    // Multiplying by 31 makes the order of the draw lists count. Without a picture the result is
    // 0.
    fingerprint = fingerprint * 31 + std::hash<std::string_view>{}(bytes);
  }
  return fingerprint;
}

DebugFont::DebugFont(float size, bool bold) : _face(bold ? 1 : 0) {
  ImFont* face = ImGui::GetIO().Fonts->Fonts[_face];
  // The scale is set before `PushFont`, which works out the current font size from it: a size of
  // 52 gives 52 / 32 = 1.625.
  _previousScale = std::exchange(face->Scale, size / kRasterSize);
  ImGui::PushFont(face);
}

DebugFont::~DebugFont() {
  // Restored before `PopFont`, since the font it returns to may be this same face at its earlier
  // scale.
  ImGui::GetIO().Fonts->Fonts[_face]->Scale = _previousScale;
  ImGui::PopFont();
}

}  // namespace hexfold::inline engine
