/*
 * Turns JSON text into values and nodes, and steps a frame loop by hand, so that time passes only
 * as a test runs frames.
 */
#include "support/loop_test.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/template.hpp"

namespace hexfold {

namespace {

const std::filesystem::path& Fill(const TempFolder& folder, ContentFiles files) {
  for (const auto& [file, text] : files) folder.Write(file, text);
  return folder.Path();
}

}  // namespace

void WithContent(std::string_view json, const std::function<void(const ContentValue&)>& read) {
  const Json root = ParseJson(json);
  read(ContentValue(root, "test.json"));
}

// The files are written while the loop's argument is evaluated, so they exist before the loop
// does. This needs `_content` declared before `_loop`.
LoopTest::LoopTest(ContentFiles files) : _loop({Fill(_content, files)}, 1) {}

void LoopTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) _loop.Step();
}

void LoopTest::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / FrameClock::kFrameSeconds)); }

Node& LoopTest::Spawn(std::string_view json, Node* parent) { return FromJson<TemplatePtr>(json)->Instantiate(parent); }

}  // namespace hexfold
