#include "play/support/play_test.hpp"

#include <sstream>

namespace hexfold {

PlayTest::PlayTest() {
  _options.Data = _data.Path();
  _options.Overlay = _overlay.Path();
  // An offer would cover the main screen. A test of offers lays its own file, or "{}" for the shipped ones, over this.
  Overlay("settings/OffersConfig.json", R"({"offers": []})");
}

void PlayTest::Launch() {
  LaunchWithoutSettling();
  Driver().Settle();
}

void PlayTest::LaunchWithoutSettling() {
  Quit();
  _driver.emplace(_options);
}

void PlayTest::Quit() {
  if (!_driver) return;
  _options.NowMilliseconds = Platform().Clock().UtcMilliseconds();
  _driver.reset();
}

void PlayTest::Relaunch(double secondsAway) {
  Quit();
  _options.NowMilliseconds += std::llround(secondsAway * 1000);
  Launch();
}

Json PlayTest::Do(std::string_view commands) {
  Json answer;
  std::istringstream stream{std::string(commands)};
  for (std::string command; std::getline(stream, command, ';');) {
    answer = Driver().Run(command);
    if (answer["ok"] == false) throw std::runtime_error(command + ": " + answer["error"].get<std::string>());
  }
  return answer;
}

}  // namespace hexfold
