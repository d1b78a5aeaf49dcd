/*
 * Builds and drives one libavfilter graph for one stream. BuildVideo or BuildAudio creates a
 * buffer source and a sink, then links a chain described as text between them. Push feeds decoded
 * frames, Pull takes filtered ones, and Close ends the input. FilterSource records the input's
 * format, so operator== can tell when a frame needs a new graph. When audio is resampled, Close
 * pads the end with silence and Pull trims the output back to the end position kept in cutAt_.
 */
#include "engine/filter_graph.h"

#include "media/engine_error.h"

#include <algorithm>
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

// Filters that cannot be set up leave the chosen output unmade, unless
// memory ran out.
ErrorKind FilterErrorKind(int err) {
  return err == AVERROR(ENOMEM) ? ErrorKind::OutOfMemory : ErrorKind::CannotConvert;
}

struct InOutFree {
  void operator()(AVFilterInOut* io) const { avfilter_inout_free(&io); }
};
using InOutPtr = std::unique_ptr<AVFilterInOut, InOutFree>;

std::string Fraction(AVRational r) { return std::to_string(r.num) + "/" + std::to_string(r.den); }

std::string LayoutText(const AVChannelLayout& layout) {
  char buf[128] = {};
  // buf starts zeroed, so a call that writes nothing gives an empty string; longer descriptions
  // are cut to the buffer.
  av_channel_layout_describe(&layout, buf, sizeof buf);
  return buf;
}

// The name a filter takes for a picture or sample format; a format without
// one (none known) is damage that no filter can take.
std::string FormatName(const char* name) {
  if (!name) throw EngineError("Cannot set up the filters: the input's format is unknown", ErrorKind::Damaged);
  return name;
}

// Only a native-order layout carries a bit mask; any other order gives 0, which the code treats as
// no mask known.
uint64_t MaskOf(const AVChannelLayout& layout) {
  return layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
}

}  // namespace

FilterSource FilterSource::Of(const AVCodecContext* dec, AVRational timeBase) {
  FilterSource s;
  s.timeBase = timeBase;
  if (dec->codec_type == AVMEDIA_TYPE_VIDEO) {
    s.width = dec->width;
    s.height = dec->height;
    s.pixelFormat = dec->pix_fmt;
    s.sampleAspect = dec->sample_aspect_ratio;
  } else {
    // For audio the sample format is kept in pixelFormat, and BuildAudio and PushSilence read it
    // back from there.
    s.pixelFormat = dec->sample_fmt;
    s.sampleRate = dec->sample_rate;
    s.channels = dec->ch_layout.nb_channels;
    s.channelMask = MaskOf(dec->ch_layout);
  }
  return s;
}

FilterSource FilterSource::Of(const AVFrame* frame, AVRational timeBase) {
  FilterSource s;
  s.timeBase = timeBase;
  s.pixelFormat = frame->format;
  // A frame with a width is taken as video, otherwise as audio.
  if (frame->width > 0) {
    s.width = frame->width;
    s.height = frame->height;
    s.sampleAspect = frame->sample_aspect_ratio;
  } else {
    s.sampleRate = frame->sample_rate;
    s.channels = frame->ch_layout.nb_channels;
    s.channelMask = MaskOf(frame->ch_layout);
  }
  return s;
}

// A mask of 0 on either side matches any mask, so a stream known only by its channel count is not
// rebuilt when a frame states a mask. timeBase and frameRate are not compared either.
bool FilterSource::operator==(const FilterSource& o) const {
  // The aspect of single frames may differ from the stream's without
  // needing new filters.
  return width == o.width && height == o.height && pixelFormat == o.pixelFormat && sampleRate == o.sampleRate &&
         channels == o.channels && (channelMask == o.channelMask || !channelMask || !o.channelMask);
}

