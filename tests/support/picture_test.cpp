/*
 * Draws one frame offscreen and keeps its pixels, so that tests can ask for colours at points or
 * count them.
 */
#include "support/picture_test.hpp"

#include <algorithm>

namespace hexfold {

PictureTest::PictureTest(ContentFiles files) : PlatformTest(files, ShippedContent::With) {
  Screen::Current().Size = Vec2{kSide};
  _canvas = &Spawn(R"({"Canvas": {}, "Image": {"sprite": "square", "color": "#000000"}})");
}

void PictureTest::Shoot() {
  constexpr Viewport kWhole{0, 0, kSide, kSide};
  RunFrames(1);
  _renderer.Collect();
  _renderer.Draw(kWhole);
  _shot = Renderer::ReadPixels(kWhole);
}

// Rows run from the top, so At(0, 0) is index 199 * 400 + 200 = 79800. Both x and y go from -200
// to 199.
Pixel PictureTest::At(int x, int y) const { return _shot.at((kSide / 2 - 1 - y) * kSide + kSide / 2 + x); }

int PictureTest::CountNear(Pixel color) const {
  return static_cast<int>(std::ranges::count_if(_shot, [color](Pixel pixel) { return AreNear(pixel, color); }));
}

// Alpha is not compared.
bool AreNear(Pixel a, Pixel b) {
  return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)}) <= 8;
}

testing::AssertionResult IsNear(Pixel actual, Pixel expected) {
  if (AreNear(actual, expected)) return testing::AssertionSuccess();
  // The plus prints each channel as a number, not as a character.
  return testing::AssertionFailure() << "the pixel is " << +actual.R << ", " << +actual.G << ", " << +actual.B;
}

}  // namespace hexfold
