/*
 * Starts the whole game with sound, damaged and missing data and checks what reaches the screen,
 * the log and the disk. Overlays and options take effect at a launch, so the tests set them first.
 * Tests that watch the start itself launch without settling, which lets them attach their
 * listeners before the first scene loads. Errors that a test expects must be taken from the log,
 * or they fail it.
 */
#include <set>

#include "engine/content/read.hpp"
#include "engine/graphics/image.hpp"
#include "engine/graphics/label.hpp"
#include "engine/platform/content_folders.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "foundation/states/fade_transition.hpp"
#include "play/support/play_test.hpp"
#include "playtest/visible_nodes.hpp"

namespace hexfold {

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

// Asks for a service of its own type, which these tests never provide, so a scene that holds one
// fails while its services are handed out.
struct Unservable : Component {
  void Construct(Unservable& /*missingService*/) {}
};

class StartupTest : public PlayTest {
 protected:
  // The events by which the states speak.
  std::vector<std::string> StateEvents() {
    // Reading the events uses them up, so a second call gives only those that came in between.
    auto events = Events();
    std::erase_if(events, [](const std::string& name) { return name != "Start" && !name.ends_with("HUD"); });
    return events;
  }
};

TEST_F(StartupTest, GoesThroughTheLoaderToTheMainScreenBehindFades) {
  LaunchWithoutSettling();
  const Image& fade = *World::Current().Find<FadeScreen>()->GetNode().Find<Image>();
  std::vector<std::string> loaded;
  World::Current().SceneLoaded.Add(&Driver(), [&loaded](const Scene& scene) { loaded.push_back(scene.Name()); });
  float mostOfLoaderSeen = 0;
  // Looks at the end of each frame while the loader is there and keeps the clearest view of it: a
  // fade with alpha 0.05 counts as 0.95 seen.
  Driver().FrameEnded.Add(&Driver(), [&] {
    if (World::Current().FindScene("Loader") != nullptr)
      mostOfLoaderSeen = std::max(mostOfLoaderSeen, 1 - fade.GetColor().A);
  });
  Driver().Settle();

  EXPECT_THAT(loaded, ElementsAre("Loader", "Main", "UI"));
  EXPECT_GT(mostOfLoaderSeen, 0.9F);
  EXPECT_EQ(fade.GetColor().A, 0);
  // The last canvas in the order is drawn over the others, so the fade can cover all of them.
  EXPECT_EQ(Canvas::InDrawOrder().back(), fade.GetNode().FindInParents<Canvas>());
  EXPECT_EQ(State()["screen"], "Main");
  // No round has begun, so there must be no Start among them.
  EXPECT_THAT(StateEvents(), ElementsAre("ShowHUD"));
}

// Showing a scene switches on all of its top nodes, so one that starts hidden would be shown with it.
TEST_F(StartupTest, NoTopNodeOfASceneStartsHidden) {
  LaunchWithoutSettling();
  std::vector<std::string> hidden;
  World::Current().SceneLoaded.Add(&Driver(), [&hidden](const Scene& scene) {
    for (const Node* root : scene.Roots()) {
      if (!root->IsActive()) hidden.push_back(scene.Name() + "/" + root->Name());
    }
  });
  // Going on into a round brings the Core scene past the listener as well.
  Do("settle; tap playButton; settle");
  EXPECT_EQ(State()["screen"], "Core");
  EXPECT_THAT(hidden, testing::IsEmpty());
}

TEST_F(StartupTest, NoWriteHoldsTheStarterCoinsWithoutTheFirstStartMark) {
  int writesWithCoins = 0;
  _options.Prepare = [&](HeadlessPlatform& platform) {
    // The fault hook serves as a probe here: it looks at the file just before the move and then
    // lets every step succeed.
    platform.Files().Fault = [&](FileOperation step, const std::filesystem::path& path) {
      if (step == FileOperation::Move && path.filename() == "data.tmp") {
        const Json written = ParseJson(_data.Read("data.tmp"));
        // Both or neither. Coins saved without the mark would look like a first start that has yet
        // to give them.
        EXPECT_EQ(written.contains("currency_0"), written.contains("IsFirstStart"));
        writesWithCoins += written.contains("currency_0") ? 1 : 0;
      }
      return FaultyFiles::kNoFault;
    };
  };
  Overlay("settings/EnergyConfig.json", R"({"starterCoins": 321})");
  Launch();
  // The second start must not give the coins again: that would make 642 and not 321.
  Relaunch();
  Quit();
  // Shows that the probe saw the coins at least once, since the comparison above also passes when
  // both keys are absent.
  EXPECT_GT(writesWithCoins, 0);
  EXPECT_EQ(ParseJson(_data.Read("data"))["currency_0"], 321);
}

TEST_F(StartupTest, UnreadableSavesOutliveTheStartThatFollows) {
  _data.Write("data", "damaged file");
  _data.Write("data.bak", "damaged backup");
  Launch();
  EXPECT_EQ(_log.TakeErrors(""), 5);
  EXPECT_EQ(State()["screen"], "Main");
  // Each file is set aside under a name of its own, so the save and its backup do not replace one
  // another.
  EXPECT_EQ(_data.Read("data.corrupt"), "damaged file");
  EXPECT_EQ(_data.Read("data.bak.corrupt"), "damaged backup");
}

TEST_F(StartupTest, AFolderThatCannotBeWrittenDoesNotStopTheGame) {
  _options.Prepare = [](HeadlessPlatform& platform) {
    // Opening files fails from the launch on, so the first start has to go on without a save on
    // disk.
    platform.Files().Fail(FileOperation::Open, std::errc::read_only_file_system);
  };
  Launch();
  EXPECT_EQ(State()["screen"], "Main");
  EXPECT_GT(_log.TakeErrors("Error pushed save to file: "), 0);
  // With the fault lifted before the quit, the state kept in memory can still be written.
  Platform().Files().Fault = nullptr;
  Quit();
  EXPECT_EQ(ParseJson(_data.Read("data"))["IsFirstStart"], true);
}

TEST_F(StartupTest, BadContentAtAnyStageOfTheStartIsToldOnTheScreen) {
  const std::pair<const char*, const char*> kCases[] = {
      {"settings/EnergyConfig.json", R"({"nonsense": 1})"},
      {"settings/EnergyConfig.json", R"({"maxEnergy": 5,,,)"},
      {"settings/EnergyConfig.json", R"({"maxEnergy": "five"})"},
      {"settings/LevelsData.json", "[1,"},
      {"levels/honeycomb.json", R"({"goals": 5})"},
      {"settings/SaveSettings.json", R"({"nonsense": 1})"},
      {"scenes/Main.json", R"({"nonsense": 1})"},
  };
  for (const auto& [file, fault] : kCases) {
    SCOPED_TRACE(fault);
    // A new folder for each case, so that one fault does not carry over into the next.
    const TempFolder overlay;
    overlay.Write(file, fault);
    auto folders = FindContentFolders();
    // Added last, so that the faulty file lies over the shipped content. The fixture's own overlay
    // is not among these folders.
    folders.push_back(overlay.Path());
    HeadlessPlatform platform(_data.Path());
    app::Game game(platform, folders, 1);
    game.Launch();
    for (int frame = 0; frame < 120; ++frame) game.Step();

    // What the notice says to the player: nothing while it is not drawn.
    std::vector<std::string> told;
    if (const Node* notice = playtest::FindVisible("startupNotice")) {
      for (const Label* label : notice->FindAllInChildren<Label>()) {
        // A label inside the notice may itself be switched off, and then the player does not read
        // it.
        if (label->IsRunning()) told.push_back(label->Text());
      }
    }
    EXPECT_THAT(told, AllOf(Contains("Hexfold could not start"), Contains(testing::StartsWith(file))));
    // Taking the error by the file's name checks that the log names it too, and keeps the expected
    // error from failing the test.
    EXPECT_EQ(_log.TakeErrors(file), 1);
  }
}

TEST_F(StartupTest, ASceneThatCannotBeSetUpIsToldOnceAndTakenOutOfPlay) {
  struct Case {
    const char* File;
    const char* Fault;
    const char* Scene;
  };
  const Case kCases[] = {
      {"scenes/UI.json", R"({"nonsense": 1})", "UI"},
      // Fails as the HUD is injected, before Play has its services: there is no round scope yet.
      {"scenes/UI.json", R"({"children": {"hud": {"children": {"mainHud": {"FieldComponent": {}}}}}})", "UI"},
      {"scenes/Core.json", R"({"nonsense": 1})", "Core"},
      // Fails once the board and the boosters have been given the round's services.
      {"scenes/Core.json", R"({"children": {"roundInterface": {"children": {"last": {"Unservable": {}}}}}})", "Core"},
  };
  for (const auto& [file, fault, scene] : kCases) {
    SCOPED_TRACE(fault);
    Overlay(file, fault);
    LaunchWithoutSettling();
    // The registry belongs to the game just launched, and the type must be known before the scene
    // that names it is read.
    ComponentRegistry::Current().Add<Unservable>();
    Do("wait 4; events");
    // Core loads only once play is tapped. Where a broken UI leaves no button to tap, the command
    // would fail and throw.
    if (playtest::FindVisible("playButton") != nullptr) Do("tap playButton; wait 2");
    // Changes what the HUD and the boosters show after the scene has gone. A part of it that still
    // listened could add to the single error allowed below.
    Do("set Undo 7; set Coins 7; wait 1");

    EXPECT_EQ(_log.TakeErrors(""), 1);
    EXPECT_EQ(World::Current().FindScene(scene), nullptr);
    EXPECT_NE(playtest::FindVisible("startupNotice"), nullptr);
    // The fade is drawn over everything, so one left dark would hide the notice.
    EXPECT_EQ(World::Current().Find<FadeScreen>()->GetNode().Find<Image>()->GetColor().A, 0);
    EXPECT_THAT(StateEvents(), testing::Not(testing::Contains("Start")));
    Quit();
    // An empty patch changes nothing, so the shipped scene is whole again for the next case.
    Overlay(file, "{}");
  }
}

TEST_F(StartupTest, ADoubleTapOnPlayLoadsTheRoundOnceAndStartsItOnce) {
  Launch();
  // Drops the events of the launch, so that only those after the taps are counted.
  Events();
  Do("tap playButton; tap playButton; settle");
  // Loading the round a second time would add a fourth scene.
  EXPECT_EQ(World::Current().Scenes().size(), 3);
  EXPECT_EQ(std::ranges::count(StateEvents(), "Start"), 1);
  EXPECT_EQ(State()["screen"], "Core");
}

TEST_F(StartupTest, AListedDevicesNotchMovesTheInterface) {
  Launch();
  const float top = ScreenRect(*playtest::FindVisible("settingsButton")).Max().y;
  // The model is given to the device at launch, hence the relaunch.
  _options.Model = "Simulated Notch Phone";
  Relaunch();
  // The top edge must come down by 0.055 * 1080 = 59.4 units, give or take half a unit.
  EXPECT_NEAR(ScreenRect(*playtest::FindVisible("settingsButton")).Max().y, top - 0.055F * 1080, 0.5F);
}

TEST_F(StartupTest, EveryTextHasOneHomeAndBothLanguages) {
  LaunchWithoutSettling();
  const ContentLibrary& content = ContentLibrary::Current();
  std::set<std::string> keys;
  for (const std::string& address : content.List("strings/UI")) {
    const Json part = content.ReadJson(content.Resolve(address));
    for (const auto& [key, texts] : part.items()) {
      // The insert reports false for a key that is already there, whether from this file or an
      // earlier one.
      EXPECT_TRUE(keys.insert(key).second) << key << " is given again in " << address;
      // A missing language reads as an empty text, so absent and blank both fail.
      EXPECT_FALSE(texts.value("en", "").empty() || texts.value("uk", "").empty()) << key;
    }
  }
  EXPECT_FALSE(keys.empty());
}

}  // namespace

}  // namespace hexfold
