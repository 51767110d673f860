// Usage: sound_baker INSTRUMENTS PIECES FOLDER. Plays each named piece of the file PIECES into FOLDER/<name>.ogg.

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "ogg_file.hpp"

// Returns 2 for a wrong number of arguments and 1 for a failure. The first bad piece stops the
// run, and files written before it stay.
int main(int argc, char** argv) {
  using namespace hexfold::sound_baker;
  if (argc != 4) {
    std::cerr << "usage: sound_baker INSTRUMENTS PIECES FOLDER\n";
    return 2;
  }
  // Names the input being worked on, so the handler below can say which file or piece failed.
  std::string place = argv[1];
  try {
    // A file that cannot be opened gives the parser empty input, which throws. Instruments come
    // first because reading a piece looks them up.
    const Instruments instruments = ReadInstruments(nlohmann::json::parse(std::ifstream(argv[1])));
    place = argv[2];
    const auto pieces = nlohmann::json::parse(std::ifstream(argv[2]));
    const std::filesystem::path folder = argv[3];
    std::filesystem::create_directories(folder);
    for (const auto& [name, piece] : pieces.items()) {
      place = std::string(argv[2]) + ": " + name;
      WriteOggFile(folder / (name + ".ogg"), Render(ReadPiece(piece, instruments)));
    }
  } catch (const std::exception& error) {
    std::cerr << place << ": " << error.what() << '\n';
    return 1;
  }
}
