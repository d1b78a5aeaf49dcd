#include "player/playback.h"

#include <algorithm>
#include <chrono>

#include "media/sample_aspect.h"

extern "C" {
#include <libavutil/common.h>
#include <libswresample/swresample.h>
}

namespace orbanu {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

// The read thread keeps this much ahead of the decoders.
constexpr size_t kMaxQueuedBytes = 15u << 20;
constexpr size_t kEnoughVideoPackets = 25;
constexpr size_t kEnoughAudioPackets = 50;
// Decoded sound waiting for the device.
constexpr int64_t kMaxQueuedSound = 250000;

struct SwrFree {
  void operator()(SwrContext* s) const { swr_free(&s); }
};
using SwrPtr = std::unique_ptr<SwrContext, SwrFree>;

int64_t FrameTimestamp(const AVFrame* frame) {
  return frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
}

}  // namespace

Playback::Playback(PlayerInput input, IVideoSink* sink, int screenWidth, int screenHeight,
                   PlaybackReports reports)
    : in_(std::move(input)),
      sink_(sink),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      reports_(std::move(reports)),
      frameWidth_(std::max(0, in_.PictureWidth())),
      frameHeight_(std::max(0, in_.PictureHeight())),
      upright_(in_.upright.filters,
               in_.videoIndex >= 0 ? in_.counted.TimeBase(in_.input->streams[in_.videoIndex]) : AV_TIME_BASE_Q),
      current_(ff::MakeFrame()) {}

Playback::~Playback() { Stop(); }

void Playback::Start(bool paused, bool muted, int volume) {
  paused_ = paused;
  clock_.SetPaused(paused);
  if (in_.audioIndex >= 0) {
    audio_ = std::make_unique<AudioOutput>(clock_);
    audio_->SetMuted(muted);
    audio_->SetVolume(volume);
    audio_->SetPaused(paused);
    std::string error;
    audio_->Open(in_.audio->sample_rate, in_.audio->ch_layout.nb_channels, error);
    if (!error.empty() && reports_.log) reports_.log("No audio device could be opened (" + error + "); playing without sound");
    for (ff::PacketPtr& packet : in_.earlyAudio) audioPackets_.Put(std::move(packet), 0);
    in_.earlyAudio.clear();
  }
  if (in_.firstPicture) {
    // A cover stands from the start to the end of its sound.
    const int64_t pts = in_.cover ? 0 : PictureTime(in_.firstPicture.get(), 0);
    Show(in_.firstPicture.get(), pts, 0);
    in_.firstPicture.reset();
  } else {
    clock_.Set(0, 0);
    if (reports_.position) reports_.position(0);
  }
  reader_ = std::thread(&Playback::ReadLoop, this);
  if (PicturesMove())
    pictures_ = std::thread(&Playback::PictureLoop, this);
  else
    pictures_ = std::thread(&Playback::SoundOnlyLoop, this);
  if (audio_) sound_ = std::thread(&Playback::AudioLoop, this);
}

void Playback::Stop() {
  {
    std::lock_guard lock(mutex_);
    abort_ = true;
  }
  changed_.notify_all();
  room_.notify_all();
  videoPackets_.Abort();
  audioPackets_.Abort();
  for (std::thread* t : {&reader_, &pictures_, &sound_})
    if (t->joinable()) t->join();
  if (audio_) audio_->Close();
}

void Playback::SetPaused(bool paused) {
  {
    std::lock_guard lock(mutex_);
    paused_ = paused;
    clock_.SetPaused(paused);
    if (audio_) audio_->SetPaused(paused);
  }
  changed_.notify_all();
}

bool Playback::Paused() const {
  std::lock_guard lock(mutex_);
  return paused_;
}

void Playback::Seek(int64_t target) {
  {
    std::lock_guard lock(mutex_);
    seekPending_ = true;
    seekTarget_ = target;
  }
  changed_.notify_all();
  room_.notify_all();
}

void Playback::SetMuted(bool muted) {
  if (audio_) audio_->SetMuted(muted);
}

void Playback::SetVolume(int volume) {
  if (audio_) audio_->SetVolume(volume);
}

