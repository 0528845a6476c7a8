/*
 * Converts a stage map between its file bytes and MapImageRecord field by field, so neither struct
 * padding nor the machine's byte order matters. Reader and Writer move their pointer past each
 * value, which makes the order of calls the file layout: decoder and encoder must list the same
 * fields in the same order.
 */
#include "state/map_format.h"

namespace {
struct Reader {
  const uint8_t* p;
  int16_t I16() {
    const int16_t v = static_cast<int16_t>(p[0] | (p[1] << 8));
    p += 2;
    return v;
  }
  int32_t I32() {
    // Widened before shifting, since a top byte of 128 or more shifted by 24 would not fit a
    // signed int.
    const uint32_t v = uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
    p += 4;
    return static_cast<int32_t>(v);
  }
};

struct Writer {
  uint8_t* p;
  void I16(int16_t v) {
    const uint16_t u = static_cast<uint16_t>(v);
    *p++ = static_cast<uint8_t>(u & 0xFF);
    *p++ = static_cast<uint8_t>(u >> 8);
  }
  void I32(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
  }
};
}  // namespace

bool DecodeMapImage(const uint8_t* bytes, size_t size, MapImageRecord& out) {
  // Checked once for all reads, as Reader has no bounds: 8 + 32 + 40 + 840 = 920 bytes. Bytes
  // beyond that are ignored.
  if (bytes == nullptr || size < static_cast<size_t>(MapFileSize)) return false;
  Reader r{bytes};
  out.Layout = r.I16();
  out.Background = r.I16();
  out.Background2 = r.I16();
  out.Music = r.I16();
  for (int32_t& flag : out.AllowedColours) flag = r.I32();
  for (ForcedEntry& entry : out.ForcedKinds) {
    entry.Kind = r.I16();
    entry.DrawNumber = r.I16();
  }
  for (MapBubble& bubble : out.Bubbles) {
    bubble.Kind = r.I16();
    bubble.Column = r.I16();
    bubble.Row = r.I16();
  }
  return true;
}

void EncodeMapImage(const MapImageRecord& image, uint8_t out[MapFileSize]) {
  Writer w{out};
  w.I16(image.Layout);
  w.I16(image.Background);
  w.I16(image.Background2);
  w.I16(image.Music);
  for (int32_t flag : image.AllowedColours) w.I32(flag);
  for (const ForcedEntry& entry : image.ForcedKinds) {
    w.I16(entry.Kind);
    w.I16(entry.DrawNumber);
  }
  for (const MapBubble& bubble : image.Bubbles) {
    w.I16(bubble.Kind);
    w.I16(bubble.Column);
    w.I16(bubble.Row);
  }
}
