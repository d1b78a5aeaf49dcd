#pragma once
// A file opened for playing: its demuxer, the chosen video and audio streams
// with their decoders, and the first picture, decoded before playback starts
// so that a paused open shows (and can snapshot) it at once.

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "media/ff_handles.h"
#include "media/media_input.h"
#include "media/upright.h"
#include "player/counted_times.h"

namespace orbanu {

// Breaks off reads that take too long (a damaged file read for ever while
// looking for its first picture); no deadline while the file plays.
struct ReadDeadline {
  using Clock = std::chrono::steady_clock;
  std::atomic<Clock::rep> until{Clock::time_point::max().time_since_epoch().count()};
  void Set(Clock::time_point t) { until = t.time_since_epoch().count(); }
  bool Passed() const { return Clock::now().time_since_epoch().count() > until.load(); }
};

struct PlayerInput {
  std::unique_ptr<ReadDeadline> deadline;  // outlives `input`
  ff::InputPtr input;
  int videoIndex = -1;
  int audioIndex = -1;
  int subtitleIndex = -1;  // not shown; listed by the pane
  bool cover = false;  // the video is a song's cover picture, shown for all of its sound
  ff::CodecPtr video;
  ff::CodecPtr audio;
  int64_t startTime = 0;  // microseconds; positions count from here
  int64_t duration = -1;  // microseconds; -1 unknown
  int64_t frameDuration = 40000;  // microseconds of one picture
  Upright upright;  // how the stored pictures are turned to be shown
  CountedTimes counted;  // every packet read passes its Place
  ff::FramePtr firstPicture;
  std::vector<ff::PacketPtr> earlyAudio;  // read while looking for the first picture
  std::vector<std::string> notes;         // lines for the log (another decoder taken)

  // Microseconds from the start of the file of a timestamp of `stream`;
  // AV_NOPTS_VALUE for a frame without a time.
  int64_t Micros(int stream, int64_t timestamp) const;
  // The size of the upright picture; -1 without video.
  int PictureWidth() const;
  int PictureHeight() const;
};

// Opens the file and the decoders of its video and audio. False with an
// error that names the file.
bool OpenPlayerInput(const std::string& fileName, PlayerInput& out, std::string& error);
// Reads until the first picture is decoded (only when there is video; a
// cover is decoded from the picture its stream carries).
bool DecodeFirstPicture(PlayerInput& in, const std::string& fileName, std::string& error);

}  // namespace orbanu
