#pragma once

#include <string>

namespace hexfold::playtest {

// How the picture of the round on the screen differs from its model, or an empty text. Every cell and blocker must have
// one view, whole and on its own tile, and there must be no other. Only meaningful once the board has settled and no
// finger is down.
std::string FindBoardFault();

}  // namespace hexfold::playtest
