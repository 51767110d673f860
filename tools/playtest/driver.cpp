/*
 * Runs the game under a script's control, frame by frame. The constructor sets up the pretended
 * device, launches the game and lets the extensions register commands, busy reasons and state
 * describers. Run looks up a command line among them and answers in JSON, while Step advances the
 * game and underlies Wait, Settle, TapAt and Background.
 */
#include "playtest/driver.hpp"

#include "engine/platform/content_folders.hpp"
#include "foundation/scopes/injection.hpp"
#include "playtest/extensions.hpp"

namespace hexfold::playtest {

namespace {

constexpr int kFramesPerSecond = 60;

std::vector<std::filesystem::path> ContentWithOverlay(const Options& options) {
  auto folders = FindContentFolders();
  if (!options.Overlay.empty()) folders.push_back(options.Overlay);
  return folders;
}

}  // namespace

Driver::Driver(const Options& options)
    : _seed(options.Seed),
      _errorTap([this](LogLevel level, std::string_view) { _errorCount += level == LogLevel::Error ? 1 : 0; }),
      _platform(options.Data),
      _game(_platform, ContentWithOverlay(options), options.Seed) {
  // Screen, clock and device are set before Launch, so the game sees them from its start. Prepare
  // comes last of these and can override the platform's values.
  Screen& screen = Screen::Current();
  screen.Size = options.Size;
  screen.SafeArea = {0, 0, options.Size.x, options.Size.y - options.Notch};
  _platform.Clock().Set(options.NowMilliseconds);
  _platform.Info.Model = options.Model;
  _platform.Info.Language = options.Language;
  if (options.Prepare) options.Prepare(_platform);

  _game.Launch();
  // Launch gives no result here, so a missing application scope is the sign of failure. The
  // extensions need that scope and come after the check.
  if (!ApplicationScope::Exists()) throw std::runtime_error("the game could not start; the log says why");
  AddExtensions(*this);
}

Driver::~Driver() {
  EndLifetime();
  _game.Quit();
}

// Any standard exception becomes an answer with "ok" false, so a script can go on after a failed
// command. What the command had already put into its answer is dropped.
Json Driver::Run(std::string_view line) {
  try {
    Words words = SplitWords(line);
    if (words.empty()) throw std::invalid_argument("no command");
    const Command& command = FindCommand(words.front(), static_cast<int>(words.size()) - 1);
    // Commands get only their arguments, so words[0] is the first of them.
    words.erase(words.begin());
    Json answer{{"ok", true}};
    command(words, answer);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

const Driver::Command& Driver::FindCommand(const std::string& name, int argumentCount) const {
  const auto forms = _commands.find(name);
  if (forms == _commands.end()) throw std::invalid_argument(Format("unknown command '{0}'", name));
  // A form for the exact number of arguments goes before one that takes any number.
  for (const int count : {argumentCount, kAnyCount}) {
    if (const auto form = forms->second.find(count); form != forms->second.end()) return form->second;
  }
  throw std::invalid_argument(Format("'{0}' does not take {1} arguments", name, argumentCount));
}

void Driver::Step(float realSeconds) {
  FrameStarting.RaiseUnguarded();
  _game.Step(realSeconds);
  FrameEnded.RaiseUnguarded();
}

void Driver::Wait(float seconds) {
  // Rounds to whole frames: 0.5 s runs 30, and 0.005 s runs none.
  for (int frames = RoundToInt(seconds * kFramesPerSecond); frames > 0; --frames) Step();
}

// Returns after 60 quiet frames in a row; one busy frame starts the count again, which bridges
// short gaps between two animations. It gives up after 3600 frames and names the last reason seen.
void Driver::Settle() {
  std::string lastReason;
  int quietFrames = 0;
  for (int frame = 0; frame < 60 * kFramesPerSecond; ++frame) {
    Step();
    if (std::string reason = BusyReason(); !reason.empty()) {
      lastReason = std::move(reason);
      quietFrames = 0;
    } else if (++quietFrames == kFramesPerSecond) {
      return;
    }
  }
  throw std::runtime_error("not settled after 60 s: " + lastReason);
}

// The first reason in order of registration wins, and an empty string means idle, so a reason's
// text must not be empty.
std::string Driver::BusyReason() const {
  for (const auto& [reason, isBusy] : _busyReasons) {
    if (isBusy()) return reason;
  }
  return {};
}

Json Driver::State() const {
  Json state = Json::object();
  // All describers write into one object; a later one overwrites an equal key.
  for (const auto& describe : _describers) describe(state);
  return state;
}

void Driver::TapAt(Vec2 screenPoint) {
  Finger(PointerAction::Press, screenPoint);
  // The frame between press and release lets the game see them as two separate events.
  Step();
  Finger(PointerAction::Release, screenPoint);
  Step();
}

void Driver::Background(double seconds) {
  // Leaves and returns in mirrored order. No frame runs in between; only the platform's clock
  // moves on, by 1500 ms for 1.5 s.
  _game.SetFocused(false);
  _game.SetPaused(true);
  _platform.Sleep(std::llround(seconds * 1000));
  _game.SetPaused(false);
  _game.SetFocused(true);
  // Real time went on meanwhile, and the first frame back sees that as a stall.
  Step(static_cast<float>(seconds) + FrameClock::kFrameSeconds);
}

void Driver::AddCommand(std::string name, int argumentCount, Command command) {
  // Forms of one name are kept by argument count; registering the same pair again replaces the
  // command.
  _commands[std::move(name)][argumentCount] = std::move(command);
}

void Driver::AddBusyReason(std::string reason, std::function<bool()> isBusy) {
  _busyReasons.emplace_back(std::move(reason), std::move(isBusy));
}

}  // namespace hexfold::playtest
