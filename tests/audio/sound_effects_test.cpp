/*
 * Drives the effect player on the headless backend, where a test moves the virtual clock by hand
 * and so decides when a voice runs out. Each test requests effects by number, then reads the
 * shared state those requests leave behind: the last number asked for, the table slot holding the
 * loaded effect, and which of its voices still sound. The fixture resets that state around each
 * test, so slots start out empty.
 */
#include "audio/sound_effects.h"

#include <gtest/gtest.h>

#include <vector>

#include "audio/audio.h"
#include "platform/backend.h"
#include "platform/clock.h"
#include "state/game_config.h"

namespace {

class SoundEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(plat::Start({plat::Backend::Headless, ""}));
    ResetAudioState();
    ASSERT_TRUE(InitSound());
    GameConfig.soundOn = 1;
  }
  void TearDown() override {
    ResetAudioState();
    plat::Stop();
  }
  // Effect n sits in slot n - 1. The slot must be loaded, since a null one would be dereferenced
  // here.
  static int PlayingVoices(int16_t n) {
    int count = 0;
    for (plat::VoiceId voice : SoundEffectTable[n - 1]->buffers) count += plat::VoicePlaying(voice) ? 1 : 0;
    return count;
  }
};

TEST_F(SoundEffects, SoundOffRecordsTheRequestOnly) {
  GameConfig.soundOn = 0;
  PlaySoundEffect(9);
  EXPECT_EQ(lastEffect, 9);
  EXPECT_EQ(SoundEffectTable[8], nullptr);
  EXPECT_FALSE(IsEffectPlaying());
}

TEST_F(SoundEffects, FifthPlayCutsOffTheVoiceAfterTheNewest) {
  const int16_t n = 17;  // long enough that all copies overlap
  for (int i = 0; i < 4; ++i) PlaySoundEffect(n);
  ASSERT_NE(SoundEffectTable[n - 1], nullptr);
  EXPECT_EQ(PlayingVoices(n), 4);
  EXPECT_EQ(SoundEffectTable[n - 1]->currentBuffer, 3);

  // Taken before the clock moves, so it counts from the first four plays. The fifth starts at 1500
  // ms; at 2300 ms the first copies are over, while the restarted one is only 800 ms in.
  const uint32_t firstEnds = plat::ClockMs() + 2250;
  plat::AdvanceVirtualClockTo(plat::ClockMs() + 1500);
  PlaySoundEffect(n);
  EXPECT_EQ(SoundEffectTable[n - 1]->currentBuffer, 0);
  EXPECT_EQ(PlayingVoices(n), 4);
  // When the first four have run out, only the restarted copy still sounds.
  plat::AdvanceVirtualClockTo(firstEnds + 50);
  EXPECT_EQ(PlayingVoices(n), 1);
  EXPECT_TRUE(plat::VoicePlaying(SoundEffectTable[n - 1]->buffers[0]));
  EXPECT_TRUE(IsEffectPlaying());
}

TEST_F(SoundEffects, QuietVoiceIsReusedBeforeTheNext) {
  PlaySoundEffect(3);
  // Long enough for effect 3 to end, so voice 0 is free again; were it still sounding, the second
  // play would move on to voice 1.
  plat::AdvanceVirtualClockTo(plat::ClockMs() + 500);
  PlaySoundEffect(3);
  EXPECT_EQ(SoundEffectTable[2]->currentBuffer, 0);
  EXPECT_EQ(PlayingVoices(3), 1);
}

TEST_F(SoundEffects, LoopedRequestLoadsButNeverSounds) {
  PlaySoundEffectLooping(24);
  EXPECT_EQ(lastEffect, 24);
  ASSERT_NE(SoundEffectTable[23], nullptr);
  EXPECT_EQ(PlayingVoices(24), 0);
  EXPECT_FALSE(IsEffectPlaying());
}

TEST_F(SoundEffects, SingleVoiceObjectLoopsAndIsNotRestarted) {
  auto object = CreateSoundObject("SE23", 0);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->bufferCount, 1);
  EXPECT_TRUE(PlayObject(object.get(), true));
  EXPECT_EQ(GetFreeBuffer(*object), 0);
  plat::AdvanceVirtualClockTo(plat::ClockMs() + 60000);
  EXPECT_TRUE(plat::VoicePlaying(object->buffers[0]));
}

TEST_F(SoundEffects, MissingResourceLeavesTheSlotEmptyEveryTime) {
  // The second round shows that a failed load leaves nothing behind that a later request could
  // mistake for a loaded effect.
  for (int attempt = 0; attempt < 2; ++attempt) {
    PlaySoundEffect(60);
    EXPECT_EQ(SoundEffectTable[59], nullptr);
    EXPECT_FALSE(IsEffectPlaying());
  }
}

TEST_F(SoundEffects, NumbersOutsideTheTableAreHarmless) {
  // 0 and -1 would index before the table's start. The number is still recorded as the last
  // request.
  for (int16_t n : {0, -1, 81, 32767}) {
    PlaySoundEffect(n);
    LoadSoundEffect(n);
    UnloadSoundEffect(n);
    EXPECT_EQ(lastEffect, n);
    EXPECT_FALSE(IsEffectPlaying());
  }
}

TEST_F(SoundEffects, IsEffectPlayingLastsTheEffectsLengthInVirtualTime) {
  PlaySoundEffect(59);
  EXPECT_TRUE(IsEffectPlaying());
  plat::AdvanceVirtualClockTo(plat::ClockMs() + 1000);
  EXPECT_TRUE(IsEffectPlaying());
  // Now 2500 ms after the start, past the effect's 1.89 s.
  plat::AdvanceVirtualClockTo(plat::ClockMs() + 1500);
  EXPECT_FALSE(IsEffectPlaying());
}

// An unloaded effect gives back every voice it took, so loading it again
// takes the very same voices: none is lost on the way.
TEST_F(SoundEffects, UnloadedEffectLoadsAgainOnItsNextPlay) {
  LoadSoundEffect(13);
  ASSERT_NE(SoundEffectTable[12], nullptr);
  // A copy, because unloading empties the slot the list is read from.
  const std::vector<plat::VoiceId> first = SoundEffectTable[12]->buffers;
  UnloadSoundEffect(13);
  EXPECT_EQ(SoundEffectTable[12], nullptr);
  PlaySoundEffect(13);
  ASSERT_NE(SoundEffectTable[12], nullptr);
  EXPECT_EQ(SoundEffectTable[12]->buffers, first);
  EXPECT_TRUE(IsEffectPlaying());
}

}  // namespace
