/*
 * Draws images and text with style effects and checks the result by reading single pixels from a
 * screenshot. A test shows a node, changes its effect component, calls Shoot and then reads
 * colours through At, whose origin is the middle of the screen with y pointing up. Shoot has to be
 * repeated after a change, because At and CountNear look at the last picture taken.
 */
#include "support/picture_test.hpp"
#include "ui/style/multi_effect_controller.hpp"
#include "ui/style/text_layer_styles.hpp"

namespace hexfold::ui {
namespace {

constexpr Color kRedInk{1, 0, 0, 1};
constexpr Color kGreenInk{0, 1, 0, 1};
constexpr Color kBlueInk{0, 0, 1, 1};

class StyleTest : public PictureTest {
 protected:
  StyleTest() {
    ComponentRegistry::Current().Add<MultiEffectController>();
    ComponentRegistry::Current().Add<TextLayerStylesHelper>();
  }

  // A bar of about 28 by 144 pixels in the middle of the screen; 0.1 em is 20 pixels.
  TextLayerStylesHelper& ShowBar(std::string_view settings = "{}") {
    return *Show(Format(R"({{"Label": {{"text": "I", "fontSize": 200}}, "TextLayerStylesHelper": {0}}})", settings))
                .Find<TextLayerStylesHelper>();
  }
};

TEST_F(StyleTest, AGlowSurroundsOnlyItsOwnGraphicAndPulses) {
  constexpr std::string_view kSquare =
      R"({"size": 8, "scale": 8, "Image": {"sprite": "square", "material": "multi_effect"},
    "MultiEffectController": {"glowColor": "#0000FF", "glowIntensity": 10}})";
  // This square has the same material and glow settings but is never switched to NeonGlow, so the
  // black pixel above it at (-100, 45) shows that the mode belongs to one graphic. A square is 8
  // times 8 pixels wide, so its edge lies 32 from its middle.
  Show(kSquare).SetPosition({-100, 0});
  auto& effect = *Show(kSquare).Find<MultiEffectController>();
  effect.SetMode(MultiEffectController::EffectMode::NeonGlow);
  Shoot();
  EXPECT_TRUE(IsNear(At(0, 0), kWhite));
  EXPECT_TRUE(IsNear(At(0, 45), kBlue));
  EXPECT_TRUE(IsNear(At(0, 70), kBlack));
  EXPECT_TRUE(IsNear(At(-100, 45), kBlack));

  effect.SetGlowWidth(8);
  effect.SetGlowIntensity(1);
  effect.SetGlowPulseSpeed(kPi);
  Shoot();
  const int bright = At(0, 60).B;
  RunSeconds(1);
  Shoot();
  // Without this check a glow of 0 would pass the next one, as half of 0 is 0. With a bright value
  // of 60, the later one has to lie between 26 and 34.
  EXPECT_GT(bright, 30);
  EXPECT_NEAR(At(0, 60).B, bright / 2.0, 4);
}

TEST_F(StyleTest, ALensMagnifiesTheMiddleAsFarAsItBends) {
  auto& effect = *Show(R"({"size": 300, "Image": {"sprite": "particle_spark", "material": "multi_effect"},
                           "MultiEffectController": {"mode": "ConvexLens", "lensBend": 0}})")
                      .Find<MultiEffectController>();
  int before = 0;
  for (const float bend : {0.0F, 1.0F, 2.0F}) {
    effect.SetLensBend(bend);
    Shoot();
    // The first round only needs some white; after that each bend has to add more than a fifth, so
    // 1000 white pixels must become more than 1200.
    EXPECT_GT(CountNear(kWhite), before * 1.2) << bend;
    before = CountNear(kWhite);
  }
}

