/*
 * Tests the command driver that the other play tests rely on. It covers how a failed command is
 * reported, that taps obey the hit test, that settling gives up in the end, what the game hears
 * when it goes to the background, and that screenshots show the current screen. Commands that
 * should fail go through Run, whose answer carries the error.
 */
#include <stb/stb_image.h>

#include "play/support/play_test.hpp"

namespace hexfold {
namespace {

using testing::HasSubstr;
using DriverTest = PlayTest;

TEST_F(DriverTest, ABadCommandSaysWhyAndTheGameGoesOn) {
  const std::pair<const char*, const char*> kCases[] = {
      {"dance", "unknown command"},
      {"wait", "does not take 0"},
      {"wait 1x", "not a number"},
      {"wait nan", "not a number"},
      {"background -1", "not a number"},
      {"tap pauseButton", "no node 'pauseButton' is visible"},
      {"shot /no/such/folder/a.png", "cannot write"},
  };
  Launch();
  // A missing error is read as an empty text, which holds none of the reasons, so a command that
  // wrongly succeeds fails the check.
  for (const auto& [command, reason] : kCases) EXPECT_THAT(Driver().Run(command).value("error", ""), HasSubstr(reason));
  EXPECT_EQ(Do("state")["screen"], "Main");
}

TEST_F(DriverTest, ATapGoesThroughTheHitTestAndSoNotThroughAWindow) {
  Launch();
  EXPECT_EQ(Do("tap settingsButton; settle; state")["window"], "Settings");
  // The play button lies behind the settings window, so the tap at its place does not start a
  // round.
  EXPECT_EQ(Do("tap playButton; settle; state")["screen"], "Main");
}

TEST_F(DriverTest, SettleFailsAfterAMinuteAndNamesWhatIsBusy) {
  Launch();
  // This reason does not go away, so the settle can end only by giving up.
  Driver().AddBusyReason("the kettle is on", [] { return true; });
  EXPECT_THAT(Driver().Run("settle").value("error", ""), HasSubstr("the kettle is on"));
}

TEST_F(DriverTest, BackgroundTellsTheGameInAPhonesOrderWithTheClockMovedOn) {
  Launch();
  const std::int64_t start = Platform().Clock().UtcMilliseconds();
  std::vector<std::string> heard;
  const auto note = [&](const char* what) {
    // Times are noted relative to the start, which makes them exact: 90 seconds become 90000, and
    // the jump has to fall between pause and resume.
    heard.push_back(Format("{0} at {1}", what, Platform().Clock().UtcMilliseconds() - start));
  };
  const Object listener;
  Platform().FocusChanged.Add(&listener, [&](bool focused) { note(focused ? "focus" : "blur"); });
  Platform().PauseChanged.Add(&listener, [&](bool paused) { note(paused ? "pause" : "resume"); });
  Do("background 90");
  EXPECT_THAT(heard, testing::ElementsAre("blur at 0", "pause at 0", "resume at 90000", "focus at 90000"));
}

TEST_F(DriverTest, AShotHasTheScreensSizeAndFollowsTheGame) {
  _options.Size = {300, 500};
  Launch();
  const TempFolder shots;
  Do(Format("shot {0}/main.png; tap settingsButton; settle; shot {0}/settings.png", shots.Path().string()));
  EXPECT_NE(shots.Read("main.png"), shots.Read("settings.png"));
  glm::ivec2 size;
  // Reads the size from the image's header and returns 1 on success. The test must stop on
  // failure, as the size would then have no value to compare.
  ASSERT_EQ(stbi_info((shots.Path() / "main.png").c_str(), &size.x, &size.y, nullptr), 1);
  EXPECT_EQ(size, glm::ivec2(300, 500));
}

}  // namespace
}  // namespace hexfold
