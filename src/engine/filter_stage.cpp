/*
 * Passes one stream's decoded frames through a FilterGraph and hands them to the encoder on the
 * encoder's time base. InitVideo or InitAudio builds the first graph and records the encoder's
 * format. Rebuild builds a new graph with that same format when the input's shape changes. Pull
 * rescales each filtered frame's pts and, for video, drops frames whose time the encoder already
 * had.
 */
#include "engine/filter_stage.h"

#include <string>

namespace orbanu {

FilterStage::FilterStage(AVMediaType type, const OutputPlan& plan, ITranscodeObserver& observer)
    : type_(type), plan_(plan), observer_(observer) {}

void FilterStage::InitVideo(const FilterSource& source, AVPixelFormat format) {
  encoderFormat_ = format;
  graph_.BuildVideo(source, plan_.video, format);
}

void FilterStage::InitAudio(const FilterSource& source, AVSampleFormat format) {
  encoderFormat_ = format;
  graph_.BuildAudio(source, plan_.audio, format);
}

void FilterStage::Rebuild(const FilterSource& source) {
  if (type_ == AVMEDIA_TYPE_VIDEO) {
    observer_.Log(TLogLevel::llInfo, "The input's picture changed to " + std::to_string(source.width) + "x" +
                                         std::to_string(source.height) + "; the filters are set up again.");
    // encoderFormat_ comes from InitVideo or InitAudio, so one of them must run before Rebuild.
    graph_.BuildVideo(source, plan_.video, static_cast<AVPixelFormat>(encoderFormat_));
  } else {
    observer_.Log(TLogLevel::llInfo, "The input's sound changed to " + std::to_string(source.sampleRate) + " Hz, " +
                                         std::to_string(source.channels) + " channels; the filters are set up again.");
    graph_.BuildAudio(source, plan_.audio, static_cast<AVSampleFormat>(encoderFormat_));
  }
}

bool FilterStage::Pull(AVFrame* frame, AVRational encoderTimeBase) {
  while (graph_.Pull(frame)) {
    if (frame->pts != AV_NOPTS_VALUE) frame->pts = av_rescale_q(frame->pts, graph_.OutputTimeBase(), encoderTimeBase);
    if (type_ != AVMEDIA_TYPE_VIDEO) return true;
    // New filters after a change restart their frame rate grid; never hand
    // the encoder a time it has had.
    if (frame->pts != AV_NOPTS_VALUE) {
      // For example, a rebuilt graph whose rate grid restarts yields pts 40 after the encoder got
      // 41: that frame is released and the loop pulls the next one.
      if (lastPts_ != AV_NOPTS_VALUE && frame->pts <= lastPts_) {
        av_frame_unref(frame);
        continue;
      }
      lastPts_ = frame->pts;
    }
    // Clearing the decoded picture type lets the encoder choose each picture's type itself.
    frame->pict_type = AV_PICTURE_TYPE_NONE;
    return true;
  }
  return false;
}

}  // namespace orbanu
