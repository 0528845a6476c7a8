// Hand-made RIFF images for the audio tests: chunks are laid down as given,
// so a test can make them lie about their lengths.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace audio_test {

class WaveBuilder {
 public:
  WaveBuilder& Chunk(const std::string& id, const std::vector<uint8_t>& body, int64_t claimedLength = -1) {
    chunks_.insert(chunks_.end(), id.begin(), id.end());
    Put32(chunks_, static_cast<uint32_t>(claimedLength >= 0 ? claimedLength : static_cast<int64_t>(body.size())));
    chunks_.insert(chunks_.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) chunks_.push_back(0);
    return *this;
  }
  // A PCM "fmt " chunk; size 14 leaves out the sample width.
  WaveBuilder& Format(uint16_t channels, uint32_t rate, uint16_t bits, uint32_t size = 16) {
    std::vector<uint8_t> body;
    Put16(body, 1);
    Put16(body, channels);
    Put32(body, rate);
    Put32(body, rate * channels * bits / 8);
    Put16(body, static_cast<uint16_t>(channels * bits / 8));
    Put16(body, bits);
    body.resize(size, 0);
    return Chunk("fmt ", body);
  }
  WaveBuilder& Data(uint32_t bytes) { return Chunk("data", std::vector<uint8_t>(bytes, 0x40)); }

  // The image with a truthful RIFF length, or the one given.
  std::vector<uint8_t> Image(int64_t riffLength = -1) const {
    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    Put32(out, static_cast<uint32_t>(riffLength >= 0 ? riffLength : static_cast<int64_t>(chunks_.size() + 4)));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks_.begin(), chunks_.end());
    return out;
  }

  static void Put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  }
  static void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }

 private:
  std::vector<uint8_t> chunks_;
};

}  // namespace audio_test