RgbImage Playback::CurrentPicture() {
  if (in_.videoIndex < 0) return {};
  ff::FramePtr copy = ff::MakeFrame();
  {
    std::lock_guard lock(pictureMutex_);
    if (current_->buf[0]) av_frame_ref(copy.get(), current_.get());
  }
  if (copy->buf[0]) {
    std::shared_ptr<RgbImage> image = snapshotScaler_.Convert(copy.get(), copy->width, copy->height);
    return image ? *image : RgbImage{};  // empty: a picture that cannot be converted
  }
  RgbImage black;  // nothing shown yet
  black.width = frameWidth_;
  black.height = frameHeight_;
  black.pixels.assign(static_cast<size_t>(frameWidth_) * frameHeight_ * 3, 0);
  return black;
}

// ---- reading

bool Playback::QueuesFull() const {
  if (videoPackets_.Bytes() + audioPackets_.Bytes() > kMaxQueuedBytes) return true;
  return (!PicturesMove() || videoPackets_.Count() >= kEnoughVideoPackets) &&
         (!audio_ || audioPackets_.Count() >= kEnoughAudioPackets);
}

void Playback::PerformSeek() {
  // Called with mutex_ held; the demuxer is the read thread's alone.
  const int64_t target = seekTarget_;
  seekPending_ = false;
  const int64_t ts = target + in_.startTime;
  AVFormatContext* in = in_.input.get();
  const bool fromStart = in_.counted.Any();
  in_.counted.Restart(fromStart ? in_.startTime : ts);
  if (fromStart) {
    // Times counted from the start are known only by reading from there.
    avformat_seek_file(in, -1, INT64_MIN, in_.startTime, in_.startTime, 0);
  } else if (avformat_seek_file(in, -1, INT64_MIN, ts, ts, 0) < 0) {
    // The key picture at or before the target; past the start, the first one.
    avformat_seek_file(in, -1, INT64_MIN, ts, INT64_MAX, 0);
  }
  const int serial = serial_ + 1;
  videoPackets_.Clear();
  audioPackets_.Clear();
  if (audio_) audio_->Flush(serial);
  clock_.Reset(serial);
  // Without moving pictures nothing else says where the seek landed while
  // paused.
  if (!PicturesMove()) clock_.Set(target, serial);
  // Decoding starts at that key picture; what comes before the target is
  // decoded but neither shown nor heard.
  skipBefore_ = target;
  serial_ = serial;
}

void Playback::ReadLoop() {
  bool ended = false;
  std::unique_lock lock(mutex_);
  for (;;) {
    if (abort_) return;
    if (seekPending_) {
      PerformSeek();
      ended = false;
      lock.unlock();
      changed_.notify_all();
      lock.lock();
      continue;
    }
    if (ended || QueuesFull()) {
      // Asleep until a decoder takes a packet, a seek or the stop: a paused
      // preview costs nothing while conversions run.
      readerWaiting_ = true;
      room_.wait(lock);
      readerWaiting_ = false;
      continue;
    }
    const int serial = serial_;
    lock.unlock();
    ff::PacketPtr packet = ff::MakePacket();
    if (av_read_frame(in_.input.get(), packet.get()) < 0) {
      // The end, or damage that ends reading: play out what came.
      videoPackets_.PutEnd(serial);
      audioPackets_.PutEnd(serial);
      ended = true;
    } else {
      in_.counted.Place(packet.get());
      if (packet->stream_index == in_.videoIndex && PicturesMove())
        videoPackets_.Put(std::move(packet), serial);
      else if (packet->stream_index == in_.audioIndex && audio_)
        audioPackets_.Put(std::move(packet), serial);
    }
    lock.lock();
  }
}

// ---- helpers shared by the decoding threads

void Playback::PacketTaken() {
  // Under the mutex: the read thread tests the queues and starts waiting
  // while holding it, so this cannot fall between the two.
  std::lock_guard lock(mutex_);
  if (readerWaiting_) room_.notify_one();
}

bool Playback::Stale(int serial) const { return serial != serial_; }

void Playback::WaitWhilePaused(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds poll) {
  // Paused, nothing moves until a resume, a seek or the stop, which all
  // notify; playing, the clock and the sound device move on their own.
  if (paused_)
    changed_.wait(lock);
  else
    changed_.wait_for(lock, poll);
}

int64_t Playback::SkipBefore(int serial) const {
  std::lock_guard lock(mutex_);
  return serial == serial_ ? skipBefore_ : INT64_MIN;
}

int64_t Playback::ClampPosition(int64_t pts) const {
  pts = std::max<int64_t>(0, pts);
  return in_.duration > 0 ? std::min(pts, in_.duration) : pts;
}

