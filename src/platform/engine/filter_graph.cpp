/*
 * Builds FFmpeg filter graphs that carry one stream's decoded frames to the form its encoder
 * takes. BuildVideo and BuildAudio each allocate a new graph and create a buffer source named "in"
 * that describes the decoder's output, and a buffer sink named "out". They then hand a chain of
 * filters as text to Link, which parses it between those two ends and configures the graph. Once a
 * build succeeds, Push feeds frames to the source and Pull takes filtered frames from the sink,
 * whose time base and sample aspect describe the output. A failing step fills `error` and returns
 * false.
 */
#include "platform/engine/filter_graph.h"

#include <cstdio>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libavutil/samplefmt.h>
}

namespace orbanu {
namespace {

struct InOutFree {
  void operator()(AVFilterInOut* io) const { avfilter_inout_free(&io); }
};
using InOutPtr = std::unique_ptr<AVFilterInOut, InOutFree>;

std::string Fraction(AVRational r) { return std::to_string(r.num) + "/" + std::to_string(r.den); }

std::string LayoutText(const AVChannelLayout& layout) {
  char buf[128] = {};
  av_channel_layout_describe(&layout, buf, sizeof buf);
  return buf;
}

}  // namespace

bool FilterGraph::BuildVideo(const AVCodecContext* dec, AVRational timeBase, const TVideoPlan& plan,
                             AVPixelFormat pixelFormat, std::string& error) {
  graph_.reset(avfilter_graph_alloc());
  if (!graph_) {
    error = "Out of memory";
    return false;
  }
  // Bicubic options for the graph's scalers; av_strdup, since the graph frees this string with
  // itself.
  graph_->scale_sws_opts = av_strdup("flags=bicubic");
  // A zero or negative aspect from the decoder becomes 0/1, which the buffer source reads as
  // unknown.
  AVRational sar = dec->sample_aspect_ratio.num > 0 ? dec->sample_aspect_ratio : AVRational{0, 1};
  const std::string args = "video_size=" + std::to_string(dec->width) + "x" + std::to_string(dec->height) +
                           ":pix_fmt=" + std::to_string(dec->pix_fmt) + ":time_base=" + Fraction(timeBase) +
                           ":pixel_aspect=" + Fraction(sar.num ? sar : AVRational{0, 1});
  int err = avfilter_graph_create_filter(&source_, avfilter_get_by_name("buffer"), "in", args.c_str(), nullptr,
                                         graph_.get());
  if (err >= 0)
    err = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                       graph_.get());
  if (err < 0) {
    error = "Cannot create the video filters: " + ff::ErrorText(err);
    return false;
  }
  // With a rate of 25/1, a size of 1280x720 and yuv420p, this reads
  // "fps=25/1,scale=1280:720,format=yuv420p".
  std::string desc = "fps=" + Fraction(plan.frameRate) + ",scale=" + std::to_string(plan.width) + ":" +
                     std::to_string(plan.height) + ",format=" + av_get_pix_fmt_name(pixelFormat);
  if (plan.displayAspect.num > 0) desc += ",setdar=" + Fraction(plan.displayAspect);
  // The extra filters may change the pixel format, so a second format step brings it back to the
  // encoder's.
  if (!plan.extraFilters.empty()) desc += "," + plan.extraFilters + ",format=" + av_get_pix_fmt_name(pixelFormat);
  return Link(desc, error);
}

