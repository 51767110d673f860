/*
 * Turns JSON into instruments and into pieces whose notes carry seconds and hertz. Instruments are
 * read first, because each track looks its own up by name and copies it into its notes. Tracks
 * append to one shared list, so a piece's notes are not in order of time across tracks. Missing
 * required keys and unknown names throw.
 */
#include "score.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace hexfold::sound_baker {
namespace {

Partial ReadPartial(const nlohmann::json& json) { return {json.at(0), json.at(1), json.at(2)}; }

// A letter and an octave, such as "A4". Everything is in C major, so there are no sharps.
double FrequencyOf(const std::string& name) {
  const auto semitone = name.size() == 2 ? std::string_view("C.D.EF.G.A.B").find(name[0]) : std::string::npos;
  if (semitone == std::string::npos) throw std::runtime_error("'" + name + "' is not a note");
  // The index in the string above is the number of semitones over C, with dots in place of the
  // sharps, and A is at 9. C4 gives 0 - 9 = -9 and so about 261.6 Hz; A5 gives 12 and so 880 Hz.
  const int fromA4 = static_cast<int>(semitone) - 9 + 12 * (name[1] - '4');
  return 440 * std::exp2(fromA4 / 12.0);
}

// Each word is one step: a note, a chord ("C4+E4"), "-" to hold, or "." to rest. Bar lines are for the eye.
std::vector<std::string> ReadSteps(const nlohmann::json& lines) {
  std::vector<std::string> steps;
  for (const std::string line : lines) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (word != "|") steps.push_back(word);
    }
  }
  if (steps.empty()) throw std::runtime_error("a track has no notes");
  return steps;
}

void AddTrack(const nlohmann::json& track, double secondsPerBeat, const Instruments& instruments, Piece& piece) {
  const auto steps = ReadSteps(track.at("notes"));
  const double step = track.value("step", 1.0) * secondsPerBeat;
  // In a loop, a short track repeats.
  const auto count =
      piece.LoopSeconds > 0 ? static_cast<std::size_t>(std::lround(piece.LoopSeconds / step)) : steps.size();
  // A loop of 8 seconds with steps of 0.5 has 16 steps: a track of 4 words plays four times, while
  // one of 5 would be cut off and throws. Outside a loop the count is the track's own length, so
  // this passes.
  if (count % steps.size() != 0) throw std::runtime_error("a track does not fill the loop evenly");

  Note note{.Voice = instruments.at(track.at("instrument")),
            .Gain = track.value("gain", 1.0),
            .Pan = track.value("pan", 0.0)};
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& word = steps[i % steps.size()];
    // Neither word starts a note; a hold has already been counted into the note before it.
    if (word == "-" || word == ".") continue;
    note.Start = static_cast<double>(i) * step;
    note.Length = step;
    // With steps of 0.5, "C4 - - E4" makes C4 last 1.5 seconds. The search runs on into the
    // track's next repeat but stops at the end of the loop, so holds at the very beginning do not
    // lengthen the last note.
    for (std::size_t next = i + 1; next < count && steps[next % steps.size()] == "-"; ++next) note.Length += step;

    // The notes of a chord share start, length, gain and pan, and differ just in frequency.
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) {
      note.Frequency = FrequencyOf(name);
      piece.Notes.push_back(note);
    }
  }
}

}  // namespace

Instruments ReadInstruments(const nlohmann::json& json) {
  Instruments instruments;
  for (const auto& [name, source] : json.items()) {
    // The new entry holds the struct's defaults, which serve below as the fallbacks for missing
    // keys. Without a noise entry its gain stays 0, which is silent.
    Instrument& instrument = instruments[name];
    for (const auto& partial : source.at("partials")) instrument.Partials.push_back(ReadPartial(partial));
    instrument.Attack = source.value("attack", instrument.Attack);
    instrument.Release = source.value("release", instrument.Release);
    instrument.Glide = source.value("glide", instrument.Glide);
    instrument.GlideTime = source.value("glideTime", instrument.GlideTime);
    if (source.contains("noise")) instrument.Noise = ReadPartial(source["noise"]);
  }
  return instruments;
}

Piece ReadPiece(const nlohmann::json& json, const Instruments& instruments) {
  // The tempo is in beats per minute, so without one a beat is a second. At 120 a beat is 0.5
  // seconds, and 16 loop beats make 8 seconds.
  const double secondsPerBeat = 60 / json.value("tempo", 60.0);
  // The loop length has to be set before the tracks are added, because it decides how often each
  // one repeats.
  Piece piece{.Reverb = json.value("reverb", 0.0), .LoopSeconds = json.value("loopBeats", 0.0) * secondsPerBeat};
  for (const auto& track : json.at("tracks")) AddTrack(track, secondsPerBeat, instruments, piece);
  return piece;
}

}  // namespace hexfold::sound_baker
