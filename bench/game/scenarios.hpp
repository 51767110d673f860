#pragma once

// Each of these plays a new player's game and gives its figures. It throws when the game does not do what is to be
// measured.

#include "playtest/driver.hpp"

namespace hexfold::bench {

// The mean drawn frame while a full 7x7 board merges five times over,
Json MeasureCascade(playtest::Driver& driver);
// while the same board lies under gravity's arrows and their glint,
Json MeasureGravity(playtest::Driver& driver);
// and while the pause window opens and closes above it.
Json MeasureWindow(playtest::Driver& driver);

// The most work in one frame of a visit to every window and a round of every level.
Json MeasureLongestFrame(playtest::Driver& driver);
// The frames drawn in some seconds without input, on the main screen and in a round.
Json MeasureStillScreens(playtest::Driver& driver);
// How many times faster than real time the bot plays the level on which it is slowest. It needs no display.
Json MeasureHeadless(playtest::Driver& driver);

}  // namespace hexfold::bench
