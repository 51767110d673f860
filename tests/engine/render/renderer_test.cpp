/*
 * Draws small scenes, reads the pixels back and compares them with colours worked out by hand, and
 * counts draw calls. Show adds a node from JSON, Shoot renders and leaves the picture in _shot,
 * and At picks a pixel by its offset from the centre, with y pointing up. Tests that call Collect
 * themselves check batching, or whether a new picture is needed at all. Colours are compared with
 * a tolerance.
 */
#include <imgui.h>

#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "support/picture_test.hpp"

namespace hexfold {
namespace {

class RendererTest : public PictureTest {
 protected:
  // The first shader cannot compile because nonsense is undeclared. The second multiplies two
  // textures, each read through its own region, and has a keyword that swaps red and blue.
  RendererTest()
      : PictureTest(
            {{"broken.frag", "void main() { fragColor = nonsense; }"}, {"masked.frag", R"(uniform sampler2D _Mask, _Art;
                        uniform vec4 _Mask_Region, _Art_Region;
                        void main() {
                          fragColor = TextureAt(_Mask, _Mask_Region, vLocal) * TextureAt(_Art, _Art_Region, vLocal);
                        #ifdef _SWAPPED
                          fragColor = fragColor.bgra;
                        #endif
                        })"}}) {}
};

TEST_F(RendererTest, LaterNodesCoverEarlierOnesThroughTheirGroupsAlpha) {
  Show(R"({"size": 100, "Image": {"sprite": "square", "color": "#FF0000"}})");
  Show(R"({"position": [0, 50], "CanvasGroup": {"alpha": 0.5}, "children": {
    "inner": {"size": 100, "Image": {"sprite": "square", "color": "#0000FF"}, "CanvasGroup": {"alpha": 0.5}},
    "hidden": {"active": false, "size": 400, "Image": {"sprite": "square"}}}})");
  Shoot();
  EXPECT_TRUE(IsNear(At(0, -25), kRed));
  // The nested groups multiply to 0.5 * 0.5 = 0.25, so blue over red gives 191 red and 64 blue.
  // Higher up, blue lies over black and gives 64 alone.
  EXPECT_TRUE(IsNear(At(0, 25), {191, 0, 64}));
  EXPECT_TRUE(IsNear(At(0, 75), {0, 0, 64}));
  // The inactive child is 400 wide and would cover this point if it were drawn.
  EXPECT_TRUE(IsNear(At(50, -25), kBlack));
}

TEST_F(RendererTest, NineSlicesKeepTheirCornersAndShrinkThemWhenTooSmall) {
  Node& node = Show(R"({"size": [380, 200], "Image": {"sprite": "rounded_rect"}})");
  Shoot();
  // The corner lies at (-190, 100). A point 4 units in from both sides is cut away by the
  // rounding, and one 14 units in is filled.
  EXPECT_TRUE(IsNear(At(-186, 96), kBlack));
  EXPECT_TRUE(IsNear(At(-176, 86), kWhite));

  // Half the width is now 15, so the picture must end between 10 and 17 instead of spilling over
  // with full-sized corners.
  node.SetSize({30, 200});
  Shoot();
  EXPECT_TRUE(IsNear(At(10, 0), kWhite));
  EXPECT_TRUE(IsNear(At(17, 0), kBlack));
}

TEST_F(RendererTest, TightOutlinesCutNothingOffASprite) {
  auto& image = *Show(R"({"size": 300, "Image": {}})").Find<Image>();
  for (const char* name : {"cell_2", "tile_backing", "hint_hand", "particle_spark"}) {
    image.SetSprite(LoadAsset<Sprite>(name));
    // Any shader is given the whole rectangle.
    image.SetMaterial(LoadAsset<Material>("multi_effect"));
    Shoot();
    // Kept as a copy because the next Shoot replaces _shot. With its default settings the effect
    // must look the same as no material, or the comparison would say nothing about the outline.
    const std::vector<Pixel> whole = _shot;
    image.SetMaterial(nullptr);
    Shoot();
    EXPECT_TRUE(std::ranges::equal(_shot, whole, AreNear)) << name;
  }
}

TEST_F(RendererTest, TheGreyMaterialDrainsColourAndKeepsBrightness) {
  Show(R"({"size": 100, "Image": {"sprite": "square", "color": "#00FF00", "material": "grayscale"}})");
  Shoot();
  // Green weighs about 0.587 in the usual brightness formula, and 0.587 * 255 is about 150.
  EXPECT_TRUE(IsNear(At(0, 0), {150, 150, 150}));
}

TEST_F(RendererTest, CellsWithTheirNumbersAreOneDrawCallAndEqualMaterialsAnother) {
  for (const char* material : {"null", "\"grayscale\"", "null"}) {
    // Format reads doubled braces as single ones, so {0} is the one placeholder. Its argument
    // brings its own quotes, which lets null stay a JSON null.
    Show(Format(R"({{"size": 90, "Image": {{"sprite": "cell_2", "material": {0}}},
                     "Label": {{"text": "2", "material": "text_outline"}}}})",
                material));
  }
  _renderer.Collect();
  // Three images, one of them grey, and three outlined labels share a single call.
  EXPECT_EQ(_renderer.DrawCalls(), 1);

