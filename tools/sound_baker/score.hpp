#pragma once

// What the files in content/sound describe: instruments, and pieces played on them.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hexfold::sound_baker {

// One sine of an instrument.
struct Partial {
  // Of the note's frequency.
  double Ratio = 1;
  double Gain = 1;
  // Seconds in which it falls to a third.
  double Decay = 1;
};

struct Instrument {
  std::vector<Partial> Partials;
  double Attack = 0.004;
  // Seconds in which it dies away once the note has ended.
  double Release = 0.3;
  // The note starts this many semitones off, and slides home within about `GlideTime`.
  double Glide = 0;
  double GlideTime = 0.03;
  // A breath of noise around `Ratio` times the note's frequency.
  Partial Noise{.Gain = 0};
};

struct Note {
  Instrument Voice;
  double Start = 0;
  double Length = 0;
  double Frequency = 0;
  double Gain = 1;
  // From -1, left, to 1.
  double Pan = 0;
};

struct Piece {
  std::vector<Note> Notes;
  double Reverb = 0;
  // Above 0 for music, whose end runs on into its beginning.
  double LoopSeconds = 0;
};

using Instruments = std::map<std::string, Instrument>;

// These throw on bad input.
Instruments ReadInstruments(const nlohmann::json& json);
Piece ReadPiece(const nlohmann::json& json, const Instruments& instruments);

}  // namespace hexfold::sound_baker
