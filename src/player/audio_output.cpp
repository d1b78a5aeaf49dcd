/*
 * Plays signed 16-bit interleaved sound through an SDL audio device or, when none opens, through a
 * pacer thread that takes the samples at the device's pace and discards them. Push queues chunks
 * of the current serial under mutex_. Fill runs on SDL's callback or on the pacer; it mixes queued
 * bytes into the output buffer and sets the playback clock from the last sample taken. Flush
 * empties the queue and changes the serial it accepts. Close stops the device or the pacer before
 * it clears the queue.
 */
#include "player/audio_output.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "media/thread_nice.h"

namespace orbanu {
namespace {

// Bytes per sample of one channel, matching AUDIO_S16SYS; every bytes-to-time conversion here uses
// it.
constexpr int kBytesPerSample = 2;

// About 30 callbacks a second, as a power of two (SDL wants one).
int BufferSamples(int rate) {
  // Doubles until 30 buffers cover a second: at 44100 Hz, 512 and 1024 fall short and 2048 (about
  // 46 ms) is kept; at 8000 Hz, 512 stays.
  int samples = 512;
  while (samples * 30 < rate) samples *= 2;
  return samples;
}

}  // namespace

// Stops the callback and the pacer before the members they use go away.
AudioOutput::~AudioOutput() { Close(); }

void AudioOutput::Open(int rate, int channels, std::string& error) {
  // A reopen never leaves an earlier device or pacer running.
  Close();
  SDL_AudioSpec wanted{};
  wanted.freq = rate;
  wanted.format = AUDIO_S16SYS;
  // Asks for mono or stereo only; the device may still answer with more channels, which is refused
  // below.
  wanted.channels = static_cast<Uint8>(std::clamp(channels, 1, 2));
  wanted.samples = static_cast<Uint16>(BufferSamples(rate));
  wanted.callback = &AudioOutput::Callback;
  wanted.userdata = this;
  SDL_AudioSpec got{};
  // SDL would otherwise catch SIGINT and SIGTERM into its event queue, which
  // nothing reads, and the program would no longer end on them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // SDL raises its sound thread's priority; the callback puts it back to
  // the program's own, and its scheduling stays the one it has.
  SDL_SetHintWithPriority(SDL_HINT_THREAD_PRIORITY_POLICY, "current", SDL_HINT_OVERRIDE);
  // Lets the first Fill on the new device's thread lower its priority again.
  priorityKept_ = false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    sdlInitialised_ = true;
    // With these flags SDL may pick another rate or channel count; `got` holds its choice, which
    // Rate and Channels then report.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  }
  if (device_ != 0 && got.channels <= 2) {
    rate_ = got.freq;
    channels_ = got.channels;
    // For example, 2048 samples of stereo give 2048 * 2 * 2 = 8192 bytes.
    bufferBytes_ = static_cast<int>(got.samples) * got.channels * kBytesPerSample;
    SDL_PauseAudioDevice(device_, 0);  // our own pause flag gives silence
    return;
  }
  error = device_ != 0 ? "the audio device wants more than two channels" : SDL_GetError();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  // Without a device the requested format stands, so the pacer paces the same format callers
  // convert to.
  rate_ = wanted.freq;
  channels_ = wanted.channels;
  bufferBytes_ = wanted.samples * wanted.channels * kBytesPerSample;
  // Reset before the thread starts, since Close left it true.
  pacerStop_ = false;
  pacer_ = std::thread(&AudioOutput::PaceSilently, this);
}

void AudioOutput::Close() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a running callback
  device_ = 0;
  // The stop flag is set under pacerMutex_, so the pacer cannot test it and then miss the wake.
  if (pacer_.joinable()) {
    {
      std::lock_guard lock(pacerMutex_);
      pacerStop_ = true;
    }
    pacerWake_.notify_all();
    pacer_.join();
  }
  // Quits the subsystem only when this object initialised it.
  if (sdlInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  sdlInitialised_ = false;
  std::lock_guard lock(mutex_);
  chunks_.clear();
  offset_ = 0;
  queuedBytes_ = 0;
}

int64_t AudioOutput::QueuedMicros() const {
  std::lock_guard lock(mutex_);
  const int64_t bytesPerSecond = static_cast<int64_t>(rate_) * channels_ * kBytesPerSample;
  // Zero before any Open; at 44100 Hz stereo (176400 bytes a second), 17640 queued bytes give
  // 100000 µs.
  return bytesPerSecond > 0 ? static_cast<int64_t>(queuedBytes_) * 1000000 / bytesPerSecond : 0;
}

bool AudioOutput::Empty() const {
  std::lock_guard lock(mutex_);
  return chunks_.empty();
}

void AudioOutput::Push(AudioChunk chunk) {
  std::lock_guard lock(mutex_);
  // Chunks decoded for an older seek arrive after Flush and are dropped here.
  if (chunk.serial != serial_ || chunk.data.empty()) return;
  queuedBytes_ += chunk.data.size();
  chunks_.push_back(std::move(chunk));
}

void AudioOutput::Flush(int serial) {
  std::lock_guard lock(mutex_);
  chunks_.clear();
  offset_ = 0;
  queuedBytes_ = 0;
  serial_ = serial;
}

void SDLCALL AudioOutput::Callback(void* self, Uint8* out, int len) {
  static_cast<AudioOutput*>(self)->Fill(out, len);
}

// The buffer is zeroed first, so pause, mute and an empty queue all give silence.
void AudioOutput::Fill(uint8_t* out, int len) {
  if (!priorityKept_.exchange(true)) LowerCallingThread(ProgramNice());
  std::memset(out, 0, static_cast<size_t>(len));
  if (paused_) return;
  // Read once, so one buffer uses one mute and volume setting throughout.
  const bool muted = muted_;
  const int volume = volume_;
  const int64_t bytesPerSecond = static_cast<int64_t>(rate_) * channels_ * kBytesPerSample;
  std::lock_guard lock(mutex_);
  int pos = 0;
  int64_t endPts = -1;
  // Muted, bytes are still taken, so the queue and the clock move on as if heard; the clock is set
  // after the loop only when something was taken.
  while (pos < len && !chunks_.empty()) {
    AudioChunk& chunk = chunks_.front();
    const size_t n = std::min(static_cast<size_t>(len - pos), chunk.data.size() - offset_);
    if (!muted) SDL_MixAudioFormat(out + pos, chunk.data.data() + offset_, AUDIO_S16SYS, static_cast<Uint32>(n), volume);
    offset_ += n;
    pos += static_cast<int>(n);
    queuedBytes_ -= n;
    // For example, a chunk at 1000000 µs with 17640 bytes taken at 176400 bytes a second ends at
    // 1100000 µs.
    endPts = chunk.pts + static_cast<int64_t>(offset_) * 1000000 / bytesPerSecond;
    if (offset_ == chunk.data.size()) {
      chunks_.pop_front();
      offset_ = 0;
    }
  }
  // What we hand over now is heard after the buffer that is playing.
  if (endPts >= 0) clock_.Set(endPts - 2 * static_cast<int64_t>(bufferBytes_) * 1000000 / bytesPerSecond, serial_);
}

// Set under pacerMutex_ so the pacer's wait predicate cannot miss a resume.
void AudioOutput::SetPaused(bool paused) {
  {
    std::lock_guard lock(pacerMutex_);
    paused_ = paused;
  }
  pacerWake_.notify_all();
}

void AudioOutput::PaceSilently() {
  std::vector<uint8_t> buffer(static_cast<size_t>(bufferBytes_));
  // For example, 8192 bytes at 176400 bytes a second give a period of 46439 µs.
  const auto period = std::chrono::microseconds(static_cast<int64_t>(bufferBytes_) * 1000000 /
                                                (static_cast<int64_t>(rate_) * channels_ * kBytesPerSample));
  auto next = std::chrono::steady_clock::now();
  std::unique_lock lock(pacerMutex_);
  while (!pacerStop_) {
    if (paused_) {
      // Paused, nothing is taken: sleep until resumed, then pace from then on.
      pacerWake_.wait(lock, [this] { return pacerStop_ || !paused_; });
      // Pacing restarts from the resume instead of bursting to catch up on the paused time.
      next = std::chrono::steady_clock::now();
      continue;
    }
    // Fill runs unlocked, so SetPaused and Close are not held up by it.
    lock.unlock();
    Fill(buffer.data(), bufferBytes_);
    next += period;
    // Sleeping until an accumulated deadline keeps the average pace, whatever time Fill takes.
    std::this_thread::sleep_until(next);
    lock.lock();
  }
}

}  // namespace orbanu
