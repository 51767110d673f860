/*
 * Builds an engine over a headless platform and a test's own files, then drives it by frames and
 * pointer events.
 */
#include "support/platform_test.hpp"

#include "engine/platform/content_folders.hpp"
#include "engine/scene/node_fields.hpp"
#include "engine/scene/template.hpp"

namespace hexfold {

namespace {

std::vector<std::filesystem::path> LayContent(const TempFolder& own, ContentFiles files, ShippedContent shipped) {
  for (const auto& [file, text] : files) own.Write(file, text);
  auto folders = shipped == ShippedContent::With ? FindContentFolders() : std::vector<std::filesystem::path>{};
  // The test's folder goes last, over the shipped ones.
  folders.push_back(own.Path());
  return folders;
}

}  // namespace

PlatformTest::PlatformTest(ContentFiles files, ShippedContent shipped)
    : _platform(_data.Path()), _engine(_platform, LayContent(_content, files, shipped), 1) {}

void PlatformTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) _engine.Step();
}

void PlatformTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / FrameClock::kFrameSeconds)); }

void PlatformTest::Tap(Vec2 screenPoint) {
  _engine.Point({PointerAction::Press, screenPoint, 0});
  _engine.Point({PointerAction::Release, screenPoint, 0});
  // Both pointer events are queued at once, and the release takes effect a frame after the press,
  // so a tap needs two frames.
  RunFrames(2);
}

Node& PlatformTest::Spawn(std::string_view json, Node* parent) {
  return FromJson<TemplatePtr>(json)->Instantiate(parent);
}

}  // namespace hexfold
