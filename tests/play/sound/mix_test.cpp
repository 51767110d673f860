/*
 * Measures the decoded samples of the game's sounds: how even the effects are, how the themes join
 * end to start, and how high a busy moment peaks. For the last, the game runs against a recording
 * audio device and the test adds up the recorded sounds itself. Clips are found through the
 * running game's content, so each test launches before it decodes.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "engine/audio/audio_clip.hpp"
#include "engine/base/c_handle.hpp"
#include "engine/content/read.hpp"
#include "play/support/play_test.hpp"

namespace hexfold {
namespace {

constexpr std::size_t kSampleRate = 44100;
using Samples = std::vector<float>;

// The first channel of a clip.
Samples Decode(const std::string& address) {
  const CHandle<stb_vorbis, stb_vorbis_close> decoder(
      stb_vorbis_open_filename(LoadAsset<AudioClip>(address)->File().c_str(), nullptr, nullptr));
  // The length is counted per channel, so one buffer of that size holds the whole first channel.
  Samples samples(stb_vorbis_stream_length_in_samples(decoder.get()));
  float* channel = samples.data();
  stb_vorbis_get_samples_float(decoder.get(), 1, &channel, static_cast<int>(samples.size()));
  return samples;
}

// Troughs count as much as crests, and an empty span gives 0.
float Peak(std::span<const float> samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0F,
                         [](float most, float s) { return std::max(most, std::abs(s)); });
}

// Of the loudest 50 ms, in decibels.
float Loudness(const Samples& samples) {
  // 44100 / 20 = 2205 samples.
  constexpr std::size_t kWindow = kSampleRate / 20;
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // A running sum of squares: once the window is full, the sample that leaves is taken off as
    // the new one is added. At i = 2205 sample 0 goes, and 1 to 2205 remain.
    energy += samples[i] * samples[i] - (i >= kWindow ? samples[i - kWindow] * samples[i - kWindow] : 0);
    most = std::max(most, energy);
  }
  // The mean square in decibels: a steady level of 0.1 sums to 22.05, and 22.05 / 2205 = 0.01
  // gives -20. A clip shorter than the window is still divided by the whole window.
  return static_cast<float>(10 * std::log10(most / kWindow));
}

class MixTest : public PlayTest {};

TEST_F(MixTest, TheEffectsAreEvenlyLoudAndEndInSilence) {
  Launch();
  std::vector<float> levels;
  for (const std::string& address : ContentLibrary::Current().List("sound", ".ogg")) {
    if (address.ends_with("_theme")) continue;
    const Samples samples = Decode(address);
    levels.push_back(Loudness(samples));
    EXPECT_LT(Peak(std::span(samples).last(20)), 0.002F) << address;
  }
  // The minimum and maximum of an empty range are undefined, so the test stops here if no effect
  // was found.
  ASSERT_FALSE(levels.empty());
  const auto [quietest, loudest] = std::ranges::minmax(levels);
  RecordProperty("spreadDecibels", Format("{0:F2}", loudest - quietest));
  EXPECT_LT(loudest - quietest, 1);
}

TEST_F(MixTest, TheMusicLastsAMinuteAndJoinsWithoutAClick) {
  Launch();
  for (const char* theme : {"main_theme", "round_theme"}) {
    const Samples samples = Decode(theme);
    EXPECT_GE(samples.size(), 60 * kSampleRate);
    // A click is a step that stands out from those of the waves around it.
    Samples steps(200);
    // The first output is a copy of the first sample and not a step, so subspan(1) leaves it out
    // below and 199 steps remain.
    std::adjacent_difference(samples.end() - 200, samples.end(), steps.begin());
    const float seam = std::abs(samples.front() - samples.back());
    RecordProperty(theme, Format("seam {0:F4}, steps before it {1:F4}", seam, Peak(std::span(steps).subspan(1))));
    EXPECT_LT(seam, 2 * Peak(std::span(steps).subspan(1))) << theme;
  }
}

TEST_F(MixTest, AFiveStepCascadeOverTheLoudestMusicDoesNotClip) {
  Overlay("settings/GeneralConfig.json", R"({"countMatch": 3, "mergeMultiplier": 2})");
  Overlay("levels/cascade.json", R"({"spawner": {"type": "Fixed", "fixedItems": [1, 2]},
                                     "goals": [{"type": "Score", "targetScore": 100}]})");
  Launch();
  // Five pairs around the tile 2,2, and a cell that walks in between them.
  Do("play cascade; cells 2,0=1 2,1=1 3,2=2 4,1=2 3,3=4 4,3=4 2,3=8 2,4=8 1,3=16 0,3=16 0,1=1; wait 2; events");
  RecordingAudio& audio = Platform().Audio();
  audio.Sounds.clear();
  const PlayingLoop music = audio.Loops().back();

  // The 240 frames cover four seconds, which leaves about six for the tail of the last sound.
  // Longer effects would need a longer buffer.
  Samples mix(10 * kSampleRate);
  // The 1 joins two others and makes a 2, which joins the two 2s, and so on through 4, 8 and 16:
  // five matches from one move.
  Do("drag 0 1 2 2");
  for (std::size_t frame = 0; frame < 240; ++frame, Driver().Step()) {
    // Taking the list empties it, so a sound is mixed in once, at the frame that played it: frame
    // 30 starts at sample 22050.
    for (const PlayedSound& sound : std::exchange(audio.Sounds, {})) {
      auto place = mix.begin() + static_cast<std::ptrdiff_t>(frame * kSampleRate / 60);
      for (const float sample : Decode(sound.Clip)) *place++ += sound.Gain * sample;
    }
  }

  ASSERT_EQ(std::ranges::count(Events(), "CellMatched"), 5);
  // Adding the two peaks assumes that they fall together, so the limit holds wherever in the theme
  // the cascade comes.
  const float peak = Peak(mix) + music.Gain * Peak(Decode(music.Clip));
  RecordProperty("peak", Format("{0:F2}", peak));
  // A silent mix would pass the check for clipping without testing it.
  EXPECT_GT(Peak(mix), 0.2F);
  EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace hexfold