void FilterGraph::BuildVideo(const FilterSource& src, const VideoPlan& plan, AVPixelFormat pixelFormat) {
  // input_ is overwritten below, so a source without a frame rate keeps the one from the previous
  // build.
  const AVRational knownRate = input_.frameRate;
  input_ = src;
  if (input_.frameRate.num <= 0 || input_.frameRate.den <= 0) input_.frameRate = knownRate;
  NewGraph();
  graph_->scale_sws_opts = av_strdup("flags=bicubic");
  // A missing or negative aspect becomes 0/1, so the argument is always a well-formed fraction.
  const AVRational sar = src.sampleAspect.num > 0 ? src.sampleAspect : AVRational{0, 1};
  const std::string args = "video_size=" + std::to_string(src.width) + "x" + std::to_string(src.height) +
                           ":pix_fmt=" + std::to_string(src.pixelFormat) + ":time_base=" + Fraction(src.timeBase) +
                           ":pixel_aspect=" + Fraction(sar);
  int err = avfilter_graph_create_filter(&source_, avfilter_get_by_name("buffer"), "in", args.c_str(), nullptr,
                                         graph_.get());
  if (err >= 0)
    err = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("buffersink"), "out", nullptr, nullptr,
                                       graph_.get());
  if (err < 0) {
    throw EngineError("Cannot create the video filters: " + ff::ErrorText(err), FilterErrorKind(err));
  }
  std::string desc = plan.uprightFilters.empty() ? "" : plan.uprightFilters + ",";
  // The scaler works on every picture it gets: before a frame rate filter
  // that repeats pictures it sees fewer of them, after one that drops
  // pictures too. Repeated pictures are shared, not copied, so the output
  // is the same either way.
  const std::string fps = "fps=" + Fraction(plan.frameRate);
  const std::string scale = "scale=" + std::to_string(plan.width) + ":" + std::to_string(plan.height);
  const AVRational inRate = input_.frameRate;
  // From 25/1 to 50/1, av_cmp_q is negative, so the chain is scale then fps and the scaler sees 25
  // pictures a second instead of 50. From 50/1 to 25/1, fps comes first and the scaler again sees
  // 25. An unknown input rate also puts fps first.
  const bool rateRises = inRate.num > 0 && inRate.den > 0 && av_cmp_q(inRate, plan.frameRate) < 0;
  desc +=
      (rateRises ? scale + "," + fps : fps + "," + scale) + ",format=" + FormatName(av_get_pix_fmt_name(pixelFormat));
  if (plan.displayAspect.num > 0) desc += ",setdar=" + Fraction(plan.displayAspect);
  if (!plan.extraFilters.empty())
    desc += "," + plan.extraFilters + ",format=" + FormatName(av_get_pix_fmt_name(pixelFormat));
  Link(desc);
}

void FilterGraph::BuildAudio(const FilterSource& src, const AudioPlan& plan, AVSampleFormat sampleFormat) {
  input_ = src;
  NewGraph();
  AVChannelLayout inLayout{};
  // Without a mask, or with one the library rejects, the default layout for the channel count is
  // used; 2 channels gives stereo.
  if (src.channelMask == 0 || av_channel_layout_from_mask(&inLayout, src.channelMask) < 0)
    av_channel_layout_default(&inLayout, src.channels);
  const std::string args =
      "time_base=" + Fraction(src.timeBase) + ":sample_rate=" + std::to_string(src.sampleRate) +
      ":sample_fmt=" + FormatName(av_get_sample_fmt_name(static_cast<AVSampleFormat>(src.pixelFormat))) +
      ":channel_layout=" + LayoutText(inLayout);
  av_channel_layout_uninit(&inLayout);
  int err = avfilter_graph_create_filter(&source_, avfilter_get_by_name("abuffer"), "in", args.c_str(), nullptr,
                                         graph_.get());
  if (err >= 0)
    err = avfilter_graph_create_filter(&sink_, avfilter_get_by_name("abuffersink"), "out", nullptr, nullptr,
                                       graph_.get());
  if (err < 0) {
    throw EngineError("Cannot create the audio filters: " + ff::ErrorText(err), FilterErrorKind(err));
  }
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, plan.channels);
  // aresample converts the rate, and aformat pins the sample format, rate and channel layout that
  // the encoder gets.
  std::string desc = "aresample=" + std::to_string(plan.sampleRate) +
                     ",aformat=sample_fmts=" + FormatName(av_get_sample_fmt_name(sampleFormat)) +
                     ":sample_rates=" + std::to_string(plan.sampleRate) + ":channel_layouts=" + LayoutText(outLayout);
  av_channel_layout_uninit(&outLayout);
  // Kept so Close can tell whether the rate changes and the end needs padding.
  outputRate_ = plan.sampleRate;
  // An exact 1.0 adds no volume filter. Otherwise aformat follows it again, so volume cannot
  // change the sample format.
  if (plan.volume != 1.0) {
    char vol[32];
    std::snprintf(vol, sizeof vol, "%.6f", plan.volume);
    desc += std::string(",volume=") + vol + ",aformat=sample_fmts=" + FormatName(av_get_sample_fmt_name(sampleFormat));
  }
  Link(desc);
}

void FilterGraph::NewGraph() {
  // Reset so a rebuilt graph does not trim at the end of an earlier input.
  cutAt_ = AV_NOPTS_VALUE;
  graph_.reset(avfilter_graph_alloc());
  if (!graph_) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  // The cores are shared out among the codecs; slice threads of the filters
  // would only make the worker wait for them.
  graph_->nb_threads = 1;
}

