#include "engine/write_stage.h"

namespace orbanu {

void WriteStage::Work(AVPacket* packet, AVStream* stream, AVRational encoderTimeBase) {
  std::lock_guard lock(mutex_);
  muxer_.Write(packet, stream, encoderTimeBase);
  if (muxer_.TimestampsMoved() && !warnedDts_) {
    observer_.Log(TLogLevel::llWarning, "The input's timestamps go back; output timestamps are moved forward.");
    warnedDts_ = true;
  }
}

std::string WriteStage::Close(const TOutputOptions& output, const FileSet& inputs) {
  return muxer_.Finish(output.KeepExisting, inputs, output.NumberedFrom, output.NameNumber);
}

WriteStage::Figures WriteStage::Written() const {
  std::lock_guard lock(mutex_);
  return {muxer_.BytesWritten(), muxer_.OutputEndUs()};
}

}  // namespace orbanu
