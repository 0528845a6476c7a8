// Ogg Vorbis through libvorbisenc. The stream serial is fixed, so the same
// samples give the same file byte for byte.
#pragma once
#include <string>

#include "mixdown.h"

namespace synth {

bool WriteOggVorbis(const std::string& path, const Mixdown& mix, float quality, int serial, const std::string& title,
                    std::string& error);

}  // namespace synth
