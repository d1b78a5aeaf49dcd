#pragma once
// The preview player: opens a file paused on its first picture, plays it
// with sound, pauses, seeks, stops; a song's cover picture is its video,
// shown from the open to the end of its sound. Every call is made on one
// thread (the GUI thread), the owner; position, state and log reports are
// queued to `Reports()` in the order they happen and run on the owner when
// it drains the queue (a NoticePump does that in the program). Stop joins
// the player's threads and then runs the reports still queued, so the stop
// state is reported before Stop returns.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "media/notice_queue.h"
#include "player/player_types.h"
#include "media/probe/ff_probe.h"

namespace orbanu {

class Playback;

class TFFPlayer {
 public:
  TFFPlayer();
  ~TFFPlayer();  // stops without reporting
  TFFPlayer(const TFFPlayer&) = delete;
  TFFPlayer& operator=(const TFFPlayer&) = delete;

  NoticeQueue& Reports() { return reports_; }

  // The libraries are linked into the program: always loaded, and
  // LoadAVLib loads nothing.
  bool AVLibLoaded() const { return true; }
  bool LoadAVLib(const std::string&) { return true; }

  // Stops what is open, opens `fileName` and shows it on `screen` (may be
  // null). OnFileOpen runs before Open returns. Paused: the first picture
  // is on screen when Open returns. False with LastErrMsg; nothing is open.
  bool Open(const std::string& fileName, IVideoSink* screen, bool paused);
  void Resume();
  void Pause();
  // Closes the file; the stop state is reported before it returns. Nothing
  // is reported when nothing is open.
  void Stop(bool waitForStop);
  // Microseconds from the start, clamped into the file. With or without
  // sfAny it shows the picture at the target and plays on from there,
  // decoding from the key picture before it.
  void Seek(int64_t pts, TSeekFlags flags);

  // The picture on screen at the video's own size; empty when nothing is
  // open or the file has no video.
  RgbImage CurrentFrame();

  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  int AudioVolume() const { return volume_; }
  void SetAudioVolume(int volume);  // 0..128

  bool IsOpen() const { return playback_ != nullptr; }
  bool Paused() const;
  const std::string& LastErrMsg() const { return lastErr_; }
  const TAVProbe& AVProbe() const { return probe_; }
  int VideoStreamIndex() const { return videoIndex_; }
  int AudioStreamIndex() const { return audioIndex_; }
  int SubtitleStreamIndex() const { return subtitleIndex_; }
  int64_t Duration() const { return duration_; }
  int FrameWidth() const { return frameWidth_; }
  int FrameHeight() const { return frameHeight_; }

  // Duration (µs, -1 unknown), frame size (-1 without video), and the size
  // to show pictures at, which the handler may set (0: the screen's own).
  std::function<void(int64_t duration, int frameWidth, int frameHeight, int& screenWidth, int& screenHeight)>
      OnFileOpen;
  std::function<void(int64_t pts)> OnPosition;
  std::function<void(TPlayState state)> OnState;
  std::function<void(const std::string& line)> OnLog;

 private:
  void PostState(TPlayState state);
  void PostPosition(int64_t pts);
  void PostLog(const std::string& line);
  void Close();

  NoticeQueue reports_;
  std::unique_ptr<Playback> playback_;
  TAVProbe probe_;
  std::string lastErr_;
  IVideoSink* screen_ = nullptr;
  int videoIndex_ = -1;
  int audioIndex_ = -1;
  int subtitleIndex_ = -1;
  int64_t duration_ = -1;
  int frameWidth_ = -1;
  int frameHeight_ = -1;
  bool mute_ = false;
  int volume_ = 128;

  // Positions merge: only the latest waits in the queue.
  struct PositionSlot;
  std::shared_ptr<PositionSlot> position_;
};

}  // namespace orbanu