bool Playback::AudioDone(int serial) const {
  return !audio_ || (audioEndSerial_ == serial && audio_->Empty());
}

// ---- pictures

void Playback::Show(AVFrame* decoded, int64_t pts, int serial) {
  // Shown in the shape the conversion keeps; the turn carries it along.
  decoded->sample_aspect_ratio = SampleAspectOf(in_.input.get(), in_.input->streams[in_.videoIndex], decoded);
  AVFrame* frame = upright_.Turn(decoded);
  std::shared_ptr<RgbImage> image;
  if (sink_) {
    int width = 0, height = 0;
    FitInto(frame->width, frame->height, frame->sample_aspect_ratio, screenWidth_, screenHeight_, width, height);
    image = displayScaler_.Convert(frame, width, height);
    if (image) image->pts = ClampPosition(pts);
  }
  {
    // Checked and shown under the lock a seek takes: once Seek has
    // returned, nothing of the old position shows, however late the read
    // thread gets to the seek.
    std::lock_guard lock(mutex_);
    if (seekPending_ || Stale(serial)) return;
    if (!clock_.IsSet(serial)) clock_.Set(pts, serial);
    if (image) sink_->Present(std::move(image));
  }
  {
    std::lock_guard lock(pictureMutex_);
    av_frame_unref(current_.get());
    av_frame_ref(current_.get(), frame);
  }
  shownSerial_ = serial;
  lastShownPts_ = pts;
  if (reports_.position) reports_.position(ClampPosition(pts));
}

// A picture without a time follows the one shown before it, or stands at
// the start.
int64_t Playback::PictureTime(const AVFrame* frame, int serial) const {
  const int64_t pts = in_.Micros(in_.videoIndex, FrameTimestamp(frame));
  if (pts != AV_NOPTS_VALUE) return pts;
  return shownSerial_ == serial ? av_sat_add64(lastShownPts_, in_.frameDuration) : 0;
}

void Playback::HandlePicture(AVFrame* frame, int serial) {
  if (Stale(serial)) return;
  const int64_t pts = PictureTime(frame, serial);
  if (av_sat_add64(pts, in_.frameDuration) <= SkipBefore(serial)) {
    // Before the seek's target; kept in case the target lies past the last picture.
    av_frame_unref(skipped_.get());
    av_frame_ref(skipped_.get(), frame);
    skippedSerial_ = serial;
    return;
  }
  if (serial != shownSerial_) {
    Show(frame, pts, serial);  // the first picture after a seek shows at once, also while paused
    return;
  }
  std::unique_lock lock(mutex_);
  for (;;) {
    if (abort_ || Stale(serial)) return;
    if (paused_) {
      changed_.wait(lock);
      continue;
    }
    const int64_t delay = av_sat_sub64(pts, clock_.Now());
    if (delay <= 0) break;
    changed_.wait_for(lock, microseconds(std::min<int64_t>(delay, 20000)));
  }
  lock.unlock();
  Show(frame, pts, serial);
}

void Playback::AwaitEnd(int serial, int64_t lastEnd) {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (abort_ || Stale(serial)) return;
    const bool clockDone = !clock_.IsSet(serial) || clock_.Now() >= lastEnd;
    if (!paused_ && AudioDone(serial) && clockDone) break;
    WaitWhilePaused(lock, milliseconds(10));
  }
  lock.unlock();
  if (reports_.end) reports_.end();
  lock.lock();
  changed_.wait(lock, [&] { return abort_ || Stale(serial); });
}

void Playback::PictureLoop() {
  AVCodecContext* dec = in_.video.get();
  ff::FramePtr frame = ff::MakeFrame();
  int decoderSerial = 0;
  PacketQueue::Item item;
  for (;;) {
    int err;
    while ((err = avcodec_receive_frame(dec, frame.get())) == 0) {
      HandlePicture(frame.get(), decoderSerial);
      av_frame_unref(frame.get());
    }
    if (err == AVERROR_EOF) {
      avcodec_flush_buffers(dec);
      if (shownSerial_ != decoderSerial && skippedSerial_ == decoderSerial && !Stale(decoderSerial))
        Show(skipped_.get(), PictureTime(skipped_.get(), decoderSerial), decoderSerial);
      av_frame_unref(skipped_.get());
      const int64_t lastEnd =
          shownSerial_ == decoderSerial ? av_sat_add64(lastShownPts_, in_.frameDuration) : INT64_MIN;
      AwaitEnd(decoderSerial, lastEnd);
    }
    if (!videoPackets_.Get(item)) return;
    PacketTaken();
    if (Stale(item.serial)) continue;
    if (item.serial != decoderSerial) {
      avcodec_flush_buffers(dec);
      decoderSerial = item.serial;
    }
    avcodec_send_packet(dec, item.packet.get());  // a damaged packet is skipped
  }
}

