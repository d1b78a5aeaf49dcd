// The video filters scale each source picture once: a frame rate that rises
// repeats pictures after the scaler, one that falls drops them before it.

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/filter_graph.h"

extern "C" {
#include <libavfilter/avfilter.h>
}

namespace orbanu {
namespace {

// One rate change under test: the source's frame rate, the plan's output rate, and a name that
// becomes the test-name suffix.
struct RateCase {
  const char* name;
  AVRational inRate;
  AVRational outRate;
};

class FilterWork : public ::testing::TestWithParam<RateCase> {};

// Pictures that entered the scaler of the size asked for.
int64_t PicturesScaled(const AVFilterGraph* graph) {
  for (unsigned i = 0; i < graph->nb_filters; ++i) {
    const AVFilterContext* f = graph->filters[i];
    // Finds the scaler by the instance-name prefix libavfilter gives filters built from a parsed
    // graph description, and reads how many frames crossed its first input link.
    if (std::string_view(f->name).starts_with("Parsed_scale")) return f->inputs[0]->frame_count_in;
  }
  ADD_FAILURE() << "no scaler";
  return -1;
}

TEST_P(FilterWork, EachPictureIsScaledAtMostOnce) {
  const RateCase c = GetParam();
  FilterSource source;
  source.timeBase = av_inv_q(c.inRate);
  source.width = 320;
  source.height = 240;
  source.pixelFormat = AV_PIX_FMT_YUV420P;
  source.sampleAspect = {1, 1};
  source.frameRate = c.inRate;
  VideoPlan plan;
  plan.width = 160;
  plan.height = 120;
  plan.frameRate = c.outRate;
  FilterGraph graph;
  graph.BuildVideo(source, plan, AV_PIX_FMT_YUV420P);

  // Two seconds of source pictures: 2 * 25 / 1 gives 50 and 2 * 30 / 1 gives 60.
  const int pushed = static_cast<int>(2 * c.inRate.num / c.inRate.den);  // 2 s
  int out = 0;
  ff::FramePtr frame = ff::MakeFrame();
  for (int i = 0; i < pushed; ++i) {
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = 320;
    frame->height = 240;
    ASSERT_GE(av_frame_get_buffer(frame.get(), 0), 0);
    // YUV420P chroma planes have half the rows, 120 against 240; the fill value 16 + i differs for
    // each picture.
    for (int p = 0; p < 3; ++p)
      std::fill_n(frame->data[p], frame->linesize[p] * (p ? 120 : 240), static_cast<uint8_t>(16 + i));
    frame->pts = i;
    graph.Push(frame.get());
    // Unref after Push lets the same frame be reallocated and reused, and output is drained after
    // every push.
    av_frame_unref(frame.get());
    while (graph.Pull(frame.get())) {
      ++out;
      av_frame_unref(frame.get());
    }
  }
  graph.Close(pushed);
  while (graph.Pull(frame.get())) {
    EXPECT_EQ(frame->width, 160);
    ++out;
    av_frame_unref(frame.get());
  }
  // Expected output is two seconds in output-frame ticks, rounded to nearest: 60 for 30000/1001,
  // 50 for 25 and 100 for 50.
  EXPECT_EQ(out, static_cast<int>(av_rescale_q(2, {1, 1}, av_inv_q(c.outRate))));
  // Scaling at most once means the scaler sees the smaller count: rises is 50 in and 60 out, falls
  // is 60 in and 50 out, doubles is 50 in and 100 out, so 50 each time.
  EXPECT_EQ(PicturesScaled(graph.Graph()), std::min(pushed, out)) << pushed << " in, " << out << " out";
}

INSTANTIATE_TEST_SUITE_P(Rates, FilterWork,
                         ::testing::Values(RateCase{"rises", {25, 1}, {30000, 1001}},
                                           RateCase{"falls", {30, 1}, {25, 1}},
                                           RateCase{"doubles", {25, 1}, {50, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orbanu
