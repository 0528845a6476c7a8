/*
 * Encodes a stereo mix in one pass: samples go to the Vorbis encoder in chunks, its blocks become
 * packets, the packets fill Ogg pages, and the pages go to a temporary file. That file takes the
 * final name only when every write and the close have succeeded, so a failed run does not replace
 * an earlier result.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

namespace synth {
namespace {

bool WritePage(std::FILE* file, const ogg_page& page) {
  return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) ==
             static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) == static_cast<size_t>(page.body_len);
}

}  // namespace

bool WriteOggVorbis(const std::string& path, const Mixdown& mix, float quality, int serial, const std::string& title,
                    std::string& error) {
  std::FILE* file = std::fopen((path + ".tmp").c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, static_cast<long>(mix.rate), quality) != 0) {
    vorbis_info_clear(&info);
    std::fclose(file);
    error = "the encoder refuses this rate and quality";
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", title.c_str());
  vorbis_comment_add_tag(&comment, "ALBUM", "Orbtide");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  ogg_page page;
  // The three header packets are flushed onto pages of their own, since Vorbis wants the audio to
  // begin on a fresh page. Once a write fails, ok stays false and no further page is written.
  bool ok = true;
  while (ogg_stream_flush(&stream, &page) != 0) ok = ok && WritePage(file, page);

  const size_t frames = mix.left.size();
  size_t position = 0;
  bool ended = false;
  while (!ended) {
    const size_t chunk = std::min<size_t>(1024, frames - position);
    // With all samples handed over, a count of zero tells the encoder that the stream is over. It
    // then marks its last packet, and the page carrying that mark ends the outer loop.
    if (chunk == 0) {
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
      for (size_t i = 0; i < chunk; ++i) {
        buffer[0][i] = mix.left[position + i];
        buffer[1][i] = mix.right[position + i];
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(chunk));
      position += chunk;
    }
    // Blocks must be drained after each chunk; one chunk may yield none or several.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          ok = ok && WritePage(file, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
  }
  // The encoder state refers to info, so info is cleared last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Closing flushes buffered data and can fail too, so its result counts; it is called first so
  // that the file is closed even when ok is already false.
  ok = std::fclose(file) == 0 && ok;
  if (!ok || std::rename((path + ".tmp").c_str(), path.c_str()) != 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace synth