void Playback::SoundOnlyLoop() {
  std::unique_lock lock(mutex_);
  int endedSerial = -1;
  int reportedSerial = 0;  // Start reported where the file opened
  while (!abort_) {
    // Playing, the position is reported as the clock runs; a seek's
    // position at once, also while paused (the end rewinds paused).
    const bool seeked = serial_ != reportedSerial && clock_.IsSet(serial_);
    if (!seeked) WaitWhilePaused(lock, milliseconds(40));
    const int serial = serial_;
    if (abort_ || !clock_.IsSet(serial) || (paused_ && serial == reportedSerial)) continue;
    reportedSerial = serial;
    const int64_t now = clock_.Now();
    const bool done = !paused_ && AudioDone(serial) && endedSerial != serial;
    lock.unlock();
    if (reports_.position) reports_.position(ClampPosition(now));
    if (done) {
      endedSerial = serial;
      if (reports_.end) reports_.end();
    }
    lock.lock();
  }
}

// ---- sound

void Playback::AudioLoop() {
  AVCodecContext* dec = in_.audio.get();
  ff::FramePtr frame = ff::MakeFrame();
  SwrPtr swr;
  AVChannelLayout outLayout;
  av_channel_layout_default(&outLayout, audio_->Channels());
  int decoderSerial = 0;
  int64_t soundEnd = 0;  // of the latest frame: where one without a time follows on
  PacketQueue::Item item;
  auto play = [&](AVFrame* f) {
    if (Stale(decoderSerial)) return;
    const int64_t stamped = in_.Micros(in_.audioIndex, FrameTimestamp(f));
    const int64_t pts = stamped != AV_NOPTS_VALUE ? stamped : soundEnd;
    const int64_t length = static_cast<int64_t>(f->nb_samples) * AV_TIME_BASE / std::max(1, f->sample_rate);
    soundEnd = av_sat_add64(pts, length);
    if (soundEnd <= SkipBefore(decoderSerial)) return;
    if (!swr) {
      SwrContext* raw = nullptr;
      if (swr_alloc_set_opts2(&raw, &outLayout, AV_SAMPLE_FMT_S16, audio_->Rate(), &f->ch_layout,
                              static_cast<AVSampleFormat>(f->format), f->sample_rate, 0, nullptr) < 0 ||
          swr_init(raw) < 0) {
        swr_free(&raw);
        return;
      }
      swr.reset(raw);
    }
    AudioChunk chunk;
    chunk.pts = pts;
    chunk.serial = decoderSerial;
    const int capacity = swr_get_out_samples(swr.get(), f->nb_samples);
    chunk.data.resize(static_cast<size_t>(std::max(0, capacity)) * audio_->Channels() * 2);
    uint8_t* out[1] = {chunk.data.data()};
    const int got = swr_convert(swr.get(), out, capacity, const_cast<const uint8_t**>(f->extended_data), f->nb_samples);
    if (got <= 0) return;
    chunk.data.resize(static_cast<size_t>(got) * audio_->Channels() * 2);
    std::unique_lock lock(mutex_);
    while (audio_->QueuedMicros() > kMaxQueuedSound) {
      if (abort_ || Stale(decoderSerial)) return;
      WaitWhilePaused(lock, milliseconds(20));
    }
    lock.unlock();
    audio_->Push(std::move(chunk));
  };
  for (;;) {
    int err;
    while ((err = avcodec_receive_frame(dec, frame.get())) == 0) {
      play(frame.get());
      av_frame_unref(frame.get());
    }
    if (err == AVERROR_EOF) {
      avcodec_flush_buffers(dec);
      audioEndSerial_ = decoderSerial;
    }
    if (!audioPackets_.Get(item)) break;
    PacketTaken();
    if (Stale(item.serial)) continue;
    if (item.serial != decoderSerial) {
      avcodec_flush_buffers(dec);
      swr.reset();  // no tail of the old position
      decoderSerial = item.serial;
    }
    avcodec_send_packet(dec, item.packet.get());
  }
  av_channel_layout_uninit(&outLayout);
}

}  // namespace orbanu