bool FilterGraph::BuildAudio(const AVCodecContext* dec, AVRational timeBase, const TAudioPlan& plan, AVSampleFormat sampleFormat,
                             std::string& error) {
  graph_.reset(avfilter_graph_alloc());
  if (!graph_) {
    error = "Out of memory";
    return false;
  }
  AVChannelLayout inLayout{};
  // A layout of unspecified order gets the default layout for its channel count (2 channels give
  // stereo), so the description names real channels.
  if (dec->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&inLayout, dec->ch_layout.nb_channels);
  else
    av_channel_layout_copy(&inLayout, &dec->ch_layout);
  const std::string args = "time_base=" + Fraction(timeBase) +
                           ":sample_rate=" + std::to_string(dec->sample_rate) +
                           ":sample_fmt=" + av_get_sample_fmt_name(dec->sample_fmt) +
                           ":channel_layout=" + LayoutText(inLayout);
  // The layout is freed once its text is in args; outLayout is freed the same way below.
  av_channel_layout_uninit(&inLayout);
  int err = avfilter_graph_create_filter(&source_, avfilter_get_by_name("abuffer"), "in", args.c_str(), nullptr,
                                         graph_.get());
  if (err >= 0)
    err = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                       graph_.get());
  if (err < 0) {
    error = "Cannot create the audio filters: " + ff::ErrorText(err);
    return false;
  }
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, plan.channels);
  // For 48000 Hz, 2 channels and fltp:
  // "aresample=48000,aformat=sample_fmts=fltp:sample_rates=48000:channel_layouts=stereo".
  std::string desc = "aresample=" + std::to_string(plan.sampleRate) +
                     ",aformat=sample_fmts=" + av_get_sample_fmt_name(sampleFormat) +
                     ":sample_rates=" + std::to_string(plan.sampleRate) + ":channel_layouts=" + LayoutText(outLayout);
  av_channel_layout_uninit(&outLayout);
  // A volume of exactly 1.0 adds no filter. Otherwise 0.5 adds ",volume=0.500000" and aformat
  // again, since volume may output another sample format.
  if (plan.volume != 1.0) {
    char vol[32];
    std::snprintf(vol, sizeof vol, "%.6f", plan.volume);
    desc += std::string(",volume=") + vol + ",aformat=sample_fmts=" + av_get_sample_fmt_name(sampleFormat);
  }
  return Link(desc, error);
}

bool FilterGraph::Link(const std::string& description, std::string& error) {
  InOutPtr outputs(avfilter_inout_alloc());
  InOutPtr inputs(avfilter_inout_alloc());
  if (!outputs || !inputs) {
    error = "Out of memory";
    return false;
  }
  // The open output "in" and the open input "out" give the chain's unlabelled ends to the source
  // and the sink.
  outputs->name = av_strdup("in");
  outputs->filter_ctx = source_;
  outputs->pad_idx = 0;
  outputs->next = nullptr;
  inputs->name = av_strdup("out");
  inputs->filter_ctx = sink_;
  inputs->pad_idx = 0;
  inputs->next = nullptr;
  // Released to raw pointers because the parse call may change the lists; whatever it leaves in
  // them is freed right after.
  AVFilterInOut* in = inputs.release();
  AVFilterInOut* out = outputs.release();
  int err = avfilter_graph_parse_ptr(graph_.get(), description.c_str(), &in, &out, nullptr);
  avfilter_inout_free(&in);
  avfilter_inout_free(&out);
  // Configuring checks every link's formats and adds the conversions they need; it runs only after
  // a successful parse.
  if (err >= 0) err = avfilter_graph_config(graph_.get(), nullptr);
  if (err < 0) {
    error = "Cannot set up the filters \"" + description + "\": " + ff::ErrorText(err);
    return false;
  }
  return true;
}

// A positive count makes every pulled frame hold that many samples, as encoders with a fixed frame
// size need; zero or less leaves frames as the graph makes them.
void FilterGraph::SetAudioFrameSize(int samples) {
  if (samples > 0) av_buffersink_set_frame_size(sink_, static_cast<unsigned>(samples));
}

// With flags 0 the source takes the frame's references and resets the frame; a null frame marks
// the end of the stream.
int FilterGraph::Push(AVFrame* frame) {
  return av_buffersrc_add_frame_flags(source_, frame, 0);
}

// Gives AVERROR(EAGAIN) while the graph needs more input and AVERROR_EOF after the end.
int FilterGraph::Pull(AVFrame* frame) { return av_buffersink_get_frame(sink_, frame); }

AVRational FilterGraph::OutputTimeBase() const { return av_buffersink_get_time_base(sink_); }

AVRational FilterGraph::OutputSampleAspect() const { return av_buffersink_get_sample_aspect_ratio(sink_); }

}  // namespace orbanu