// The source is listed as the open output named in and the sink as the open input named out, so
// the unlabelled ends of the description join them.
void FilterGraph::Link(const std::string& description) {
  InOutPtr outputs(avfilter_inout_alloc());
  InOutPtr inputs(avfilter_inout_alloc());
  if (!outputs || !inputs) {
    throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  }
  outputs->name = av_strdup("in");
  outputs->filter_ctx = source_;
  outputs->pad_idx = 0;
  outputs->next = nullptr;
  inputs->name = av_strdup("out");
  inputs->filter_ctx = sink_;
  inputs->pad_idx = 0;
  inputs->next = nullptr;
  // Released because avfilter_graph_parse_ptr may replace the lists; whatever they hold afterwards
  // is freed right away, on success or failure.
  AVFilterInOut* in = inputs.release();
  AVFilterInOut* out = outputs.release();
  int err = avfilter_graph_parse_ptr(graph_.get(), description.c_str(), &in, &out, nullptr);
  avfilter_inout_free(&in);
  avfilter_inout_free(&out);
  // Formats are negotiated only once the parse has succeeded; any error from either step throws
  // with the description in its message.
  if (err >= 0) err = avfilter_graph_config(graph_.get(), nullptr);
  if (err < 0) {
    throw EngineError("Cannot set up the filters \"" + description + "\": " + ff::ErrorText(err), FilterErrorKind(err));
  }
}

// Without the keep-reference flag, the frame's data passes to the graph and the frame is left
// blank for reuse.
void FilterGraph::Push(AVFrame* frame) { ff::Check(av_buffersrc_add_frame_flags(source_, frame, 0), "Cannot filter"); }

void FilterGraph::Close(int64_t endPts) {
  if (outputRate_ > 0 && input_.sampleRate > 0 && input_.sampleRate != outputRate_ && endPts != AV_NOPTS_VALUE) {
    // With input time base 1/44100, end 441000 and sink time base 1/48000, cutAt_ is 480000, the
    // end's position at the sink.
    cutAt_ = av_rescale_q(endPts, input_.timeBase, av_buffersink_get_time_base(sink_));
    // The silence flushes the resampler's last samples; the end moves past it, and Pull later
    // drops it again.
    endPts = PushSilence(endPts);
  }
  // Not pushed through: a last picture shown for minutes is thousands of
  // output pictures, which Pull takes one at a time.
  const int err = endPts == AV_NOPTS_VALUE ? av_buffersrc_add_frame_flags(source_, nullptr, 0)
                                           : av_buffersrc_close(source_, endPts, 0);
  ff::Check(err, "Cannot end the filters");
}

int64_t FilterGraph::PushSilence(int64_t endPts) {
  // 10 ms, more than the resampler's filter spans at any rate it converts.
  const int samples = std::max(64, input_.sampleRate / 100);
  ff::FramePtr silence = ff::MakeFrame();
  if (!silence) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
  silence->format = input_.pixelFormat;
  silence->sample_rate = input_.sampleRate;
  silence->nb_samples = samples;
  silence->pts = endPts;
  // Uses the same layout fallback as BuildAudio, so the frame matches what the source was created
  // with.
  if (input_.channelMask == 0 || av_channel_layout_from_mask(&silence->ch_layout, input_.channelMask) < 0)
    av_channel_layout_default(&silence->ch_layout, input_.channels);
  ff::Check(av_frame_get_buffer(silence.get(), 0), "Cannot filter");
  av_samples_set_silence(silence->extended_data, 0, samples, input_.channels,
                         static_cast<AVSampleFormat>(input_.pixelFormat));
  Push(silence.get());
  // Returns the position just past the silence: 480 samples at 48000 Hz in time base 1/1000 adds
  // 10.
  return endPts + av_rescale_q(samples, {1, input_.sampleRate}, input_.timeBase);
}

bool FilterGraph::Pull(AVFrame* frame) {
  for (;;) {
    const int err = av_buffersink_get_frame(sink_, frame);
    // Both no output for now and the end of the output return false.
    if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return false;
    ff::Check(err, "Cannot filter");
    // A frame passes untouched unless an end is set and the frame has both a pts and a rate.
    if (cutAt_ == AV_NOPTS_VALUE || frame->pts == AV_NOPTS_VALUE || frame->sample_rate <= 0) return true;
    // The silence added at the end goes again.
    const int64_t keep = av_rescale_q(cutAt_ - frame->pts, av_buffersink_get_time_base(sink_), {1, frame->sample_rate});
    if (keep >= frame->nb_samples) return true;
    if (keep > 0) {
      frame->nb_samples = static_cast<int>(keep);
      return true;
    }
    // Unreferenced before the loop reads the next frame into it.
    av_frame_unref(frame);
  }
}

AVRational FilterGraph::OutputTimeBase() const { return av_buffersink_get_time_base(sink_); }

AVRational FilterGraph::OutputSampleAspect() const { return av_buffersink_get_sample_aspect_ratio(sink_); }

int FilterGraph::OutputWidth() const { return av_buffersink_get_w(sink_); }

int FilterGraph::OutputHeight() const { return av_buffersink_get_h(sink_); }

}  // namespace orbanu
