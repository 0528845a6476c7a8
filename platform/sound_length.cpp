// How long a sample lasts, from its format and byte count.
#include "platform/sound.h"

namespace plat {

uint32_t SampleLengthMs(const WaveFormat& format, uint32_t size) {
  if (format.formatTag != 1 || format.channels == 0 || format.samplesPerSec == 0) return 0;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return 0;
  const uint32_t frameBytes = format.channels * (format.bitsPerSample / 8u);
  const uint64_t frames = size / frameBytes;
  if (frames == 0) return 0;
  const uint64_t ms = (frames * 1000 + format.samplesPerSec - 1) / format.samplesPerSec;
  return ms > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(ms);
}

}  // namespace plat
