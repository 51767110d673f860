/*
 * Picks a benchmark by its first argument, runs it on a settled driver and prints its JSON to
 * stdout, with errors on stderr. The exit code is 0 for a result, 2 for an unknown or absent
 * scenario and 1 for an exception.
 */
#include <iostream>
#include <map>

#include "engine/headless/temp_folder.hpp"
#include "game/scenarios.hpp"

int main(int argc, char** argv) {
  using namespace hexfold;
  try {
    const std::map<std::string_view, Json (*)(playtest::Driver&)> scenarios{
        {"cascade", bench::MeasureCascade},    {"gravity", bench::MeasureGravity},
        {"window", bench::MeasureWindow},      {"longest", bench::MeasureLongestFrame},
        {"still", bench::MeasureStillScreens}, {"headless", bench::MeasureHeadless}};
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (arguments.empty() || !scenarios.contains(arguments.front())) {
      std::cerr << "Usage: bench_game cascade|gravity|window|longest|still|headless --overlay bench/content "
                   "[playtest's options]\n";
      return 2;
    }

    // Declared before the driver, so that the folder outlives it.
    const TempFolder data;
    // The scenario's name is dropped; the rest belongs to the playtest.
    auto options = playtest::Options::Parse(std::span(arguments).subspan(1));
    options.Data = data.Path();
    playtest::Driver driver(options);
    driver.Settle();
    std::cout << scenarios.at(arguments.front())(driver) << '\n';
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "bench_game: " << error.what() << '\n';
    return 1;
  }
}
