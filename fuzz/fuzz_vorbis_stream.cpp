// Any bytes as an Ogg Vorbis track played through our own music hook: the
// stream opens or refuses the file with a reason, and one that opens is
// mixed, rewound and mixed again, bounded, without reading or writing past
// any buffer, whatever the pages and packets claim (libvorbisfile decodes
// under it).
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/sdl/vorbis_stream.h"

namespace {
// The mixer's rate and period (2048 stereo 16-bit samples).
constexpr int DeviceRate = 32000, DeviceChannels = 2, PeriodBytes = 2048 * 2 * 2;
// Periods mixed before and after the rewind: a few seconds of a track.
constexpr int Periods = 48;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = (fuzzsupport::ScratchDir() / "track02.ogg").string();
  fuzzsupport::WriteFile(path, data, size);
  std::string error;
  auto stream = plat::detail::VorbisStream::Open(path, DeviceRate, AUDIO_S16SYS, DeviceChannels, error);
  if (!stream) {
    fuzzsupport::Require(!error.empty());
    return 0;
  }
  std::vector<uint8_t> period(PeriodBytes);
  for (int pass = 0; pass < 2; ++pass) {
    int mixed = 0;
    while (mixed < Periods && stream->MixInto(period.data(), PeriodBytes, SDL_MIX_MAXVOLUME)) ++mixed;
    stream->Rewind();
  }
  return 0;
}
