#include "file_end/stated_length.h"

#include <algorithm>
#include <string>

#include "file_end/containers.h"
#include "file_end/file_end.h"
#include "file_end/input_bytes.h"

namespace orbanu {
namespace {

// The end a stream states for itself, or AV_NOPTS_VALUE. An AVI stream
// header counts the stream's pictures or sound blocks, each a tick of the
// stream; the demuxer's duration is what it found of them in the file.
// Where the demuxer found none, a whole file's last tags or pages show it.
int64_t StreamEndUs(const AVFormatContext* in, const ContainerRow* row, const AVStream* st, bool cut) {
  if (st->start_time == AV_NOPTS_VALUE) return AV_NOPTS_VALUE;
  int64_t ticks = st->duration != AV_NOPTS_VALUE && st->duration > 0 ? st->duration : 0;
  if (row && row->streamsCountTicks) ticks = std::max(ticks, st->nb_frames);
  if (ticks > 0) return av_rescale_q(st->start_time + ticks, st->time_base, AV_TIME_BASE_Q);
  const int64_t end = cut || !row || !row->streamEnd ? AV_NOPTS_VALUE : row->streamEnd(InputBytes(in), st);
  if (end == AV_NOPTS_VALUE || end <= st->start_time) return AV_NOPTS_VALUE;
  return av_rescale_q(end, st->time_base, AV_TIME_BASE_Q);
}

// What the input's headers state, before asking whether the file holds it.
StatedLength HeaderFigure(const AVFormatContext* in, const ContainerRow* row, const std::vector<const AVStream*>& streams,
                          bool cut) {
  if (row && row->stated) {
    const int64_t stated = row->stated(InputBytes(in), streams);
    if (stated >= 0) return {stated, false};
  }
  const bool guessed = in->duration_estimation_method == AVFMT_DURATION_FROM_BITRATE;
  if (in->duration <= 0) return {};
  const int64_t start = in->start_time != AV_NOPTS_VALUE ? in->start_time : 0;
  int64_t end = AV_NOPTS_VALUE;
  for (const AVStream* st : streams) {
    const int64_t own = StreamEndUs(in, row, st, cut);
    if (own == AV_NOPTS_VALUE) {
      end = AV_NOPTS_VALUE;  // one stream without its own: the container speaks for all
      break;
    }
    end = end == AV_NOPTS_VALUE ? own : std::max(end, own);
  }
  if (end == AV_NOPTS_VALUE)
    end = row && row->durationFromZero && in->duration > start ? in->duration : start + in->duration;
  if (cut && row && row->cutReach) end = std::max(end, row->cutReach(InputBytes(in)));
  return {std::max<int64_t>(0, end - start), guessed};
}

}  // namespace

StatedLength StatedLengthOf(const AVFormatContext* in, const std::vector<const AVStream*>& streams) {
  const bool cut = FileEndOf(in) == FileEnd::Cut;
  const ContainerRow* row = ContainerRowOf(in);
  StatedLength stated = HeaderFigure(in, row, streams, cut);
  stated.cut = cut;
  // A length measured at the file's end: a cut file's end shows nothing of
  // what it lost.
  const bool measuredAtTheEnd =
      (row && row->measuredAtTheEnd) || in->duration_estimation_method == AVFMT_DURATION_FROM_PTS;
  if (cut && measuredAtTheEnd) stated.us = -1;
  return stated;
}

bool PicturesLastToTheStreamEnd(const AVFormatContext* in) {
  const ContainerRow* row = ContainerRowOf(in);
  return row && row->picturesToStreamEnd;
}

bool EndsBeforeTheFileEnd(int64_t at, int64_t fileSize) { return at + kFileEndSlackBytes < fileSize; }

}  // namespace orbanu
