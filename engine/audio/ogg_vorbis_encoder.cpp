/*
 * Turns interleaved float samples into a complete Ogg Vorbis file held in one byte vector. Library
 * state is set up in dependency order, the header packets go out first, and samples then pass
 * through in chunks, each drained into packets and pages before the next is written. A zero-length
 * write ends the stream, after which the remaining pages are flushed and the state is cleared in
 * reverse order of setup.
 */
#include "engine/audio/ogg_vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace engine {

std::vector<std::uint8_t> EncodeOggVorbis(std::span<const float> interleaved, int channels, int frequency,
                                          const OggVorbisEncoding& encoding) {
    std::vector<std::uint8_t> out;
    // Vorbis stores the channel count in one byte, hence 255. Returning here needs no cleanup
    // because no library state exists yet.
    if (channels < 1 || channels > 255 || frequency <= 0) return out;
    // The page only points into the stream's own memory, which later calls on the stream may
    // reuse, so its bytes are copied at once.
    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, frequency, encoding.quality) != 0) {
        vorbis_info_clear(&info);
        return out;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, encoding.serialNumber);

    // The three header packets, flushed so that audio starts on a page of its own.
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) append(page);

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append(page);
            }
        }
    };
    // Integer division drops an incomplete last frame: 7 stereo samples give 3 frames.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    constexpr std::size_t kChunkFrames = 1024;
    for (std::size_t start = 0; start < frames; start += kChunkFrames) {
        // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
        const std::size_t count = std::min(kChunkFrames, frames - start);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = interleaved[(start + i) * static_cast<std::size_t>(channels) +
                                           static_cast<std::size_t>(c)];
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) append(page);

    ogg_stream_clear(&stream);
    // The block refers to the dsp state and the dsp state to info, so each is cleared before what
    // it refers to.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace engine
