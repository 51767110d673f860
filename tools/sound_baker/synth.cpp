/*
 * Renders a piece into samples. Each note is a sum of decaying sines and filtered noise under an
 * envelope; the notes are mixed into a channel, and reverb is added to the whole mix. An effect
 * becomes one mono channel with its quiet end trimmed. A loop becomes a left and a right channel
 * of exactly the loop's length, with the overhang folded back in.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace hexfold::sound_baker {
namespace {

constexpr double kTau = 2 * std::numbers::pi;
constexpr double kSampleSeconds = 1.0 / kSampleRate;

// Root mean squares: of an effect's loudest 50 ms, and of a whole loop.
constexpr double kEffectLoudness = 0.16;
constexpr double kMusicLoudness = 0.07;

std::size_t Samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

// The factor that, applied once per sample, brings a level down to 1/e, about 0.37, after `decay`
// seconds.
double FallPerSample(double decay) { return std::exp(-kSampleSeconds / decay); }

void AddPartial(const Note& note, const Partial& partial, Channel& wave) {
  const double frequency = note.Frequency * partial.Ratio;
  // Samples cannot hold frequencies above half their rate; higher ones would fold back as false
  // tones. Partials are dropped a little below that limit.
  if (frequency > kSampleRate * 0.4) return;
  const double fall = FallPerSample(partial.Decay);
  const double glideFall = FallPerSample(note.Voice.GlideTime);
  // The bend is how far the frequency is off, as a fraction: a glide of 12 semitones gives 1,
  // which starts at twice the frequency and then shrinks towards 0.
  double bend = std::exp2(note.Voice.Glide / 12) - 1;
  double level = partial.Gain;
  double phase = 0;
  // Stops once the partial is inaudible: with a gain and decay of 1, after about 11.5 seconds.
  for (std::size_t i = 0; i < wave.size() && level > 1e-5; ++i, level *= fall) {
    wave[i] += static_cast<float>(level * std::sin(phase));
    // The phase is summed step by step rather than computed from the time, so a changing frequency
    // causes no jump in the wave.
    phase += kTau * frequency * (1 + bend) * kSampleSeconds;
    bend = std::abs(bend) > 1e-6 ? bend * glideFall : 0;
  }
}

// White noise through a state-variable band-pass filter.
void AddNoise(const Note& note, Channel& wave) {
  const Partial& noise = note.Voice.Noise;
  // This kind of filter turns unstable when tuned too high, hence the cap at 6000 Hz.
  const double tuning =
      2 * std::sin(std::numbers::pi * std::min(note.Frequency * noise.Ratio, 6000.0) * kSampleSeconds);
  const double fall = FallPerSample(noise.Decay);
  // Seeded from the note's start, so the same piece renders the same each time, while notes
  // starting on different samples get different noise.
  auto state = static_cast<std::uint32_t>(Samples(note.Start));
  double level = noise.Gain;
  double low = 0;
  double band = 0;
  for (std::size_t i = 0; i < wave.size() && level > 1e-5; ++i, level *= fall) {
    state = state * 1664525U + 1013904223U;
    low += tuning * band;
    // Unsigned overflow keeps the generator within 32 bits, and the division maps its state to the
    // range from -1 to 1. The band uses the low value just updated above, so the order of these
    // lines matters.
    band += tuning * (state / 2147483648.0 - 1 - low - 0.6 * band);
    wave[i] += static_cast<float>(level * band);
  }
}

Channel RenderNote(const Note& note) {
  const Instrument& voice = note.Voice;
  Channel wave(Samples(note.Length + voice.Release));
  for (const Partial& partial : voice.Partials) AddPartial(note, partial, wave);
  AddNoise(note, wave);
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const double time = static_cast<double>(i) * kSampleSeconds;
    const double rise = std::min(time / voice.Attack, 1.0);
    // Stays at 1 until the note ends, then falls to 0 over the release. For a length of 0.5 and a
    // release of 0.3, it is 0.5 at 0.65 seconds, and squared that is 0.25.
    const double fade = std::clamp(1 - (time - note.Length) / voice.Release, 0.0, 1.0);
    // The cubic in `rise` starts and ends with a flat slope, so the attack has no corner to click.
    wave[i] *= static_cast<float>(note.Gain * rise * rise * (3 - 2 * rise) * fade * fade);
  }
  return wave;
}

// Damped feedback delays side by side, then all-pass filters that smear their echoes. `spread` detunes one ear's.
Channel Reverberate(const Channel& dry, std::size_t spread, float feedback) {
  Channel wet(dry.size());
  for (const std::size_t length : {1213, 1433, 1663, 1871, 2083, 2311}) {
    Channel line(length + spread);
    float damped = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      // The line is a ring: the slot holds what was written one full length earlier, and is read
      // before being overwritten. Feedback must stay below 1, or the echoes would grow instead of
      // dying away.
      float& slot = line[i % line.size()];
      wet[i] += slot / 6;
      damped += 0.55F * (slot - damped);
      slot = dry[i] + feedback * damped;
    }
  }
  for (const std::size_t length : {523, 307, 131}) {
    Channel line(length + spread);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      // The two factors of 0.6 belong together: only when they are equal does the filter leave the
      // balance of frequencies unchanged.
      const float stored = wet[i] + 0.6F * slot;
      wet[i] = slot - 0.6F * stored;
      slot = stored;
    }
  }
  return wet;
}

// One ear's share of the piece, with `tail` seconds after the last note. `side` is -1, 1, or 0 for mono.
Channel RenderChannel(const Piece& piece, int side, double tail) {
  Channel mix;
  for (const Note& note : piece.Notes) {
    const Channel wave = RenderNote(note);
    const std::size_t start = Samples(note.Start);
    // The squares of the two ears' shares add up to 2, so panning keeps the total power: a pan of
    // 0.5 gives about 0.71 left and 1.22 right. Mono ignores the pan. Beyond -1 to 1 the root
    // would be of a negative number.
    const auto share = static_cast<float>(std::sqrt(1 + side * note.Pan));
    // Notes may come in any order, so the mix only ever grows. The tail is added here because the
    // reverb returns no more samples than it is given.
    mix.resize(std::max(mix.size(), start + wave.size() + Samples(tail)));
    for (std::size_t i = 0; i < wave.size(); ++i) mix[start + i] += share * wave[i];
  }
  const Channel wet = Reverberate(mix, side > 0 ? 29 : 0, side == 0 ? 0.62F : 0.86F);
  for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += static_cast<float>(piece.Reverb) * wet[i];
  return mix;
}

// Keeps a running sum of squares, adding the newest sample and dropping the one that leaves the
// window. With a window as long as the channel nothing is dropped, and the result is the root mean
// square of the whole.
double LoudestWindow(const Channel& channel, std::size_t window) {
  double energy = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < channel.size(); ++i) {
    energy += channel[i] * channel[i];
    if (i >= window) energy -= channel[i - window] * channel[i - window];
    loudest = std::max(loudest, energy);
  }
  return std::sqrt(loudest / static_cast<double>(window));
}

void Amplify(Channel& channel, double gain) {
  for (float& sample : channel) sample *= static_cast<float>(gain);
}

Channel RenderEffect(const Piece& piece) {
  Channel channel = RenderChannel(piece, 0, 1);
  // Scaled before the end is trimmed, so the trim's threshold applies to the final loudness and
  // not to the score's own gains.
  Amplify(channel, kEffectLoudness / LoudestWindow(channel, Samples(0.05)));
  while (std::abs(channel.back()) < 2e-4F) channel.pop_back();
  return channel;
}

// What rings on past the end is laid over the beginning, so the loop has no seam.
Channel RenderLoop(const Piece& piece, int side) {
  const Channel played = RenderChannel(piece, side, 5);
  Channel loop(Samples(piece.LoopSeconds));
  // In a loop of 8 seconds, what sounds at 9.5 is added at 1.5; a tail longer than the loop wraps
  // round more than once.
  for (std::size_t i = 0; i < played.size(); ++i) loop[i % loop.size()] += played[i];
  Amplify(loop, kMusicLoudness / LoudestWindow(loop, loop.size()));
  return loop;
}

}  // namespace

std::vector<Channel> Render(const Piece& piece) {
  // Left comes first, then right.
  if (piece.LoopSeconds > 0) return {RenderLoop(piece, -1), RenderLoop(piece, 1)};
  return {RenderEffect(piece)};
}

}  // namespace hexfold::sound_baker