  constexpr std::string_view kRing = R"({"size": 90, "Image": {"sprite": "rank_ring", "material": "timer_ring"}})";
  Show(kRing).Find<Image>()->OwnMaterial().SetFloat("_FillAmount", 0.5F);
  Material& second = Show(kRing).Find<Image>()->OwnMaterial();
  _renderer.Collect();
  // The rings own separate materials with different fill amounts, which adds two calls to the
  // first. Once the values are equal they share one: materials are batched by content, not by
  // identity.
  EXPECT_EQ(_renderer.DrawCalls(), 3);
  second.SetFloat("_FillAmount", 0.5F);
  _renderer.Collect();
  EXPECT_EQ(_renderer.DrawCalls(), 2);
}

TEST_F(RendererTest, APictureIsNewOnlyWhenSomethingVisibleHasChanged) {
  Node& node =
      Show(R"({"size": 90, "Image": {"sprite": "circle", "material": "multi_effect"}, "Label": {"text": "1"}})");
  Material& material = node.Find<Image>()->OwnMaterial();
  const auto expectAfter = [this](bool isNew, const char* what, const auto& change) {
    // This Shoot takes in whatever changed earlier, so Collect answers for the given change and
    // the one frame after it.
    Shoot();
    change();
    RunFrames(1);
    EXPECT_EQ(_renderer.Collect(), isNew) << what;
  };
  expectAfter(false, "nothing", [] {});
  expectAfter(true, "a move", [&] { node.SetPosition({1, 0}); });
  expectAfter(true, "a text", [&] { node.Find<Label>()->SetText("2"); });
  expectAfter(true, "a property", [&] { material.SetFloat("_GlowPulseSpeed", 3); });
  expectAfter(false, "a pulse without a glow", [] {});
  // Set outside expectAfter, so its first Shoot absorbs the change of mode and only the passing of
  // time is left to make the picture new.
  material.SetInt("_Mode", 2);
  expectAfter(true, "a pulsing glow", [] {});
  node.SetActive(false);
  expectAfter(false, "a hidden pulsing glow", [] {});
}

TEST_F(RendererTest, DrawingOnlyWhatHasChangedGivesTheWholePicture) {
  // The two nodes overlap, so a change to one also means redrawing part of the other in the right
  // order.
  Node& cell = Show(R"({"size": 90, "position": [-90, 70], "Image": {"sprite": "cell_2"}, "Label": {"text": "2"}})");
  Node& glow =
      Show(R"({"size": 120, "position": [-60, 40], "Image": {"sprite": "circle", "material": "multi_effect"}})");
  Material& material = glow.Find<Image>()->OwnMaterial();
  // The changes build on each other and run in this order. The pulse, for instance, needs the mode
  // set just before it, and the removal comes last because it destroys the glow.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a text", [&] { cell.Find<Label>()->SetText("16"); }},
      {"the order", [&] { cell.BringToFront(); }},
      {"the whole screen", [&] { _canvas->Find<Image>()->SetColor({0, 0, 1}); }},
      {"a far move", [&] { cell.SetPosition({120, -190}); }},
      {"a turn", [&] { cell.SetRotation(20); }},
      {"a property", [&] { material.SetInt("_Mode", 2); }},
      {"a pulse", [&] { material.SetFloat("_GlowPulseSpeed", 20); }},
      {"time", [] {}},
      {"a removal", [&] { glow.Destroy(); }}};
  Shoot();
  for (const auto& [what, change] : changes) {
    change();
    Shoot();
    constexpr Viewport kWhole{0, 0, kSide, kSide};
    // A new renderer has no earlier picture to build on and must draw everything, which makes it
    // the reference for the partial drawing in _shot.
    Renderer fresh;
    fresh.Collect();
    fresh.Draw(kWhole);
    EXPECT_TRUE(std::ranges::equal(_shot, Renderer::ReadPixels(kWhole), AreNear)) << what;
  }
}

