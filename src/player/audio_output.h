#pragma once
// Sound output through an SDL2 audio device. Decoded samples (signed 16-bit,
// interleaved, in the device's rate and channels) wait in a queue that SDL's
// callback empties; the callback sets the playback clock from the samples
// it takes. When no device opens, a thread of our own takes the samples at
// the same pace and drops them, so a file still plays, silently.

#include <SDL2/SDL.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "player/media_clock.h"

namespace orbanu {

struct AudioChunk {
  std::vector<uint8_t> data;
  int64_t pts = 0;  // microseconds, of the first sample
  int serial = 0;
};

class AudioOutput {
 public:
  explicit AudioOutput(MediaClock& clock) : clock_(clock) {}
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Opens the default device for about `rate` and `channels`, starting
  // paused. When no device opens it plays silently and `error` says why.
  void Open(int rate, int channels, std::string& error);
  void Close();

  int Rate() const { return rate_; }
  int Channels() const { return channels_; }
  int64_t QueuedMicros() const;
  bool Empty() const;

  void Push(AudioChunk chunk);
  // Drops the queue; only chunks of `serial` play from now on.
  void Flush(int serial);
  void SetPaused(bool paused);
  void SetMuted(bool muted) { muted_ = muted; }
  void SetVolume(int volume) { volume_ = volume; }  // 0..128

 private:
  static void SDLCALL Callback(void* self, Uint8* out, int len);
  void Fill(uint8_t* out, int len);
  void PaceSilently();

  MediaClock& clock_;
  SDL_AudioDeviceID device_ = 0;
  bool sdlInitialised_ = false;
  std::thread pacer_;
  std::mutex pacerMutex_;  // guards pacerStop_ and the pacer's view of paused_
  std::condition_variable pacerWake_;  // a resume or the close
  bool pacerStop_ = false;
  int rate_ = 0;
  int channels_ = 0;
  int bufferBytes_ = 0;

  mutable std::mutex mutex_;
  std::deque<AudioChunk> chunks_;
  size_t offset_ = 0;  // bytes of the front chunk already played
  size_t queuedBytes_ = 0;
  int serial_ = 0;
  std::atomic<bool> priorityKept_{false};  // the callback's thread is back to the program's priority
  std::atomic<bool> paused_{true};
  std::atomic<bool> muted_{false};
  std::atomic<int> volume_{SDL_MIX_MAXVOLUME};
};

}  // namespace orbanu
