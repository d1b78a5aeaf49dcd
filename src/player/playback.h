#pragma once
// The threads of one open file, after ffplay's structure: a read thread
// fills one packet queue per stream, the audio thread decodes into the
// audio output, and the picture thread decodes and shows each picture when
// the clock reaches it. A seek only records a request; the read thread
// performs it and bumps the serial, and everything of an older serial is
// dropped. Sound is the clock where there is sound; otherwise the pictures
// set it and the wall clock runs it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "player/audio_output.h"
#include "player/media_clock.h"
#include "player/packet_queue.h"
#include "player/picture_scaler.h"
#include "player/player_input.h"
#include "player/player_types.h"
#include "player/upright_pictures.h"

namespace orbanu {

struct PlaybackReports {
  std::function<void(int64_t)> position;  // microseconds
  std::function<void()> end;
  std::function<void(const std::string&)> log;
};

class Playback {
 public:
  // `sink` may be null; pictures are fitted into screenWidth x screenHeight.
  Playback(PlayerInput input, IVideoSink* sink, int screenWidth, int screenHeight, PlaybackReports reports);
  ~Playback();  // stops and joins
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  // Shows the first picture and starts the threads.
  void Start(bool paused, bool muted, int volume);
  void SetPaused(bool paused);
  bool Paused() const;
  // Clamped into the file by the caller. Shows the picture at the target:
  // decoding starts at the key picture before it.
  void Seek(int64_t target);
  void SetMuted(bool muted);
  void SetVolume(int volume);
  // The picture on screen at the video's own size; empty without video.
  RgbImage CurrentPicture();

 private:
  // Pictures that follow one another; not a song's cover, which stands.
  bool PicturesMove() const { return in_.videoIndex >= 0 && !in_.cover; }
  void ReadLoop();
  void PerformSeek();
  bool QueuesFull() const;
  void PictureLoop();
  void SoundOnlyLoop();
  void AudioLoop();
  void HandlePicture(AVFrame* frame, int serial);
  int64_t PictureTime(const AVFrame* frame, int serial) const;
  void Show(AVFrame* frame, int64_t pts, int serial);
  void AwaitEnd(int serial, int64_t lastEnd);
  bool AudioDone(int serial) const;
  bool Stale(int serial) const;
  void PacketTaken();
  void WaitWhilePaused(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds poll);
  int64_t SkipBefore(int serial) const;
  int64_t ClampPosition(int64_t pts) const;
  void Stop();

  PlayerInput in_;
  IVideoSink* sink_;
  int screenWidth_;
  int screenHeight_;
  PlaybackReports reports_;
  int frameWidth_;  // of the upright picture, as the file opened
  int frameHeight_;

  MediaClock clock_;
  std::unique_ptr<AudioOutput> audio_;
  PacketQueue videoPackets_;
  PacketQueue audioPackets_;

  mutable std::mutex mutex_;  // guards the fields below and wakes every wait
  std::condition_variable changed_;
  std::condition_variable room_;  // the read thread's: a packet was taken
  bool readerWaiting_ = false;
  bool abort_ = false;
  bool paused_ = true;
  bool seekPending_ = false;
  int64_t seekTarget_ = 0;
  int64_t skipBefore_ = INT64_MIN;  // of the current serial: pictures and sound before it are dropped
  std::atomic<int> serial_{0};
  std::atomic<int> audioEndSerial_{-1};

  UprightPictures upright_;  // picture thread only (and Start, before it runs)
  int shownSerial_ = -1;  // picture thread only
  ff::FramePtr skipped_ = ff::MakeFrame();  // picture thread only: the last picture before the target
  int skippedSerial_ = -1;
  int64_t lastShownPts_ = 0;
  PictureScaler displayScaler_{false};
  std::mutex pictureMutex_;
  ff::FramePtr current_;  // what is on screen
  PictureScaler snapshotScaler_{true};

  std::thread reader_;
  std::thread pictures_;
  std::thread sound_;
};

}  // namespace orbanu
