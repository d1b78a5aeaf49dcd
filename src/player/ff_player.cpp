/*
 * Runs one Playback per open file on the owner thread and turns its reports from the playback
 * threads into queued notices. Open probes the file, opens it, decodes the first picture, takes
 * the screen size from OnFileOpen or the screen, then builds and starts Playback. Stop destroys
 * the Playback, which joins its threads, then posts psStop and drains the queue. Position reports
 * share one slot, so at most one of them waits in the queue.
 */
#include "player/ff_player.h"

#include <algorithm>
#include <mutex>

#include "player/playback.h"

namespace orbanu {

// pts is the latest position; queued tells whether a report for it already waits.
struct TFFPlayer::PositionSlot {
  std::mutex mutex;
  int64_t pts = 0;
  bool queued = false;
};

TFFPlayer::TFFPlayer() : position_(std::make_shared<PositionSlot>()) {}

TFFPlayer::~TFFPlayer() { Close(); }

void TFFPlayer::PostState(TPlayState state) {
  reports_.Post([this, state] {
    if (OnState) OnState(state);
  });
}

void TFFPlayer::PostPosition(int64_t pts) {
  std::lock_guard lock(position_->mutex);
  position_->pts = pts;
  if (position_->queued) return;  // the queued report will carry this one
  position_->queued = true;
  // The notice reads the slot when it runs: three positions posted before a drain give one
  // OnPosition with the third.
  reports_.Post([this] {
    int64_t latest;
    {
      std::lock_guard lock(position_->mutex);
      latest = position_->pts;
      // Cleared under the lock, so a position posted after this read queues a fresh notice.
      position_->queued = false;
    }
    if (OnPosition) OnPosition(latest);
  });
}

void TFFPlayer::PostLog(const std::string& line) {
  reports_.Post([this, line] {
    if (OnLog) OnLog(line);
  });
}

void TFFPlayer::Close() {
  playback_.reset();  // joins the threads
}

bool TFFPlayer::Open(const std::string& fileName, IVideoSink* screen, bool paused) {
  // Whatever was open is closed and reported as stopped before the new file is tried.
  Stop(true);
  screen_ = screen;
  PlayerInput input;
  if (!probe_.LoadFile(fileName)) {
    lastErr_ = probe_.LastErrMsg();
    return false;
  }
  if (!OpenPlayerInput(fileName, input, lastErr_) || !DecodeFirstPicture(input, fileName, lastErr_)) return false;
  videoIndex_ = input.videoIndex;
  audioIndex_ = input.audioIndex;
  subtitleIndex_ = input.subtitleIndex;
  duration_ = input.duration;
  frameWidth_ = input.PictureWidth();
  frameHeight_ = input.PictureHeight();

  int screenWidth = 0, screenHeight = 0;
  if (OnFileOpen) OnFileOpen(duration_, frameWidth_, frameHeight_, screenWidth, screenHeight);
  if ((screenWidth <= 0 || screenHeight <= 0) && screen) screen->ClientSize(screenWidth, screenHeight);
  // Falls back to the picture's own size, at least 1 x 1: without video, frame sizes of -1 give 1
  // x 1.
  if (screenWidth <= 0 || screenHeight <= 0) {
    screenWidth = std::max(1, frameWidth_);
    screenHeight = std::max(1, frameHeight_);
  }

  PlaybackReports reports;
  reports.position = [this](int64_t pts) { PostPosition(pts); };
  reports.end = [this] { PostState(TPlayState::psEnd); };
  reports.log = [this](const std::string& line) { PostLog(line); };
  // Why a picture or the sound does not play, beside the stream that does.
  for (const LeftOutStream& stream : probe_.LeftOut()) PostLog(stream.line);
  for (const std::string& note : input.notes) PostLog(note);
  playback_ = std::make_unique<Playback>(std::move(input), screen, screenWidth, screenHeight, std::move(reports));
  // psPlay is queued before Start and psPause after it, so a paused open reports play and then
  // pause.
  PostState(TPlayState::psPlay);
  playback_->Start(paused, mute_, volume_);
  if (paused) PostState(TPlayState::psPause);
  return true;
}

void TFFPlayer::Resume() {
  if (!playback_ || !playback_->Paused()) return;
  playback_->SetPaused(false);
  PostState(TPlayState::psResume);
}

void TFFPlayer::Pause() {
  if (!playback_ || playback_->Paused()) return;
  playback_->SetPaused(true);
  PostState(TPlayState::psPause);
}

bool TFFPlayer::Paused() const { return playback_ && playback_->Paused(); }

void TFFPlayer::Stop(bool /*waitForStop: our threads always end at once*/) {
  if (!playback_) return;
  Close();
  PostState(TPlayState::psStop);
  // Runs every queued report, psStop included, on the owner before returning; the destructor calls
  // Close only, so it reports nothing.
  reports_.Drain();
}

void TFFPlayer::Seek(int64_t pts, TSeekFlags /*flags: every seek lands on its target*/) {
  if (!playback_) return;
  pts = std::max<int64_t>(0, pts);
  // For a 10 s file, 12 s becomes 10 s and -1 s becomes 0; with an unknown duration (-1) only the
  // lower bound applies.
  if (duration_ > 0) pts = std::min(pts, duration_);
  playback_->Seek(pts);
}

RgbImage TFFPlayer::CurrentFrame() { return playback_ ? playback_->CurrentPicture() : RgbImage{}; }

void TFFPlayer::SetMute(bool mute) {
  mute_ = mute;
  if (playback_) playback_->SetMuted(mute);
}

void TFFPlayer::SetAudioVolume(int volume) {
  // Kept even with nothing open, so the next Open starts at this volume.
  volume_ = std::clamp(volume, 0, 128);
  if (playback_) playback_->SetVolume(volume_);
}

}  // namespace orbanu
