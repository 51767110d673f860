/*
 * Encodes channels of samples as Ogg Vorbis and writes them to disk. Blocks of samples go into the
 * encoder, which yields packets; the stream gathers these into pages, and the pages go to the
 * file. The header packets must come before any audio, and an empty block at the end closes the
 * stream.
 */
#include "ogg_file.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "engine/base/scope_guard.hpp"

namespace hexfold::sound_baker {

void WriteOggFile(const std::filesystem::path& path, const std::vector<Channel>& channels) {
  constexpr float kQuality = 0.6F;
  constexpr std::size_t kBlockSamples = 4096;

  // Zeroed, because the guard clears all five even when the encoder fails to start and the last
  // four were never initialized.
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state encoder{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Releases in the reverse order of setup; the info goes last, since the encoder state refers to
  // it.
  const ScopeGuard release([&] {
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  });
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, std::ssize(channels), kSampleRate, kQuality) != 0) {
    throw std::runtime_error("the encoder does not start");
  }
  vorbis_comment_init(&comment);
  vorbis_analysis_init(&encoder, &info);
  vorbis_block_init(&encoder, &block);
  ogg_stream_init(&stream, 1);

  std::ofstream file(path, std::ios::binary);
  // If the file did not open, turning exceptions on throws at once, so that failure is reported
  // here.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  // The function passed in decides how much comes out: pageout yields pages once enough data has
  // gathered, flush also forces out a partly filled one.
  const auto writePages = [&](int (*takePage)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; takePage(&stream, &page) != 0;) {
      file.write(reinterpret_cast<const char*>(page.header), page.header_len);
      file.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  };
  const auto encode = [&](std::size_t samples) {
    vorbis_analysis_wrote(&encoder, static_cast<int>(samples));
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) != 0;)
        ogg_stream_packetin(&stream, &packet);
      writePages(ogg_stream_pageout);
    }
  };

  ogg_packet headers[3];
  vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // Flushing ends the headers' page, so audio starts on a fresh one, as Vorbis in Ogg requires.
  writePages(ogg_stream_flush);

  // The first channel sets the length, so the others must be at least as long. 10,000 samples go
  // in as 4096, 4096 and 1808.
  for (std::size_t done = 0; done < channels[0].size(); done += kBlockSamples) {
    const std::size_t count = std::min(kBlockSamples, channels[0].size() - done);
    float** buffers = vorbis_analysis_buffer(&encoder, static_cast<int>(count));
    for (const Channel& channel : channels) std::copy_n(&channel[done], count, *buffers++);
    encode(count);
  }
  // Zero samples tell the encoder that the input has ended, so it hands over what it still holds.
  encode(0);
  writePages(ogg_stream_flush);
  // Closed explicitly so that a failed last write throws; the destructor would swallow it.
  file.close();
}

}  // namespace hexfold::sound_baker
