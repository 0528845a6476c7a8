// An Ogg Vorbis track played by our own hook on the mixer's audio thread.
// It decodes in large pieces, a good part of a second at a time, where the
// mixer's own music stream decodes a little at every device period: the
// same samples for a small part of the processor, because the decoder's
// tables are warm for a whole piece instead of cold for each small one.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat::detail {

class VorbisStream {
 public:
  // The file as the device plays it (rate, sample format, channels); null
  // with the reason when it is no Ogg Vorbis file or cannot be converted.
  static std::unique_ptr<VorbisStream> Open(const std::string& path, int deviceRate, SDL_AudioFormat deviceFormat,
                                            int deviceChannels, std::string& error);
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  // Back to the first sample.
  void Rewind();
  // Adds the next len bytes of the track to out at volume (0..128, the
  // mixer's scale); false once the track has ended and every sample of it
  // has been given out (the rest of out is left as it was).
  bool MixInto(uint8_t* out, int len, int volume);

 private:
  VorbisStream() = default;
  // Decodes one piece into the converter; false at the end of the file.
  bool DecodePiece();

  struct File;
  std::unique_ptr<File> file_;
  SDL_AudioStream* converter_ = nullptr;
  SDL_AudioFormat format_ = AUDIO_S16SYS;
  std::vector<char> piece_;
  std::vector<uint8_t> ready_;
  bool ended_ = false;  // the file is read to its end and the converter flushed
};

}  // namespace plat::detail
