/*
 * Turns decoded pictures through a filter graph that runs from a buffer source, through the given
 * filters, to a buffer sink. Turn builds the graph again whenever a picture's size or pixel format
 * differs from the one the graph was built for. When there are no filters, or building or
 * filtering fails, the caller's picture comes back unchanged.
 */
#include "player/upright_pictures.h"

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

namespace orbanu {

UprightPictures::UprightPictures(std::string filters, AVRational timeBase)
    : filters_(std::move(filters)), timeBase_(timeBase), turned_(ff::MakeFrame()) {}

// Size and format are recorded before anything can fail, so a picture that fails to build is not
// tried again until the size or format changes; the graph stays null after a failure.
bool UprightPictures::Build(const AVFrame* frame) {
  graph_.reset(avfilter_graph_alloc());
  source_ = sink_ = nullptr;
  width_ = frame->width;
  height_ = frame->height;
  format_ = frame->format;
  if (!graph_) return false;
  // An unknown aspect ratio is passed as 0/1.
  const AVRational sar = frame->sample_aspect_ratio.num > 0 ? frame->sample_aspect_ratio : AVRational{0, 1};
  // One chain from the source to the sink, named to be found again.
  const std::string chain = "buffer@in=video_size=" + std::to_string(width_) + "x" + std::to_string(height_) +
                            ":pix_fmt=" + std::to_string(format_) + ":time_base=" + std::to_string(timeBase_.num) +
                            "/" + std::to_string(timeBase_.den) + ":pixel_aspect=" + std::to_string(sar.num) + "/" +
                            std::to_string(sar.den) + "," + filters_ + ",buffersink@out";
  AVFilterInOut* inputs = nullptr;
  AVFilterInOut* outputs = nullptr;
  int err = avfilter_graph_parse2(graph_.get(), chain.c_str(), &inputs, &outputs);
  avfilter_inout_free(&inputs);
  avfilter_inout_free(&outputs);
  if (err >= 0) err = avfilter_graph_config(graph_.get(), nullptr);
  if (err >= 0) {
    source_ = avfilter_graph_get_filter(graph_.get(), "buffer@in");
    sink_ = avfilter_graph_get_filter(graph_.get(), "buffersink@out");
  }
  if (!source_ || !sink_) graph_.reset();
  return graph_ != nullptr;
}

AVFrame* UprightPictures::Turn(AVFrame* frame) {
  if (filters_.empty()) return frame;
  // format_ starts at -1, so the first picture always builds the graph.
  if (frame->width != width_ || frame->height != height_ || frame->format != format_) Build(frame);
  if (!graph_) return frame;
  // Releases the previous result, which is why a picture from an earlier call is no longer valid.
  av_frame_unref(turned_.get());
  // KEEP_REF leaves the caller's frame as it was; one picture is pushed in and one is pulled out.
  if (av_buffersrc_add_frame_flags(source_, frame, AV_BUFFERSRC_FLAG_KEEP_REF) < 0 ||
      av_buffersink_get_frame(sink_, turned_.get()) < 0) {
    return frame;
  }
  return turned_.get();
}

}  // namespace orbanu
