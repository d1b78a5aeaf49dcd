/*
 * Decodes the first frame of one stream of an open input, feeding its packets to a single-threaded
 * decoder until a frame comes out, the reads end, or the input's interrupt callback stops them;
 * null when none comes.
 */
#include "media/first_frame.h"

#include "media/stream_decoder.h"

namespace orbanu {

ff::FramePtr DecodeFirstFrame(AVFormatContext* in, int index, const AVCodecParameters* par,
                              const std::string& fileName) {
  if (!avcodec_find_decoder(par->codec_id))
    throw EngineError("No decoder for the media of " + fileName, ErrorKind::Damaged);
  const ff::CodecPtr decoder = OpenStreamDecoder(par, [](AVCodecContext* c) { c->thread_count = 1; }).context;
  ff::PacketPtr packet = ff::MakePacket();
  ff::FramePtr frame = ff::MakeFrame();
  if (!packet || !frame) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  if (!decoder) throw EngineError("Cannot open a decoder for " + fileName, ErrorKind::Damaged);
  const AVIOInterruptCB& interrupt = in->interrupt_callback;
  // With no interrupt callback set, the loop runs until av_read_frame fails.
  while (!interrupt.callback || !interrupt.callback(interrupt.opaque)) {
    const int err = av_read_frame(in, packet.get());
    if (err == AVERROR(EAGAIN)) continue;
    if (err < 0) break;
    // Packets of other streams, and packets the decoder refuses, are dropped without ending the
    // loop.
    const bool taken = packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0;
    av_packet_unref(packet.get());
    if (taken && avcodec_receive_frame(decoder.get(), frame.get()) == 0) return frame;
  }
  // At the end of the reads, an empty packet flushes the decoder, so a frame it still holds back
  // is returned.
  if (avcodec_send_packet(decoder.get(), nullptr) >= 0 && avcodec_receive_frame(decoder.get(), frame.get()) == 0)
    return frame;
  return nullptr;
}

}  // namespace orbanu
