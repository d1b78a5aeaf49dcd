/*
 * Opens a single-threaded decoder for one stream and feeds it that stream's packets until a frame
 * comes out, then drains it once.
 */
#include "platform/media/first_frame.h"

namespace orbanu {

ff::FramePtr DecodeFirstFrame(AVFormatContext* in, int index, const AVCodecParameters* par,
                              const std::string& fileName) {
  const AVCodec* codec = avcodec_find_decoder(par->codec_id);
  if (!codec) throw EngineError("No decoder for the media of " + fileName, ErrorKind::Damaged);
  ff::CodecPtr decoder(avcodec_alloc_context3(codec));
  ff::PacketPtr packet = ff::MakePacket();
  ff::FramePtr frame = ff::MakeFrame();
  if (!decoder || !packet || !frame) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  // One thread, so the decoder does not hold frames back across frame threads and the first frame
  // can come from the first packets.
  decoder->thread_count = 1;
  if (avcodec_parameters_to_context(decoder.get(), par) < 0 || avcodec_open2(decoder.get(), codec, nullptr) < 0)
    throw EngineError("Cannot open a decoder for " + fileName, ErrorKind::Damaged);
  const AVIOInterruptCB& interrupt = in->interrupt_callback;
  // With no interrupt callback set, only the end of the input or a read error stops the loop.
  while (!interrupt.callback || !interrupt.callback(interrupt.opaque)) {
    const int err = av_read_frame(in, packet.get());
    if (err == AVERROR(EAGAIN)) continue;
    if (err < 0) break;
    // Packets of other streams are skipped; each packet is unreferenced either way so the next
    // read can reuse it.
    const bool taken = packet->stream_index == index && avcodec_send_packet(decoder.get(), packet.get()) >= 0;
    av_packet_unref(packet.get());
    if (taken && avcodec_receive_frame(decoder.get(), frame.get()) == 0) return frame;
  }
  // A null packet starts draining, which gives back a frame the decoder held.
  if (avcodec_send_packet(decoder.get(), nullptr) >= 0 && avcodec_receive_frame(decoder.get(), frame.get()) == 0)
    return frame;
  return nullptr;
}

}  // namespace orbanu
