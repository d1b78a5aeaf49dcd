#include "platform/media/placeholder_counts.h"

#include "platform/media/media_input.h"

namespace orbanu {
namespace {

// The smallest an AVI's picture or sound block can be: a chunk's id and size.
constexpr uint64_t kAviChunkBytes = 8;

}  // namespace

void ForgetPlaceholderLengths(AVFormatContext* in) {
  if (!DemuxerIs(in, "avi")) return;
  const int64_t fileSize = in->pb ? avio_size(in->pb) : -1;
  for (unsigned i = 0; i < in->nb_streams; ++i) {
    AVStream* st = in->streams[i];
    if (st->nb_frames <= 0 || !PlaceholderCount(static_cast<uint64_t>(st->nb_frames), kAviChunkBytes, fileSize))
      continue;
    st->nb_frames = 0;
    st->duration = AV_NOPTS_VALUE;
  }
}

}  // namespace orbanu
