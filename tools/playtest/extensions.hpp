#pragma once

// What the driver knows of the game. Each of these lives in a file of its own, and is called once the scene "Boot"
// stands and before the first frame.

namespace hexfold::playtest {

class Driver;

// events, and the screen and the window.
void AddApplicationCommands(Driver& driver);
// wait, settle, background, state.
void AddTimeCommands(Driver& driver);
// tap NAME, touch, where NAME.
void AddInterfaceCommands(Driver& driver);
// play, cells, queue, set, tap C R, tiles, where C R, drag.
void AddRoundCommands(Driver& driver);
// The round, and what the player owns.
void AddRoundState(Driver& driver);
// bot.
void AddBotCommand(Driver& driver);
// monkey.
void AddMonkeyCommand(Driver& driver);
// shot.
void AddShotCommand(Driver& driver);

inline void AddExtensions(Driver& driver) {
  AddApplicationCommands(driver);
  AddTimeCommands(driver);
  AddInterfaceCommands(driver);
  AddRoundCommands(driver);
  AddRoundState(driver);
  AddBotCommand(driver);
  AddMonkeyCommand(driver);
  AddShotCommand(driver);
}

}  // namespace hexfold::playtest