TEST_F(RendererTest, AMeshTakesItsTexturesAndKeywordsAndIsSortedAmongTheCameraCanvases) {
  // Hidden so that it does not cover what the camera draws. It is shown again at the end to prove
  // that it lies over even the Foreground layer.
  _canvas->SetActive(false);
  Spawn(R"({"Camera": {"orthographicSize": 2}})");
  Spawn(
      R"({"Canvas": {"renderMode": "Camera", "sortingOrder": 1}, "Image": {"sprite": "square", "color": "#FFFFFF"}})");
  const auto material = std::make_shared<Material>(LoadAsset<Shader>("masked"));
  // One pixel wide and two high. The first colour is the lower row, where v is 0, so the quad is
  // red below and green above.
  material->SetTexture("_Mask", std::make_shared<Texture>(1, 2, std::vector{kRed, kGreen}));
  material->SetTexture("_Art", LoadAsset<Sprite>("circle"));
  auto& mesh = Node::Create("quad").Add<MeshRenderer>();
  mesh.SetMesh({"quad", {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {0, 2, 1, 2, 3, 1}});
  mesh.SetMaterial(material);
  Shoot();
  // The mesh has not been given an order yet and lies behind the canvas with order 1.
  EXPECT_TRUE(IsNear(At(0, -70), kWhite));

  mesh.SetSorting("Default", 1);
  Shoot();
  EXPECT_TRUE(IsNear(At(0, -70), kRed));
  EXPECT_TRUE(IsNear(At(0, 70), kGreen));
  // The art is a circle, so the quad's corner is transparent and lets the white canvas through.
  EXPECT_TRUE(IsNear(At(90, 90), kWhite));

  material->SetKeyword("_SWAPPED", true);
  Shoot();
  EXPECT_TRUE(IsNear(At(0, -70), kBlue));

  mesh.SetSorting("Foreground", 0);
  _canvas->SetActive(true);
  Shoot();
  EXPECT_TRUE(IsNear(At(0, -70), kBlack));
}

TEST_F(RendererTest, ABrokenShaderIsLoggedOnceAndTheRestIsDrawn) {
  Show(R"({"size": 100, "Image": {"sprite": "square", "material": {"shader": "broken"}}})");
  Show(R"({"size": 20, "Image": {"sprite": "square", "color": "#FF0000"}})");
  Shoot();
  // The second Shoot shows that the failure is remembered and not logged again for each picture.
  Shoot();
  EXPECT_EQ(_log.TakeErrors("broken.frag"), 1);
  EXPECT_TRUE(IsNear(At(0, 0), kRed));
  EXPECT_TRUE(IsNear(At(30, 0), kBlack));
}

TEST_F(RendererTest, TheDebugInterfaceIsDrawnOnTopAndClipped) {
  ImGuiContext* context = ImGui::CreateContext();
  // Keeps ImGui from writing a settings file. The fonts are built by hand below because NewFrame
  // needs a built atlas.
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetIO().DisplaySize = {100, 100};
  ImGui::GetIO().Fonts->Build();
  ImGui::NewFrame();
  ImGui::GetForegroundDrawList()->PushClipRect({0, 0}, {50, 50});
  ImGui::GetForegroundDrawList()->AddRectFilled({0, 0}, {100, 100}, IM_COL32(255, 0, 0, 128));
  ImGui::Render();

  constexpr Viewport kWhole{0, 0, kSide, kSide};
  Shoot();
  // The display of 100 by 100 is stretched over the whole viewport. Its clip rectangle of 50 by 50
  // covers a quarter, so three quarters of the pixels stay black.
  _renderer.DrawDebugUi(*ImGui::GetDrawData(), kWhole);
  // Read again because Shoot ran before the interface was drawn. The context is destroyed after
  // that, as it owns the draw data.
  _shot = Renderer::ReadPixels(kWhole);
  ImGui::DestroyContext(context);
  EXPECT_TRUE(IsNear(At(-100, 100), {128, 0, 0}));
  EXPECT_EQ(CountNear(kBlack), kSide * kSide * 3 / 4);
}

}  // namespace
}  // namespace hexfold
