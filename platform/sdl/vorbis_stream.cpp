/*
 * Plays an Ogg Vorbis file by decoding it to 16-bit samples, converting those to the device's
 * format and adding them to a mixing buffer. MixInto pulls: while the converter holds too few
 * bytes it calls DecodePiece, then takes out what was asked for. The converter is thus a queue
 * between file and device, and whatever moves the file position has to empty it too.
 */
#include "platform/sdl/vorbis_stream.h"

#include <vorbis/vorbisfile.h>

#include <cstdio>

namespace plat::detail {
namespace {

// About a second of a 32 kHz stereo track per piece.
constexpr size_t PieceBytes = 32768 * 2 * sizeof(int16_t);

}  // namespace

struct VorbisStream::File {
  OggVorbis_File vorbis{};
  bool open = false;
  int channels = 0;
  ~File() {
    // ov_clear also closes the file that ov_fopen opened; after a failed ov_fopen there is nothing
    // to clear, hence the flag.
    if (open) ov_clear(&vorbis);
  }
};

std::unique_ptr<VorbisStream> VorbisStream::Open(const std::string& path, int deviceRate, SDL_AudioFormat deviceFormat,
                                                 int deviceChannels, std::string& error) {
  std::unique_ptr<VorbisStream> stream(new VorbisStream());
  stream->file_ = std::make_unique<File>();
  File& file = *stream->file_;
  if (ov_fopen(path.c_str(), &file.vorbis) != 0) {
    error = "not an Ogg Vorbis file";
    return nullptr;
  }
  file.open = true;
  const vorbis_info* info = ov_info(&file.vorbis, -1);
  if (!info || info->channels < 1 || info->channels > 8 || info->rate <= 0) {
    error = "an Ogg Vorbis stream without a usable format";
    return nullptr;
  }
  file.channels = info->channels;
  // The input side is native-endian signed 16-bit, which has to agree with the arguments
  // DecodePiece gives ov_read.
  stream->converter_ =
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate), deviceFormat,
                         static_cast<Uint8>(deviceChannels), deviceRate);
  if (!stream->converter_) {
    error = SDL_GetError();
    return nullptr;
  }
  stream->format_ = deviceFormat;
  stream->piece_.resize(PieceBytes);
  return stream;
}

VorbisStream::~VorbisStream() {
  if (converter_) SDL_FreeAudioStream(converter_);
}

void VorbisStream::Rewind() {
  ov_raw_seek(&file_->vorbis, 0);
  // Without this, converted samples from the old position would be heard before the first sample
  // of the track.
  SDL_AudioStreamClear(converter_);
  ended_ = false;
}

bool VorbisStream::DecodePiece() {
  size_t filled = 0;
  int section = 0, holes = 0;
  while (filled < piece_.size()) {
    // One ov_read usually returns far less than it is offered, so the loop goes on until the piece
    // is full. The arguments after the size ask for native byte order, 2-byte samples and signed
    // values.
    const long got = ov_read(&file_->vorbis, piece_.data() + filled, static_cast<int>(piece_.size() - filled),
                             SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0, 2, 1, &section);
    // A gap in the data: the decoder goes on after it (a damaged file that
    // is nothing but gaps ends instead).
    if (got == OV_HOLE && ++holes < 64) continue;
    if (got <= 0) break;  // the end, or a fault that ends the track
    filled += static_cast<size_t>(got);
  }
  const size_t frame = sizeof(int16_t) * static_cast<size_t>(file_->channels);
  filled -= filled % frame;
  if (filled > 0) SDL_AudioStreamPut(converter_, piece_.data(), static_cast<int>(filled));
  return filled == piece_.size();
}

bool VorbisStream::MixInto(uint8_t* out, int len, int volume) {
  while (!ended_ && SDL_AudioStreamAvailable(converter_) < len) {
    if (!DecodePiece()) {
      // The converter can hold back its last samples while it waits for more input; the flush
      // releases them.
      SDL_AudioStreamFlush(converter_);
      ended_ = true;
    }
  }
  // The buffer only grows, so calls with the same len allocate nothing after the first.
  if (ready_.size() < static_cast<size_t>(len)) ready_.resize(static_cast<size_t>(len));
  const int got = SDL_AudioStreamGet(converter_, ready_.data(), len);
  if (got > 0) SDL_MixAudioFormat(out, ready_.data(), format_, static_cast<Uint32>(got), volume);
  // If exactly len bytes were left, this call still returns true, and the next one, which gets 0,
  // returns false.
  return !(ended_ && got < len);
}

}  // namespace plat::detail
