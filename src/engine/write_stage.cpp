#include "engine/write_stage.h"

#include <algorithm>
#include <cstring>

#include "media/engine_error.h"

namespace orbanu {
namespace {

// The output is written through the locked descriptor alone: a muxer that
// would open a file by name (to read back what it wrote) is refused.
int OpenNoName(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) { return AVERROR(EPERM); }

}  // namespace

WriteStage::WriteStage(const OutputPlan& plan, ITranscodeObserver& observer)
    : plan_(plan),
      observer_(observer),
      temp_(plan.fileName, plan.folder),
      mendPs_(plan.format && PsTimestampMender::Needed(plan.format->name)) {}

void WriteStage::Check(int err) const { ff::Check(err, "Cannot write " + plan_.fileName); }

void WriteStage::Init() {
  AVFormatContext* raw = nullptr;
  Check(avformat_alloc_output_context2(&raw, plan_.format, nullptr, plan_.fileName.c_str()));
  out_.reset(raw);
  if (!(plan_.format->flags & AVFMT_NOFILE)) temp_.HoldFolder();
}

bool WriteStage::GlobalHeader() const { return plan_.format->flags & AVFMT_GLOBALHEADER; }

AVStream* WriteStage::AddStream(const IStreamEncoder& encoder) {
  AVStream* st = avformat_new_stream(out_.get(), nullptr);
  if (!st) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  encoder.CopyParameters(st->codecpar);
  st->time_base = encoder.TimeBase();
  lastDts_.push_back(AV_NOPTS_VALUE);
  written_.AddStream(st->codecpar->codec_type == AVMEDIA_TYPE_AUDIO, encoder.TimeBase());
  return st;
}

void WriteStage::Begin() {
  if (!(plan_.format->flags & AVFMT_NOFILE)) {
    temp_.Create();
    writer_ = MakeFdWriter(temp_.Fd());
    out_->pb = writer_.get();
    out_->flags |= AVFMT_FLAG_CUSTOM_IO;
    out_->io_open = &OpenNoName;
  }
  if (plan_.packetSize > 0) out_->packet_size = static_cast<unsigned>(plan_.packetSize);
  // As the ffmpeg tool does for every output.
  out_->max_delay = static_cast<int>(0.7 * AV_TIME_BASE);
  AVDictionary* opts = nullptr;
  if (plan_.muxRate > 0) av_dict_set_int(&opts, "muxrate", plan_.muxRate, 0);
  if (std::strcmp(plan_.format->name, "vcd") == 0) av_dict_set_int(&opts, "preload", 440000, 0);
  const int err = avformat_write_header(out_.get(), &opts);
  av_dict_free(&opts);
  Check(err);
  // Writing the header settled whether the container moves them.
  movesNegative_ = out_->avoid_negative_ts == AVFMT_AVOID_NEG_TS_MAKE_NON_NEGATIVE ||
                   out_->avoid_negative_ts == AVFMT_AVOID_NEG_TS_MAKE_ZERO;
}

void WriteStage::Work(AVPacket* packet, AVStream* stream, AVRational encoderTimeBase) {
  std::lock_guard lock(mutex_);
  // Nothing written into a removed folder can be kept: the task ends now.
  temp_.CheckFolder();
  written_.Add(stream->index, *packet);
  av_packet_rescale_ts(packet, encoderTimeBase, stream->time_base);
  packet->stream_index = stream->index;
  // Inputs whose timestamps jump back (joined transport streams) would make
  // the muxer refuse the packet; like the ffmpeg tool, move it forward.
  int64_t& last = lastDts_[static_cast<size_t>(stream->index)];
  bool moved = false;
  if (packet->dts != AV_NOPTS_VALUE) {
    if (last != AV_NOPTS_VALUE && packet->dts <= last) {
      moved = true;
      packet->dts = last + 1;
      if (packet->pts != AV_NOPTS_VALUE && packet->pts < packet->dts) packet->pts = packet->dts;
    }
    last = packet->dts;
  }
  if (mendPs_) psMender_.Add(stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO, packet->size);
  Check(av_interleaved_write_frame(out_.get(), packet));
  if (moved && !warnedMoved_) {
    observer_.Log(TLogLevel::llWarning, "The input's timestamps go back; output timestamps are moved forward.");
    warnedMoved_ = true;
  }
}

std::string WriteStage::Close(const TOutputOptions& output, const FileSet& inputs) {
  Check(av_write_trailer(out_.get()));
  if (out_->pb) {
    avio_flush(out_->pb);
    Check(out_->pb->error);
  }
  if (mendPs_) psMender_.Apply(temp_.Fd(), temp_.Path());
  return temp_.Commit(output.KeepExisting, inputs, output.NumberedFrom, output.NameNumber);
}

std::string WriteStage::Abandon() {
  // Closing may itself fail on a full disk; the file goes either way.
  out_.reset();
  return temp_.Discard();
}

WriteStage::Figures WriteStage::Written() const {
  std::lock_guard lock(mutex_);
  const int64_t bytes = out_ && out_->pb ? std::max<int64_t>(0, avio_tell(out_->pb)) : 0;
  return {bytes, movesNegative_ ? written_.EndUs() - written_.StartUs() : written_.EndUs()};
}

}  // namespace orbanu
