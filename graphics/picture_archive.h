// Inside the picture archive: counters that let tests see how loading reads
// and decodes.
#pragma once
#include <cstdint>

namespace gfx {

struct ArchiveCounters {
  int32_t reads = 0;  // batch reads from Pict.dat
  uint64_t bytesRead = 0;
  int32_t decodes = 0;  // bitmap decodes attempted
};

ArchiveCounters& ArchiveStats();

}  // namespace gfx
