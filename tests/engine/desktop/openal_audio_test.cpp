/*
 * Renders the mix into memory through a loopback device and judges it by its peak and by how many
 * frames are audible. Sound advances only as Listen renders it, so seconds of audio pass without
 * waiting for them.
 */
#include "engine/desktop/openal_audio.hpp"

#include <algorithm>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/content/read.hpp"
#include "support/platform_test.hpp"

namespace hexfold {
namespace {

// Listens to the mix through OpenAL's loopback device.
class OpenAlAudioTest : public PlatformTest {
 protected:
  static constexpr int kRate = 44100;
  // One frame at 60 a second is 735 samples.
  static constexpr int kFrameSamples = kRate / 60;

  OpenAlAudioTest() : PlatformTest({{"broken.ogg", "not a sound"}}, ShippedContent::With) {}

  struct Heard {
    float Peak = 0;
    int AudibleFrames = 0;
  };

  // With isFed false the audio is not polled while the device plays on, as when the game stalls.
  Heard Listen(int frames, bool isFed = true) {
    Heard heard;
    std::vector<float> samples(kFrameSamples);
    for (int frame = 0; frame < frames; ++frame) {
      if (isFed) _audio.Poll();
      alcRenderSamplesSOFT(_device, samples.data(), kFrameSamples);
      const float peak = std::ranges::max(samples);
      heard.Peak = std::max(heard.Peak, peak);
      heard.AudibleFrames += peak > 1e-4F ? 1 : 0;
    }
    return heard;
  }

  ALCdevice* _device = alcLoopbackOpenDeviceSOFT(nullptr);
  // Mono floats make one sample one float, which is what the buffer in Listen has room for.
  OpenAlAudio _audio{
      _device, {ALC_FREQUENCY, kRate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}};
  AudioClipPtr _clip = LoadAsset<AudioClip>("level_complete");
};

TEST_F(OpenAlAudioTest, AOneShotTakesGainsAboveOneAndItsOwnPitch) {
  _audio.PlayOnce(*_clip, 1, 1);
  const Heard plain = Listen(400);
  ASSERT_GT(plain.Peak, 0.01F);
  _audio.PlayOnce(*_clip, 2.5F, 1);
  EXPECT_NEAR(Listen(400).Peak / plain.Peak, 2.5F, 0.05F);
  _audio.PlayOnce(*_clip, 1, 2);
  // Twice the pitch plays the clip in half the time, give or take 3 frames.
  EXPECT_NEAR(Listen(400).AudibleFrames, plain.AudibleFrames / 2.0, 3);
}

TEST_F(OpenAlAudioTest, ALoopOutlastsItsClipAPauseAndAStall) {
  auto loop = _audio.StartLoop(*_clip, 1);
  // Lets 10 seconds go by first, so that what is heard next comes from the repeats.
  Listen(600);
  EXPECT_GT(Listen(300).Peak, 0.01F);

  loop->SetPaused(true);
  // These frames give the sound time to die away before silence is expected.
  Listen(5);
  EXPECT_EQ(Listen(300).AudibleFrames, 0);
  loop->SetPaused(false);
  EXPECT_GT(Listen(300).Peak, 0.01F);

  // Five seconds without a poll; the loop must pick up again once polling resumes.
  Listen(300, false);
  EXPECT_GT(Listen(300).Peak, 0.01F);

  loop.reset();
  Listen(5);
  EXPECT_EQ(Listen(60).AudibleFrames, 0);
}

TEST_F(OpenAlAudioTest, ADamagedClipIsLoggedOnceAndNoDeviceIsSilence) {
  const auto broken = LoadAsset<AudioClip>("broken");
  _audio.PlayOnce(*broken, 1, 1);
  _audio.PlayOnce(*broken, 1, 1);
  // Both plays fail, but only the first may log.
  EXPECT_EQ(_log.TakeErrors("broken.ogg"), 1);

  OpenAlAudio none(nullptr);
  none.PlayOnce(*_clip, 1, 1);
  const auto loop = none.StartLoop(*_clip, 1);
  none.Poll();
  EXPECT_EQ(Listen(10).AudibleFrames, 0);
}

}  // namespace
}  // namespace hexfold
