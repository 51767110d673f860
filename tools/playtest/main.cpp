/*
 * Runs a script from standard input against a newly launched game and prints one line of JSON for
 * each command. A failed command does not stop the script, but turns the exit code from 0 to 1.
 */
#include <iostream>

#include "engine/headless/temp_folder.hpp"
#include "playtest/driver.hpp"

namespace {

using namespace hexfold;

// Whether every command succeeded.
bool RunScript(playtest::Options options) {
  // Declared before the driver and so destroyed after it: the folder must outlast the game, which
  // quits in the driver's destructor.
  const TempFolder freshData;
  if (options.Data.empty()) options.Data = freshData.Path();
  playtest::Driver driver(options);
  if (options.SettlesFirst) driver.Settle();

  bool isGood = true;
  for (std::string line; std::getline(std::cin, line);) {
    const playtest::Words words = playtest::SplitWords(line);
    if (words.empty() || words.front().starts_with('#')) continue;
    const Json answer = driver.Run(line);
    isGood &= answer["ok"].get<bool>();
    std::cout << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
  return isGood;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 1 && arguments.front() == "--help") {
    std::cout << playtest::Options::Usage();
    return 0;
  }
  // Bad arguments end with 2 and the usage, other exceptions with 1. The narrower handler has to
  // come first, or the general one would take its errors.
  try {
    return RunScript(playtest::Options::Parse(arguments)) ? 0 : 1;
  } catch (const std::invalid_argument& error) {
    std::cerr << "playtest: " << error.what() << '\n' << playtest::Options::Usage();
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