TEST_F(StyleTest, OutlinesAndShadowsLieBehindTheFaceInOrder) {
  TextLayerStylesHelper& styles = ShowBar(R"({"layerStylesMaterial": "text_outline"})");
  // Both widths count from the edge of the face at 14. Red is 10 pixels wide and fills 14 to 24,
  // green is 20 wide and shows from 24 to 34, so 19, 29 and 39 hit red, green and the background.
  styles.SetOutline(1, kRedInk, 0.05F);
  styles.SetOutline(2, kGreenInk, 0.1F);
  // The shadow moves 100 pixels to the right, where the bar covers 86 to 114, and the last
  // argument widens that by 10 to 124. Blue at 119 therefore needs the widening.
  styles.SetDropShadow(1, kBlueInk, {0.5F, 0}, 0, 0.05F);
  Shoot();
  EXPECT_TRUE(IsNear(At(0, 0), kWhite));
  EXPECT_TRUE(IsNear(At(19, 0), kRed));
  EXPECT_TRUE(IsNear(At(29, 0), kGreen));
  EXPECT_TRUE(IsNear(At(39, 0), kBlack));
  EXPECT_TRUE(IsNear(At(119, 0), kBlue));
  // The outline is on screen while the loaded asset lacks its keyword, so styling one label leaves
  // the shared material alone.
  EXPECT_FALSE(LoadAsset<Material>("text_outline")->HasKeyword("_OUTLINE2"));

  styles.SetOutline(2, kGreenInk, 0);
  styles.SetDropShadow(1, kBlueInk, {0.5F, 0}, 0.1F, 0.05F);
  Shoot();
  EXPECT_EQ(CountNear(kGreen), 0);
  EXPECT_FALSE(AreNear(At(119, 0), kBlue) || AreNear(At(127, 0), kBlack));

  styles.SetEffectEnabled("_SHADOW1", false);
  Shoot();
  EXPECT_TRUE(IsNear(At(100, 0), kBlack));
}

TEST_F(StyleTest, InnerShadowsStayInsideTheGlyph) {
  TextLayerStylesHelper& styles = ShowBar();
  // Moved down by 20 pixels, the shadow colours the top of the bar from 52 to 72, which includes
  // 60. The blue one is not moved and lines the edge 6 pixels deep, from 8 to 14, which includes
  // 11.
  styles.SetInnerShadow(1, kRedInk, {0, -0.1F}, 0, 0);
  styles.SetInnerShadow(2, kBlueInk, {0, 0}, 0, 0.03F);
  Shoot();
  EXPECT_TRUE(IsNear(At(0, 60), kRed));
  EXPECT_TRUE(IsNear(At(11, 0), kBlue));
  EXPECT_TRUE(IsNear(At(0, 0), kWhite));
  EXPECT_TRUE(IsNear(At(0, 78), kBlack));
  const Material& material = *styles.GetNode().Find<Label>()->GetMaterial();
  EXPECT_TRUE(material.HasKeyword("_INNER_SHADOW") && material.HasKeyword("_INNER_SHADOW2"));
}

TEST_F(StyleTest, GradientsRunTheWayTheyAreTold) {
  TextLayerStylesHelper& styles = ShowBar(R"({"useVertexGradient": true, "vertexTopLeft": "#00FF00",
    "vertexTopRight": "#00FF00", "vertexBottomLeft": "#FF0000", "vertexBottomRight": "#FF0000"})");
  Shoot();
  EXPECT_TRUE(At(0, 68).G > 230 && At(0, -68).R > 230 && At(0, -68).G < 25);

  // The overlay has to win over the green and red corner colours set above. At 0 degrees it runs
  // from top to bottom, at 90 from left to right.
  styles.SetGradientOverlay(kRedInk, kBlueInk, 0);
  Shoot();
  EXPECT_TRUE(At(0, 68).R > 230 && At(0, -68).B > 230);
  styles.SetGradientOverlay(kRedInk, kBlueInk, 90);
  Shoot();
  EXPECT_GT(At(-10, 0).R, At(10, 0).R + 50);
}

}  // namespace
}  // namespace hexfold::ui
