/*
 * Writes one output through libavformat into a TempOutput file, renamed to the planned name only
 * by Finish. Calls go in order: Create, AddStream once per encoder, Begin, Write for each packet,
 * then Finish or Abandon. lastDts_ holds one entry per added stream, indexed by stream index, so
 * streams must come only from AddStream. endUs_ records the latest packet end in microseconds. For
 * formats that PsTimestampMender needs, packet sizes are recorded during writing and the file is
 * patched after the trailer.
 */
#include "platform/engine/output_muxer.h"

#include <algorithm>
#include <cstring>

namespace orbanu {

OutputMuxer::OutputMuxer(const TOutputPlan& plan)
    : plan_(plan), temp_(plan.fileName), mendPs_(plan.format && PsTimestampMender::Needed(plan.format->name)) {}

// Always returns false, so callers can return its result directly.
bool OutputMuxer::Failed(int err, std::string& error) const {
  error = "Cannot write " + plan_.fileName + ": " + ff::ErrorText(err);
  return false;
}

bool OutputMuxer::Create(std::string& error) {
  AVFormatContext* raw = nullptr;
  // With a null format, libavformat guesses it from the final file name rather than from the
  // temporary ".part" path.
  const int err = avformat_alloc_output_context2(&raw, plan_.format, nullptr, plan_.fileName.c_str());
  if (err < 0) return Failed(err, error);
  out_.reset(raw);
  return true;
}

// Tells encoders, before they open, whether their headers belong in extradata.
bool OutputMuxer::GlobalHeader() const { return plan_.format->flags & AVFMT_GLOBALHEADER; }

AVStream* OutputMuxer::AddStream(const IStreamEncoder& encoder, std::string& error) {
  AVStream* st = avformat_new_stream(out_.get(), nullptr);
  if (!st) {
    error = "Out of memory";
    return nullptr;
  }
  const int err = encoder.CopyParameters(st->codecpar);
  if (err < 0) {
    Failed(err, error);
    return nullptr;
  }
  // avformat_write_header may change this, which is why Write rescales from the encoder's time
  // base to stream->time_base.
  st->time_base = encoder.TimeBase();
  // Streams are appended in order, so this entry's index equals st->index.
  lastDts_.push_back(AV_NOPTS_VALUE);
  return st;
}

bool OutputMuxer::Begin(std::string& error) {
  // Formats flagged AVFMT_NOFILE do their own I/O and get no pb.
  if (!(plan_.format->flags & AVFMT_NOFILE)) {
    const int err = avio_open(&out_->pb, temp_.Path().c_str(), AVIO_FLAG_WRITE);
    if (err < 0) {
      error = "Cannot create " + temp_.Path() + ": " + ff::ErrorText(err);
      return false;
    }
  }
  if (plan_.packetSize > 0) out_->packet_size = static_cast<unsigned>(plan_.packetSize);
  // As the ffmpeg tool does for every output.
  out_->max_delay = static_cast<int>(0.7 * AV_TIME_BASE);
  AVDictionary* opts = nullptr;
  if (plan_.muxRate > 0) av_dict_set_int(&opts, "muxrate", plan_.muxRate, 0);
  if (std::strcmp(plan_.format->name, "vcd") == 0) av_dict_set_int(&opts, "preload", 440000, 0);
  const int err = avformat_write_header(out_.get(), &opts);
  av_dict_free(&opts);
  return err >= 0 || Failed(err, error);
}

bool OutputMuxer::Write(AVPacket* packet, AVStream* stream, AVRational encoderTimeBase, std::string& error) {
  av_packet_rescale_ts(packet, encoderTimeBase, stream->time_base);
  packet->stream_index = stream->index;
  // Inputs whose timestamps jump back (joined transport streams) would make
  // the muxer refuse the packet; like the ffmpeg tool, move it forward.
  int64_t& last = lastDts_[static_cast<size_t>(stream->index)];
  if (packet->dts != AV_NOPTS_VALUE) {
    // For example, last 1000 and an incoming dts 990 with pts 995 become dts 1001 and pts 1001;
    // timestampsMoved_ records that this happened.
    if (last != AV_NOPTS_VALUE && packet->dts <= last) {
      timestampsMoved_ = true;
      packet->dts = last + 1;
      if (packet->pts != AV_NOPTS_VALUE && packet->pts < packet->dts) packet->pts = packet->dts;
    }
    last = packet->dts;
  }
  const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
  if (ts != AV_NOPTS_VALUE) {
    // For example, pts 90000 with duration 3000 in 1/90000 gives an end of 93000, which is 1033333
    // microseconds; a negative duration counts as 0.
    const int64_t end = ts + std::max<int64_t>(0, packet->duration);
    endUs_ = std::max(endUs_, av_rescale_q(end, stream->time_base, AV_TIME_BASE_Q));
  }
  // Recorded before writing, because av_interleaved_write_frame takes the packet's data and resets
  // it.
  if (mendPs_) psMender_.Add(stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO, packet->size);
  const int err = av_interleaved_write_frame(out_.get(), packet);
  return err >= 0 || Failed(err, error);
}

bool OutputMuxer::Finish(std::string& error) {
  int err = av_write_trailer(out_.get());
  if (err < 0) return Failed(err, error);
  if (out_->pb) {
    avio_flush(out_->pb);
    // Write errors latch in pb->error, so they are checked after flushing and before closing.
    if (out_->pb->error < 0) return Failed(out_->pb->error, error);
    err = avio_closep(&out_->pb);
    if (err < 0) return Failed(err, error);
  }
  // Patched while still under the temporary name, so the output name only ever holds a finished
  // file.
  if (mendPs_ && !psMender_.Apply(temp_.Path(), error)) return false;
  return temp_.Commit(error);
}

void OutputMuxer::Abandon() {
  // Closing may itself fail on a full disk; the file goes either way.
  out_.reset();
  temp_.Discard();
}

int64_t OutputMuxer::BytesWritten() const {
  // Gives 0 before Begin, after Finish closes pb, and when avio_tell reports an error.
  return out_ && out_->pb ? std::max<int64_t>(0, avio_tell(out_->pb)) : 0;
}

}  // namespace orbanu
