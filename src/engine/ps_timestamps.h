#pragma once
// Rising timestamps in MPEG program streams as libavformat reads them.
//
// Its reader gives a frame whose first bytes close one PES packet the
// timestamp of the next packet of the stream, and the frame after gets that
// timestamp too, so players see it twice ("non monotonically increasing
// dts"). The muxer's packets are right, the ffmpeg tool writes the same; the
// next packet's timestamp is dropped instead (a packet may go without one,
// readers count on from the frame before).

#include <cstdint>
#include <string>
#include <vector>

namespace orbanu {

class PsTimestampMender {
 public:
  // The muxers that write program streams.
  static bool Needed(const char* muxerName);
  // A packet handed to the muxer, in the order given.
  void Add(bool video, int size);
  // Rewrites the finished file, open for reading and writing on `fd`, in
  // place; throws EngineError naming `path` when reading or writing fails.
  void Apply(int fd, const std::string& path);

 private:
  struct Stream {
    std::vector<int64_t> starts;  // offsets of the frames in the stream's data
    int64_t size = 0;
  };
  Stream video_;
  Stream audio_;
};

}  // namespace orbanu
