#pragma once

// Plays the real game on the headless platform, a frame at a time. The driver itself knows only frames and fingers.
// Commands, the fields of `state` and the reasons why `settle` goes on waiting are added by the functions listed in
// extensions.hpp.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.hpp"
#include "engine/content/json.hpp"
#include "playtest/options.hpp"
#include "playtest/words.hpp"

namespace hexfold::playtest {

// An `Object`, so that extensions can listen in its name.
class Driver : public Object {
 public:
  // Takes the words after the command's name, and may add to the answer. It fails by throwing.
  using Command = std::function<void(const Words& arguments, Json& answer)>;
  static constexpr int kAnyCount = -1;

  // Launches the game and runs no frame yet. Throws when the game cannot start.
  explicit Driver(const Options& options);
  // Quits the game normally.
  ~Driver() override;

  // One line of a script: {"ok": true, ...} or {"ok": false, "error": "..."}.
  Json Run(std::string_view line);

  void Step(float realSeconds = FrameClock::kFrameSeconds);
  void Wait(float seconds);
  // Until nothing has been busy for a second. Throws after a minute, and names what still is.
  void Settle();
  // The first reason for which the game is not at rest, or an empty text.
  std::string BusyReason() const;
  Json State() const;

  // A finger's doings arrive in the next frame. `TapAt` runs the two frames that it takes.
  void Finger(PointerAction action, Vec2 screenPoint, int finger = 0) { _game.Point({action, screenPoint, finger}); }
  void TapAt(Vec2 screenPoint);
  // Loses the focus, pauses, moves the device clock on and comes back.
  void Background(double seconds);

  HeadlessPlatform& Platform() { return _platform; }
  app::Game& Game() { return _game; }
  std::uint64_t Seed() const { return _seed; }
  int ErrorCount() const { return _errorCount; }

  // One name may have a command for each count of arguments.
  void AddCommand(std::string name, int argumentCount, Command command);
  void AddState(std::function<void(Json& state)> describe) { _describers.push_back(std::move(describe)); }
  void AddBusyReason(std::string reason, std::function<bool()> isBusy);
  Signal<> FrameStarting;
  Signal<> FrameEnded;

 private:
  const Command& FindCommand(const std::string& name, int argumentCount) const;

  std::uint64_t _seed;
  int _errorCount = 0;
  LogTap _errorTap;
  HeadlessPlatform _platform;
  app::Game _game;
  std::map<std::string, std::map<int, Command>> _commands;
  std::vector<std::function<void(Json&)>> _describers;
  std::vector<std::pair<std::string, std::function<bool()>>> _busyReasons;
};

}  // namespace hexfold::playtest
