#pragma once
// How much of the input a conversion is to take: what the input states it
// holds from the start time, to the length asked for; and, at the end,
// whether what was converted falls short of that by more than the engine
// allows for, which the result and the log say.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/conversion_stages.h"
#include "engine/input_timestamps.h"
#include "engine/transcoder.h"
#include "file_end/stated_length.h"

namespace orbanu {

// How a conversion ended: where its output and its reading reached, and
// what sets how near the stated length that must come.
struct ConversionEnd {
  const InputTimestamps& timestamps;
  int64_t reachedUs = 0;  // where what the output holds ends
  // Where the sound's reading ended: what the output's sound holds and the
  // stretches inside the input that its times leapt over (each said in
  // the log where it lies).
  int64_t soundReachedUs = 0;
  bool readerStoppedShort = false;  // the reader could read no further
  bool bytesLeftUnread = false;  // an error ended it before the file's last bytes
  std::vector<std::string> refused;  // why each file the input named was refused
  double inputFps = 0;
  double outputFps = 0;
  int64_t longestSoundFrameUs = 0;
};

class ConversionLength {
 public:
  void Init(const StatedLength& stated, const InputSpan& span);
  // A packet's length that no count could give: the figures that gave it
  // state no length.
  void ForgetStated();
  // The input's timestamps jumped: the jumps are no media.
  void Jumped(const InputTimestamps& timestamps);
  // Of the last picture's claim, that much lies past the media.
  void PastTheMedia(int64_t us) { pastTheMediaUs_ = us; }

  // What the conversion is to reach on the output's time line; -1: unknown.
  int64_t TotalUs() const { return totalUs_; }
  // The length the input states reaches past the start time.
  bool StatedEndPastStart() const { return stated_.us > fromUs_; }
  // The file ends inside one of its own structures.
  bool FileCut() const { return stated_.cut; }
  // What the input states it holds from the start time, to the length
  // asked for; the jumps of its timestamps are not media (a transport
  // stream's length is that between its first and last timestamps), nor is
  // a last picture's claim to last years.
  int64_t StatedUs(const InputTimestamps& timestamps) const;

  // Whether the conversion ended early, into `result`; the log says why.
  void CheckEndedEarly(const ConversionEnd& end, TranscodeResult& result, ITranscodeObserver& observer) const;

 private:
  StatedLength stated_;  // us: from the input's first timestamp; -1: none stated
  int64_t fromUs_ = 0;
  int64_t lengthUs_ = 0;
  int64_t totalUs_ = -1;
  int64_t pastTheMediaUs_ = 0;
};

}  // namespace orbanu
