#pragma once

// What the driver knows of the game. Each of these lives in a file of its own, and is called once the scene "Boot"
// stands and before the first frame.

namespace hexfold::playtest {

class Driver;

// events, and the screen and the window.
void AddApplicationCommands(Driver& driver);
// wait, settle, background, state.
void AddTimeCommands(Driver& driver);
// tap NAME, touch.
void AddInterfaceCommands(Driver& driver);
// shot.
void AddShotCommand(Driver& driver);

inline void AddExtensions(Driver& driver) {
  AddApplicationCommands(driver);
  AddTimeCommands(driver);
  AddInterfaceCommands(driver);
  AddShotCommand(driver);
}

}  // namespace hexfold::playtest
