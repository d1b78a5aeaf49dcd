#include "engine/transcoder.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "base/file_paths.h"
#include "engine/audio_frame_sizer.h"
#include "media/codec_threads.h"
#include "engine/filter_graph.h"
#include "engine/frame_queue.h"
#include "engine/input_timestamps.h"
#include "file_end/stated_length.h"
#include "media/media_input.h"
#include "media/sample_aspect.h"
#include "media/sound_limits.h"
#include "media/stream_decoder.h"
#include "media/time_text.h"
#include "engine/stream_encoder.h"
#include "engine/output_muxer.h"

extern "C" {
#include <libavutil/avutil.h>
}

namespace orbanu {
namespace {

using Clock = std::chrono::steady_clock;

struct StreamLane {
  explicit StreamLane(AVMediaType mediaType) : type(mediaType) {}
  const AVMediaType type;  // video or audio
  int inIndex = -1;
  AVStream* inStream = nullptr;
  AVStream* outStream = nullptr;
  // Of its packets, frames and the fields below: the stream's own, or
  // microseconds when a tick of the stream's lasts longer than a second
  // (then no sane picture time could be said in it) or its header's times
  // say nothing.
  AVRational timeBase{1, AV_TIME_BASE};
  ff::CodecPtr decoder;
  FilterGraph filter;
  std::unique_ptr<IStreamEncoder> encoder;
  std::unique_ptr<AudioFrameSizer> sizer;  // audio: whole frames for the encoder
  // Decoded timestamps less `offset` are kept from
  // `firstPts` (when trimming the start) up to before `endPts`.
  int64_t offset = 0;
  int64_t firstPts = AV_NOPTS_VALUE;
  int64_t endPts = AV_NOPTS_VALUE;
  // End of the latest decoded frame (less `offset`): the
  // filters are closed there, so the last picture keeps its display time.
  int64_t endOfFrames = AV_NOPTS_VALUE;
  int64_t lastFrame = AV_NOPTS_VALUE;  // start of the latest decoded frame
  int64_t longestStep = 0;  // between the starts of two frames
  int64_t longestFrame = 0;  // `timeBase`
  int64_t lastEncodedPts = AV_NOPTS_VALUE;  // video, encoder time base
  int64_t lastDts = AV_NOPTS_VALUE;  // muxed, output stream time base
  int encoderFormat = -1;  // what the filters deliver to the encoder
  bool cover = false;  // video: a song's cover picture, shown for all of it
  int64_t encodedFrames = 0;
  bool ended = false;
};

// Ends the conversion because the run was stopped: no error.
struct Stopped {};

// Pictures waiting for the video encoder's thread: enough to even out the
// encoder's uneven pace, few enough to keep memory small.
constexpr size_t kQueuedPictures = 4;
// Reads failing in a row before the input counts as ended.
constexpr int kReadTries = 16;
// A leap of the sound's times past this is media skipped, not rounding;
// the log names that many such stretches, or files a playlist names that
// are not converted.
constexpr int64_t kSkippedSoundUs = AV_TIME_BASE / 10;
constexpr size_t kSkippedLines = 20;

class Pipeline {
 public:
  Pipeline(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer)
      : job_(job), control_(control), observer_(observer), muxer_(job.plan) {}
  ~Pipeline() { EndVideoThread(); }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  TranscodeResult Run() {
    TranscodeResult result;
    try {
      // A task taken up while the run is paused opens and writes nothing
      // until it is resumed.
      RunControl::Duration heldBeforeOpen{};
      if (!control_.WaitWhilePaused(heldBeforeOpen)) throw Stopped{};
      Open();
      const bool complete = Pump();
      if (!complete) {
        result.stopped = true;
        Abandon(result);
        return result;
      }
      Finish(result);
      result.finished = true;
    } catch (const Stopped&) {
      result.stopped = true;
      Abandon(result);
    } catch (const EngineError& e) {
      result.error = e.what();
      result.errorKind = e.Kind();
      Abandon(result);
    } catch (const std::exception& e) {  // out of memory
      result.error = e.what();
      result.errorKind = ErrorKind::OutOfMemory;
      Abandon(result);
    }
    return result;
  }

 private:
  void Open() {
    InputOpenOptions options;
    options.formatName = job_.input.FileFormat;
    options.stopped = [this] { return control_.Stopped(); };
    try {
      in_ = OpenMediaInput(job_.input.FileName, options);
    } catch (const EngineError&) {
      if (control_.Stopped()) throw Stopped{};
      throw;
    }
    timestamps_.emplace(InputTimestamps::Discontinuous(in_.get()), job_.output.CopyTimestamp);
    if (in_->start_time != AV_NOPTS_VALUE) startUs_ = in_->start_time;
    int64_t from = job_.input.TimeStart != kTimeNotSet ? job_.input.TimeStart : job_.output.TimeStart;
    if (from == kTimeNotSet || from < 0) from = 0;
    int64_t length = job_.input.TimeLength;
    if (job_.output.TimeLength != kTimeNotSet && (length == kTimeNotSet || job_.output.TimeLength < length))
      length = job_.output.TimeLength;
    if (from > 0 && in_->duration > 0 && from >= in_->duration) throw StartPastEnd(from);
    if (from > 0) {
      const int64_t at = startUs_ + from;
      if (avformat_seek_file(in_.get(), -1, INT64_MIN, at, at, 0) < 0)
        observer_.Log(TLogLevel::llWarning, "Cannot seek to the start time; converting from the beginning.");
    }
    startUs_ += from;
    fromUs_ = from;
    trimStart_ = from > 0;
    if (length != kTimeNotSet && length > 0) lengthUs_ = length;

    muxer_.Create();
    if (job_.plan.video.enabled) OpenVideo(muxer_.GlobalHeader());
    if (job_.plan.audio.enabled) OpenAudio(muxer_.GlobalHeader());
    if (!video_.encoder && !audio_.encoder)
      throw EngineError("The input has no stream to convert.", ErrorKind::NoMediaStream);
    std::vector<const AVStream*> converted;
    for (const StreamLane* lane : {&video_, &audio_})
      if (lane->encoder) converted.push_back(lane->inStream);
    const StatedLength stated = StatedLengthOf(in_.get(), converted);
    statedLengthUs_ = stated.us;
    statedGuessed_ = stated.guessed;
    fileCut_ = stated.cut;
    refusedAtOpen_ = RefusedNamedFiles(in_.get()).size();
    if (lengthUs_ > 0) totalUs_ = lengthUs_;
    else if (statedLengthUs_ >= 0) totalUs_ = std::max<int64_t>(0, statedLengthUs_ - from);
    muxer_.Begin();
    if (video_.encoder && budget_.encoderThread) {
      videoQueue_ = std::make_unique<FrameQueue>(kQueuedPictures);
      videoThread_ = std::thread([this] { EncodeVideoLoop(); });
    }
  }

  // The video encoder's thread: pictures from the queue in their order, up
  // to the end of the stream, an error or a stop.
  void EncodeVideoLoop() {
    try {
      ff::FramePtr frame;
      while (!control_.Stopped() && videoQueue_->Pop(frame)) {
        Encode(video_, frame.get());
        if (!frame) return;  // flushed: the stream is complete
      }
    } catch (...) {
      videoError_ = std::current_exception();
    }
    videoQueue_->Close();
  }

  // A filtered picture, or nullptr at the end, to the video encoder.
  void EncodeVideo(AVFrame* frame) {
    if (!videoQueue_) {
      Encode(video_, frame);
      return;
    }
    ff::FramePtr queued;
    if (frame) {
      queued = ff::MakeFrame();
      if (!queued) throw EngineError("Out of memory", ErrorKind::OutOfMemory);
      av_frame_move_ref(queued.get(), frame);
    }
    if (!videoQueue_->Push(std::move(queued))) {
      // The encoder's thread gave up: an error, else the run was stopped.
      JoinVideoThread();
      throw Stopped{};
    }
  }

  // Waits for the video encoder's thread to end; its error ends the task.
  void JoinVideoThread() {
    if (videoThread_.joinable()) videoThread_.join();
    if (videoError_) std::rethrow_exception(std::exchange(videoError_, nullptr));
  }

  // Ends the video encoder's thread without waiting for what it holds.
  void EndVideoThread() {
    if (videoQueue_) videoQueue_->Close();
    if (videoThread_.joinable()) videoThread_.join();
  }

  void OpenDecoder(StreamLane& lane, int index) {
    lane.inIndex = index;
    lane.inStream = in_->streams[index];
    const AVRational own = lane.inStream->time_base;
    // Where the header's times say nothing, those the packets get are
    // microseconds.
    const bool setAside = TimesSetAside(in_.get(), lane.inStream);
    if (setAside) {
      timestamps_->SetAside(index);
      observer_.Log(TLogLevel::llWarning,
                    lane.type == AVMEDIA_TYPE_VIDEO
                        ? "Impossible timing of the pictures set aside: they follow one another picture by picture."
                        : "Impossible timing of the sound set aside: it follows on sample by sample.");
    }
    lane.timeBase = !setAside && own.num > 0 && own.den > 0 && own.num <= own.den ? own : AV_TIME_BASE_Q;
    if (!avcodec_find_decoder(lane.inStream->codecpar->codec_id))
      throw EngineError("No decoder for stream " + std::to_string(index) + " of " + job_.input.FileName,
                        ErrorKind::NoDecoder);
    const int threads =
        lane.type == AVMEDIA_TYPE_VIDEO ? VideoDecoderThreads(budget_, VideoWorkOf(lane)) : budget_.decoderThreads;
    StreamDecoder decoder = OpenStreamDecoder(lane.inStream->codecpar, [&](AVCodecContext* c) {
      c->thread_count = threads;
      c->pkt_timebase = lane.timeBase;
    });
    if (!decoder.context)
      ff::Check(decoder.error < 0 ? decoder.error : AVERROR(EINVAL),
                std::string("Cannot open the decoder ") + avcodec_get_name(lane.inStream->codecpar->codec_id));
    if (!decoder.note.empty()) observer_.Log(TLogLevel::llInfo, decoder.note);
    lane.decoder = std::move(decoder.context);
    // The output starts at 0, or keeps the input's times when asked to.
    const int64_t start = av_rescale_q(startUs_, AV_TIME_BASE_Q, lane.timeBase);
    lane.offset = job_.output.CopyTimestamp ? 0 : start;
    const int64_t first = start - lane.offset;
    if (trimStart_) lane.firstPts = first;
    if (lengthUs_ > 0) lane.endPts = first + av_rescale_q(lengthUs_, AV_TIME_BASE_Q, lane.timeBase);
  }

  VideoWork VideoWorkOf(const StreamLane& lane) const {
    const AVCodecParameters* in = lane.inStream->codecpar;
    const VideoPlan& plan = job_.plan.video;
    VideoWork work;
    AVRational inRate = StreamFrameRate(in_.get(), lane.inStream);
    if (inRate.num <= 0 || inRate.den <= 0) inRate = plan.frameRate;
    work.decodedPixels = static_cast<double>(in->width) * in->height * av_q2d(inRate);
    work.scaled = in->width != plan.width || in->height != plan.height;
    work.encodedPixels = static_cast<double>(plan.width) * plan.height * av_q2d(plan.frameRate);
    work.x264 = plan.encoder.name == "libx264";
    return work;
  }

  void AddOutputStream(StreamLane& lane) { lane.outStream = muxer_.AddStream(*lane.encoder); }

  void OpenVideo(bool globalHeader) {
    const int index = PickPictures(in_.get());
    if (index < 0) return;
    OpenDecoder(video_, index);
    video_.cover = video_.inStream->disposition & AV_DISPOSITION_ATTACHED_PIC;
    if (video_.cover) observer_.Log(TLogLevel::llInfo, "The song's cover picture is shown for all of its sound.");
    const VideoPlan& plan = job_.plan.video;
    if (video_.decoder->pix_fmt == AV_PIX_FMT_NONE || video_.decoder->width <= 0 || video_.decoder->height <= 0)
      throw EngineError("Unknown picture format of " + job_.input.FileName, ErrorKind::Damaged);
    const AVPixelFormat pixFmt = ChooseEncoderPixelFormat(plan.encoder, video_.decoder->pix_fmt);
    video_.encoderFormat = pixFmt;
    FilterSource source = FilterSource::Of(video_.decoder.get(), video_.timeBase);
    source.frameRate = StreamFrameRate(in_.get(), video_.inStream);
    source.sampleAspect = SampleAspectOf(in_.get(), video_.inStream, nullptr);
    video_.filter.BuildVideo(source, plan, pixFmt);
    VideoInputFormat format{video_.filter.OutputWidth(), video_.filter.OutputHeight(), pixFmt,
                             video_.filter.OutputSampleAspect()};
    video_.encoder = OpenVideoEncoder(plan, format, globalHeader, budget_);
    AddOutputStream(video_);
    video_.outStream->sample_aspect_ratio = format.sampleAspect;
    video_.outStream->avg_frame_rate = plan.frameRate;
    if (plan.frameRate.num > 0 && plan.frameRate.den > 0)
      pictureTicks_ = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(plan.frameRate), video_.encoder->TimeBase()));
    if (plan.codecTag) video_.outStream->codecpar->codec_tag = plan.codecTag;
  }

  void OpenAudio(bool globalHeader) {
    const int index = PickStream(in_.get(), AVMEDIA_TYPE_AUDIO);
    if (index < 0) return;
    OpenDecoder(audio_, index);
    if (audio_.decoder->sample_fmt == AV_SAMPLE_FMT_NONE || !PossibleSampleRate(audio_.decoder->sample_rate) ||
        audio_.decoder->ch_layout.nb_channels <= 0)
      throw EngineError("Unknown sound format of " + job_.input.FileName, ErrorKind::Damaged);
    const AudioPlan& plan = job_.plan.audio;
    const AVSampleFormat sampleFmt = ChooseEncoderSampleFormat(plan.encoder, audio_.decoder->sample_fmt);
    audio_.encoder = OpenAudioEncoder(plan, sampleFmt, globalHeader, budget_);
    audio_.encoderFormat = sampleFmt;
    audio_.filter.BuildAudio(FilterSource::Of(audio_.decoder.get(), audio_.timeBase), plan, sampleFmt);
    AVChannelLayout layout{};
    av_channel_layout_default(&layout, plan.channels);
    audio_.sizer = std::make_unique<AudioFrameSizer>(audio_.encoder->FrameSize(), sampleFmt, layout, plan.sampleRate,
                                                     audio_.encoder->TimeBase());
    av_channel_layout_uninit(&layout);
    AddOutputStream(audio_);
    if (!job_.output.AudioLanguage.empty())
      av_dict_set(&audio_.outStream->metadata, "language", job_.output.AudioLanguage.c_str(), 0);
  }

  // Reads and converts until the input ends (true) or the run is stopped.
  bool Pump() {
    ff::PacketPtr packet = ff::MakePacket();
    started_ = Clock::now();
    lastProgress_ = started_;
    for (;;) {
      if (!control_.WaitWhilePaused(paused_)) return false;
      const int err = av_read_frame(in_.get(), packet.get());
      if (err == AVERROR(EAGAIN)) continue;
      if (err < 0) {
        if (control_.Stopped()) return false;  // the read was broken off
        if (!ReadFailed(err)) continue;
        break;
      }
      ReadOn();
      if (StreamLane* lane = LaneOf(packet->stream_index); lane && !lane->ended) {
        ForgetImpossibleDuration(packet.get());
        if (av_cmp_q(lane->timeBase, lane->inStream->time_base) != 0)
          av_packet_rescale_ts(packet.get(), lane->inStream->time_base, lane->timeBase);
        timestamps_->Push(packet.get(), lane->inStream, lane->timeBase);
        DecodeSettled();
      }
      av_packet_unref(packet.get());
      if ((!video_.encoder || video_.ended) && (!audio_.encoder || audio_.ended)) break;
      MaybeProgress();
    }
    timestamps_->End();
    DecodeSettled();
    for (const StreamLane* lane : {&video_, &audio_})
      if (lane->encoder) LogDamage(*lane);
    // The final phase is held by a pause too, so that no task finishes
    // while paused.
    for (StreamLane* lane : {&video_, &audio_}) {
      if (!lane->encoder) continue;
      if (!control_.WaitWhilePaused(paused_)) return false;
      if (!lane->ended) Decode(*lane, nullptr);
      lane->filter.Close(lane == &video_ ? HeldEndOfPictures() : lane->endOfFrames);
      Filtered(*lane);
      if (lane->sizer) {
        lane->sizer->Drain();
        EncodeSized(*lane);
      }
      if (lane == &video_) EncodeVideo(nullptr);
      else Encode(*lane, nullptr);
    }
    JoinVideoThread();
    if (!control_.WaitWhilePaused(paused_)) return false;
    // An output without a single picture or sound is no conversion.
    if (video_.encodedFrames == 0 && audio_.encodedFrames == 0) {
      if (trimStart_) throw StartPastEnd(fromUs_);
      throw EngineError("Nothing of " + job_.input.FileName + " could be decoded.", ErrorKind::Damaged);
    }
    return true;
  }

  // Sends the packet (null: the end) and takes every frame the decoder has
  // then. An error of one packet or frame passes over it alone: the frames
  // the decoder holds behind it, also at the end, still come out.
  void Decode(StreamLane& lane, const AVPacket* packet) {
    int err = avcodec_send_packet(lane.decoder.get(), packet);
    if (err == AVERROR(EAGAIN)) {  // frames wait to be taken first
      ReceiveFrames(lane);
      if (lane.ended) return;
      err = avcodec_send_packet(lane.decoder.get(), packet);
    }
    if (err < 0 && err != AVERROR_EOF) DecodingError(err);
    ReceiveFrames(lane);
  }

  void ReceiveFrames(StreamLane& lane) {
    // A decoder that keeps failing without taking anything more is left.
    constexpr int kMostErrorsInARow = 64;
    for (int errors = 0;;) {
      const int err = avcodec_receive_frame(lane.decoder.get(), frame_.get());
      if (err == AVERROR(EAGAIN) || err == AVERROR_EOF) return;
      if (err < 0) {
        DecodingError(err);
        if (++errors == kMostErrorsInARow) return;
        continue;
      }
      errors = 0;
      int64_t pts = frame_->best_effort_timestamp;
      // A frame without a time (one the decoder held back until the end)
      // follows the frame before.
      if (pts == AV_NOPTS_VALUE && lane.endOfFrames != AV_NOPTS_VALUE) pts = lane.endOfFrames + lane.offset;
      // A song's cover has no time: it is shown from the start.
      if (pts == AV_NOPTS_VALUE && lane.cover) pts = (lane.firstPts != AV_NOPTS_VALUE ? lane.firstPts : 0) + lane.offset;
      if (pts != AV_NOPTS_VALUE) {
        pts -= lane.offset;
        if (lane.firstPts != AV_NOPTS_VALUE && pts < lane.firstPts) {
          av_frame_unref(frame_.get());  // before the requested start
          continue;
        }
        if (lane.endPts != AV_NOPTS_VALUE && pts >= lane.endPts) {
          av_frame_unref(frame_.get());
          lane.ended = true;
          if (lane.endOfFrames != AV_NOPTS_VALUE) lane.endOfFrames = std::min(lane.endOfFrames, lane.endPts);
          return;
        }
      }
      frame_->pts = pts;
      if (lane.type == AVMEDIA_TYPE_VIDEO)
        frame_->sample_aspect_ratio = SampleAspectOf(in_.get(), lane.inStream, frame_.get());
      const FilterSource source = FilterSource::Of(frame_.get(), lane.timeBase);
      if (!(source == lane.filter.Source())) Rebuild(lane, source);
      const int64_t duration = FrameDuration(lane, frame_.get());
      lane.longestFrame = std::max(lane.longestFrame, duration);
      if (pts != AV_NOPTS_VALUE) {
        NoteSkippedSound(lane, pts);
        if (lane.lastFrame != AV_NOPTS_VALUE) lane.longestStep = std::max(lane.longestStep, pts - lane.lastFrame);
        lane.lastFrame = pts;
        lane.endOfFrames = pts + duration;
      }
      lane.filter.Push(frame_.get());
      av_frame_unref(frame_.get());
      Filtered(lane);
    }
  }

  // A read that failed: false while the reader may deliver what follows
  // (FFmpeg's MP4 reader fails once at a chunk it cannot reach and reads on
  // when asked again), true when the input has ended. A reader that fails
  // kReadTries times in a row has ended; one sent past the file's end, or
  // failing otherwise than at its end, could not read further.
  bool ReadFailed(int err) {
    if (failedReads_ == 0) firstReadError_ = err;
    if (++failedReads_ < kReadTries) return false;
    const int64_t size = in_->pb ? avio_size(in_->pb) : -1;
    readCut_ = firstReadError_ != AVERROR_EOF || (size > 0 && avio_tell(in_->pb) > size);
    unreached_ = firstReadError_ != AVERROR_EOF && size > 0 && EndsBeforeTheFileEnd(avio_tell(in_->pb), size);
    if (firstReadError_ != AVERROR_EOF)
      observer_.Log(TLogLevel::llWarning, "Read error, ending the input: " + ff::ErrorText(firstReadError_));
    return true;
  }

  // A packet came: what failed before it was skipped.
  void ReadOn() {
    if (failedReads_ == 0) return;
    if (++skippedReads_ <= 5)
      observer_.Log(TLogLevel::llWarning,
                    "Unreadable data skipped (" + ff::ErrorText(firstReadError_) + "); the input is read on.");
    failedReads_ = 0;
  }

  // A duration past what a 32-bit count holds is a count that went below
  // zero (an Ogg page whose end comes before its packets'): the packet's
  // length is unknown, and the figures that gave it state no length.
  void ForgetImpossibleDuration(AVPacket* packet) {
    if (packet->duration <= INT32_MAX) return;
    packet->duration = 0;
    statedLengthUs_ = -1;
    if (lengthUs_ <= 0) totalUs_ = -1;
  }

  StreamLane* LaneOf(int streamIndex) {
    if (streamIndex == video_.inIndex && video_.encoder) return &video_;
    if (streamIndex == audio_.inIndex && audio_.encoder) return &audio_;
    return nullptr;
  }

  // The packets whose times are settled, decoded; what the input's
  // timestamps did on the way is logged.
  void DecodeSettled() {
    while (timestamps_->Pop(settled_.get())) {
      if (StreamLane* lane = LaneOf(settled_->stream_index); lane && !lane->ended) Decode(*lane, settled_.get());
      av_packet_unref(settled_.get());
    }
    const int jumps = std::exchange(jumpsSeen_, timestamps_->Jumps());
    const int64_t offset = std::exchange(offsetSeen_, timestamps_->Offset());
    if (jumpsSeen_ == jumps) return;
    if (statedLengthUs_ >= 0) totalUs_ = StatedUs();
    if (jumps < 5)
      observer_.Log(TLogLevel::llInfo, "The input's timestamps jump by " + std::to_string((offset - offsetSeen_) / 1000) +
                                           " ms; the media after the jump follows on.");
  }

  // One line per stream whose timestamps jumped on their own.
  void LogDamage(const StreamLane& lane) {
    const InputTimestamps::Damage damage = timestamps_->DamageOf(lane.inIndex);
    if (damage.retimed == 0 && damage.skipped == 0) return;
    const bool sound = lane.type == AVMEDIA_TYPE_AUDIO;
    const std::string what = sound ? "sound" : "pictures";
    const std::string jump = std::string(" jump while the ") + (sound ? "pictures run" : "sound runs") + " on; ";
    const std::string moved = std::to_string(damage.retimed) + " packets moved to follow on.";
    observer_.Log(TLogLevel::llWarning,
                  damage.skipped > 0 ? "Damaged " + what + " skipped: " + (sound ? "its" : "their") + " timestamps" +
                                           jump + std::to_string(damage.skipped) + " packets skipped, " + moved
                                     : "Damaged timestamps of the " + what + " skipped: they" + jump + moved);
  }

  // Display time of a decoded frame in the lane's time base: its own
  // duration, else as long as the step from the picture before (ASF states
  // no durations, and its rate is that of its clock) or one picture at the
  // stream's rate (or the output's); a picture lasts no longer than a
  // believable packet.
  int64_t FrameDuration(const StreamLane& lane, AVFrame* frame) {
    const AVRational tb = lane.timeBase;
    if (lane.type == AVMEDIA_TYPE_AUDIO)
      return frame->sample_rate > 0 ? av_rescale_q(frame->nb_samples, {1, frame->sample_rate}, tb) : 0;
    int64_t duration = frame->pkt_duration;
    if (duration <= 0) {
      AVRational rate = StreamFrameRate(in_.get(), lane.inStream);
      if (rate.num <= 0 || rate.den <= 0) rate = job_.plan.video.frameRate;
      duration = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(rate), tb));
      if (frame->pts != AV_NOPTS_VALUE && lane.lastFrame != AV_NOPTS_VALUE)
        duration = std::max(duration, frame->pts - lane.lastFrame);
    }
    return std::min(duration, std::max<int64_t>(1, av_rescale_q(InputTimestamps::kWildLimit, AV_TIME_BASE_Q, tb)));
  }

  // The last picture lasts until the end of the media: as long as it says,
  // but a claim of more than a jump of the input past the end of the sound
  // ends there (or a jump after the picture, when the sound ended before
  // it); without sound, no picture lasts longer than the longest step
  // between pictures or a jump. What it claimed beyond is no part of the
  // length the input states.
  int64_t EndOfPictures() {
    const int64_t end = video_.endOfFrames;
    if (end == AV_NOPTS_VALUE) return end;
    if (video_.cover) return EndOfCover();
    const AVRational tb = video_.timeBase;
    const int64_t jump = av_rescale_q(InputTimestamps::kJumpLimit, AV_TIME_BASE_Q, tb);
    const int64_t start = video_.lastFrame;
    int64_t last = start + std::max(jump, video_.longestStep);
    if (audio_.encoder && audio_.endOfFrames != AV_NOPTS_VALUE) {
      const int64_t sound = av_rescale_q(audio_.endOfFrames, audio_.timeBase, tb);
      last = end - sound <= jump ? end : start < sound ? sound : start + jump;
    }
    if (end <= last) return end;
    pastTheMediaUs_ = av_rescale_q(end - last, tb, AV_TIME_BASE_Q);
    return last;
  }

  // A song's cover lasts as long as its sound, or without the sound, as
  // long as the song states.
  int64_t EndOfCover() const {
    const AVRational tb = video_.timeBase;
    int64_t end = video_.endOfFrames;
    if (audio_.encoder && audio_.endOfFrames != AV_NOPTS_VALUE)
      end = std::max(end, av_rescale_q(audio_.endOfFrames, audio_.timeBase, tb));
    else if (statedLengthUs_ > fromUs_)
      end = std::max(end, av_rescale_q(StatedUs(), AV_TIME_BASE_Q, tb));
    return end;
  }

  // Ogg holds a picture with packets of no bytes, which the demuxer passes
  // by: the last picture lasts to the end its stream's last page states.
  int64_t HeldEndOfPictures() {
    const int64_t end = EndOfPictures();
    const AVStream* st = video_.inStream;
    if (end == AV_NOPTS_VALUE || !DemuxerIs(in_.get(), "ogg") || fileCut_ || st->start_time == AV_NOPTS_VALUE ||
        st->duration <= 0)
      return end;
    int64_t held = av_rescale_q(st->start_time + st->duration, st->time_base, video_.timeBase) - video_.offset;
    held = std::min(held, video_.lastFrame + av_rescale_q(InputTimestamps::kWildLimit, AV_TIME_BASE_Q, video_.timeBase));
    if (video_.endPts != AV_NOPTS_VALUE) held = std::min(held, video_.endPts);
    return std::max(end, held);
  }

  // Sound runs on without a break: a stretch that its times leap over (pages
  // or clusters the reader passed by as damaged) is media lost, which the
  // row may not show; the log says where and how long.
  void NoteSkippedSound(const StreamLane& lane, int64_t pts) {
    if (lane.type != AVMEDIA_TYPE_AUDIO || lane.endOfFrames == AV_NOPTS_VALUE) return;
    const int64_t fromUs = av_rescale_q(lane.endOfFrames, lane.timeBase, AV_TIME_BASE_Q);
    const int64_t gapUs = av_rescale_q(pts, lane.timeBase, AV_TIME_BASE_Q) - fromUs;
    if (gapUs <= kSkippedSoundUs || ++skippedStretches_ > kSkippedLines) return;
    observer_.Log(TLogLevel::llWarning, "Media skipped: the sound leaps from " + DurationText(fromUs_ + fromUs) +
                                            " to " + DurationText(fromUs_ + fromUs + gapUs) + " of the input (" +
                                            SpanText(gapUs) + " not read).");
  }

  // Damaged data is skipped; a few lines say so without flooding the log.
  void DecodingError(int err) {
    if (++decodingErrors_ <= 5)
      observer_.Log(TLogLevel::llWarning, "Damaged data skipped: " + ff::ErrorText(err));
  }

  // The input changed its picture size or sample format midway: the old
  // filters give what they hold, new ones take over.
  void Rebuild(StreamLane& lane, const FilterSource& source) {
    lane.filter.Close(lane.endOfFrames);
    Filtered(lane);
    if (lane.type == AVMEDIA_TYPE_VIDEO) {
      observer_.Log(TLogLevel::llInfo, "The input's picture changed to " + std::to_string(source.width) + "x" +
                                           std::to_string(source.height) + "; the filters are set up again.");
      lane.filter.BuildVideo(source, job_.plan.video, static_cast<AVPixelFormat>(lane.encoderFormat));
    } else {
      observer_.Log(TLogLevel::llInfo, "The input's sound changed to " + std::to_string(source.sampleRate) + " Hz, " +
                                           std::to_string(source.channels) + " channels; the filters are set up again.");
      lane.filter.BuildAudio(source, job_.plan.audio, static_cast<AVSampleFormat>(lane.encoderFormat));
    }
  }

  void Filtered(StreamLane& lane) {
    while (lane.filter.Pull(filtered_.get())) {
      if (filtered_->pts != AV_NOPTS_VALUE)
        filtered_->pts = av_rescale_q(filtered_->pts, lane.filter.OutputTimeBase(), lane.encoder->TimeBase());
      if (lane.type == AVMEDIA_TYPE_VIDEO) {
        // New filters after a change restart their frame rate grid; never
        // hand the encoder a time it has had.
        if (filtered_->pts != AV_NOPTS_VALUE) {
          if (lane.lastEncodedPts != AV_NOPTS_VALUE && filtered_->pts <= lane.lastEncodedPts) {
            av_frame_unref(filtered_.get());
            continue;
          }
          lane.lastEncodedPts = filtered_->pts;
        }
        filtered_->pict_type = AV_PICTURE_TYPE_NONE;
        MaybePreview(filtered_.get());
        EncodeVideo(filtered_.get());
        ++lane.encodedFrames;
        MaybeProgress();  // one input picture can give many output pictures
      } else {
        lane.sizer->Push(filtered_.get());
        EncodeSized(lane);
      }
      av_frame_unref(filtered_.get());
    }
  }

  // The sound the sizer has cut into whole frames.
  void EncodeSized(StreamLane& lane) {
    while (lane.sizer->Pull(sized_.get())) {
      Encode(lane, sized_.get());
      ++lane.encodedFrames;
      av_frame_unref(sized_.get());
    }
  }

  void Encode(StreamLane& lane, const AVFrame* frame) {
    lane.encoder->Send(frame);
    // Each thread its own packet; the muxer is shared.
    AVPacket* packet = lane.type == AVMEDIA_TYPE_VIDEO ? videoPacket_.get() : outPacket_.get();
    while (lane.encoder->Receive(packet)) {
      // Each picture lasts until the next one, the last one too: the muxer
      // writes its length and the output's end counts it.
      if (lane.type == AVMEDIA_TYPE_VIDEO && packet->duration <= 0) packet->duration = pictureTicks_;
      std::lock_guard lock(muxMutex_);
      muxer_.Write(packet, lane.outStream, lane.encoder->TimeBase());
      if (muxer_.TimestampsMoved() && !warnedDts_) {
        observer_.Log(TLogLevel::llWarning, "The input's timestamps go back; output timestamps are moved forward.");
        warnedDts_ = true;
      }
    }
  }

  void MaybePreview(const AVFrame* frame) {
    if (!observer_.PreviewWanted()) return;
    const auto now = Clock::now();
    if (now - lastPreview_ < std::chrono::milliseconds(kPreviewIntervalMs)) return;
    lastPreview_ = now;
    PreviewImage image;
    if (grabber_.Grab(frame, image)) observer_.Preview(std::move(image));
  }

  void MaybeProgress() {
    const auto now = Clock::now();
    if (now - lastProgress_ < std::chrono::milliseconds(kProgressIntervalMs)) return;
    lastProgress_ = now;
    observer_.Progress(ProgressNow());
  }

 public:
  TProgressInfo ProgressNow() const {
    TProgressInfo p;
    p.TaskIndex = job_.taskIndex;
    p.FrameNumber = video_.encodedFrames;
    const double seconds = std::chrono::duration<double>(Clock::now() - started_ - paused_).count();
    p.FPS = seconds > 0 ? static_cast<int>(video_.encodedFrames / seconds + 0.5) : 0;
    {
      std::lock_guard lock(muxMutex_);
      p.CurrentSize = muxer_.BytesWritten();
      p.CurrentDuration = muxer_.OutputEndUs();
    }
    p.BitRate = p.CurrentDuration > 0 ? p.CurrentSize * 8.0 / (p.CurrentDuration / 1e6) / 1000.0 : 0;
    // The output's time, within what the input states.
    if (totalUs_ > 0) p.CurrentDuration = std::min(p.CurrentDuration, totalUs_);
    p.TotalDuration = totalUs_;
    return p;
  }

 private:
  EngineError StartPastEnd(int64_t from) const {
    return EngineError("The start time " + DurationText(from) + " is past the end of " + job_.input.FileName +
                       (in_->duration > 0 ? " (" + DurationText(in_->duration) + ")." : "."),
                       ErrorKind::StartPastEnd);
  }

  // What the input states it holds from the start time, to the length asked
  // for; the jumps of its timestamps are not media (a transport stream's
  // length is that between its first and last timestamps), nor is a last
  // picture's claim to last years.
  int64_t StatedUs() const {
    int64_t stated = std::max<int64_t>(
        0, statedLengthUs_ + timestamps_->Offset() - timestamps_->Excess() - pastTheMediaUs_ - fromUs_);
    if (lengthUs_ > 0) stated = std::min(stated, lengthUs_);
    return stated;
  }

  // An input cut short after its header (a broken download) converts what
  // it holds; the result and one line say how much of what it claims that
  // was. Only a file whose own structures show the cut lost anything: a
  // whole file short of its figure shows an imprecise figure. A cut file
  // without a figure of its whole length lost what nothing states.
  void CheckEndedEarly(TranscodeResult& result) {
    const int64_t reached = muxer_.EndUs();
    result.convertedUs = reached;
    if (job_.output.CopyTimestamp) return;
    // A length guessed from the bit rate (joined MP3s) states nothing.
    const bool figure = statedLengthUs_ >= 0 && !statedGuessed_;
    const int64_t stated = figure ? StatedUs() : -1;
    result.statedUs = stated;
    // Files a playlist names that could not be read are media not converted.
    const std::vector<std::string> refused = RefusedEntries();
    for (size_t i = 0; i < refused.size() && i < kSkippedLines; ++i)
      observer_.Log(TLogLevel::llWarning, "A file the input names is not converted: " + refused[i]);
    if (refused.size() > kSkippedLines)
      observer_.Log(TLogLevel::llWarning, std::to_string(refused.size() - kSkippedLines) +
                                              " more files the input names are not converted.");
    // Where the file shows a cut, or its reader stopped short, only rounding
    // is allowed for.
    const bool shortOfFigure = figure && stated - reached > CutMargin();
    const bool unread = !refused.empty() || (readCut_ && (figure ? shortOfFigure : unreached_));
    if (!unread && (!fileCut_ || (figure && !shortOfFigure))) {
      // A whole file that holds less than it states (a stretch the reader
      // passed by as damaged, up to its end) finishes, and the log says so.
      if (figure && stated - reached > WholeMargin())
        observer_.Log(TLogLevel::llWarning, "Media skipped: the input ends at " + DurationText(reached) + ", " +
                                                SpanText(stated - reached) + " before its stated duration of " +
                                                DurationText(stated) + ", though its file shows no cut.");
      return;
    }
    result.endedEarly = true;
    // Short of its figure past the margin, or cut where it states none.
    observer_.Log(TLogLevel::llWarning, "The input ends at " + DurationText(reached) +
                                            (figure ? ", " + SpanText(stated - reached) +
                                                          " before its stated duration of " + DurationText(stated) + "."
                                            : fileCut_ ? ": its file is cut short."
                                                       : ": the rest of its file could not be read."));
  }

  // Why each file the input named since it opened was refused.
  std::vector<std::string> RefusedEntries() const {
    std::vector<std::string> refused = RefusedNamedFiles(in_.get());
    refused.erase(refused.begin(), refused.begin() + static_cast<std::ptrdiff_t>(
                                                         std::min(refused.size(), refusedAtOpen_)));
    return refused;
  }

  double InputFps() const { return video_.encoder ? av_q2d(StreamFrameRate(in_.get(), video_.inStream)) : 0; }
  double OutputFps() const { return video_.encoder ? av_q2d(job_.plan.video.frameRate) : 0; }

  int64_t LongestSoundFrameUs() const {
    return audio_.encoder ? av_rescale_q(audio_.longestFrame, audio_.timeBase, AV_TIME_BASE_Q) : 0;
  }
  int64_t WholeMargin() const { return WholeMarginUs(InputFps(), OutputFps(), LongestSoundFrameUs()); }
  int64_t CutMargin() const { return CutMarginUs(InputFps(), OutputFps(), LongestSoundFrameUs()); }

  void Finish(TranscodeResult& result) {
    CheckEndedEarly(result);
    // Every file the input read by now, lists and their entries too.
    FileSet inputs;
    inputs.Add(job_.input.FileName);
    for (const std::string& named : NamedFiles(in_.get())) inputs.Add(named);
    const TOutputOptions& output = job_.output;
    result.outputPath = muxer_.Finish(output.KeepExisting, inputs, output.NumberedFrom, output.NameNumber);
    TProgressInfo last = ProgressNow();
    // To the millisecond: the sample or two an encoder's last packet lacks
    // is no second missing from the row.
    last.CurrentDuration = (last.CurrentDuration + 500) / 1000 * 1000;
    if (totalUs_ > 0) last.CurrentDuration = std::min(last.CurrentDuration, totalUs_);
    std::error_code ec;
    const auto size = std::filesystem::file_size(result.outputPath, ec);
    if (!ec) last.CurrentSize = static_cast<int64_t>(size);
    observer_.Progress(last);
  }

  // A temporary file that cannot be removed is named in the task's error,
  // or in its log when it was stopped.
  void Abandon(TranscodeResult& result) {
    EndVideoThread();
    const TProgressInfo last = ProgressNow();
    video_.encoder.reset();
    audio_.encoder.reset();
    const std::string remains = muxer_.Abandon();
    if (!remains.empty() && !result.error.empty())
      result.error += (result.error.ends_with('.') ? " " : ". ") + remains;
    else if (!remains.empty()) observer_.Log(TLogLevel::llWarning, remains);
    observer_.Progress(last);
  }

  const TranscodeJob& job_;
  RunControl& control_;
  ITranscodeObserver& observer_;
  const CodecBudget budget_ = CodecBudgetFor(job_.tasksAtOnce);
  OutputMuxer muxer_;
  ff::InputPtr in_;
  std::optional<InputTimestamps> timestamps_;
  StreamLane video_{AVMEDIA_TYPE_VIDEO};
  StreamLane audio_{AVMEDIA_TYPE_AUDIO};
  ff::FramePtr frame_ = ff::MakeFrame();
  ff::FramePtr filtered_ = ff::MakeFrame();
  ff::FramePtr sized_ = ff::MakeFrame();
  ff::PacketPtr settled_ = ff::MakePacket();  // from the timestamps' correction to a decoder
  ff::PacketPtr outPacket_ = ff::MakePacket();
  ff::PacketPtr videoPacket_ = ff::MakePacket();
  // Video pictures to the encoder's own thread (when the budget gives one).
  std::unique_ptr<FrameQueue> videoQueue_;
  std::thread videoThread_;
  std::exception_ptr videoError_;  // set by that thread before it ends
  mutable std::mutex muxMutex_;  // the muxer and its warning, for both threads
  PreviewGrabber grabber_;
  bool trimStart_ = false;
  bool warnedDts_ = false;
  int decodingErrors_ = 0;
  size_t skippedStretches_ = 0;  // of sound, logged
  int failedReads_ = 0;  // in a row, since the last packet
  int firstReadError_ = 0;  // of those
  int skippedReads_ = 0;  // failed reads followed by a packet
  bool readCut_ = false;  // the reading ended short of the file's end
  bool unreached_ = false;  // an error ended it before the file's last bytes
  size_t refusedAtOpen_ = 0;  // files the input named that were refused while it opened
  int jumpsSeen_ = 0;  // of the input's timestamps, logged
  int64_t offsetSeen_ = 0;
  int64_t startUs_ = 0;
  int64_t fromUs_ = 0;  // the start time asked for
  int64_t lengthUs_ = 0;  // 0: to the end
  int64_t totalUs_ = -1;
  int64_t statedLengthUs_ = -1;  // from the input's first timestamp; -1: none stated
  int64_t pastTheMediaUs_ = 0;  // of the last picture's claim
  int64_t pictureTicks_ = 0;  // one picture at the output's rate, video encoder time base
  bool statedGuessed_ = false;
  bool fileCut_ = false;  // only a file cut short lost what it falls short of
  Clock::time_point started_ = Clock::now();
  Clock::time_point lastProgress_;
  Clock::time_point lastPreview_;
  RunControl::Duration paused_{};
};

}  // namespace

TranscodeResult Transcode(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer) {
  Pipeline pipeline(job, control, observer);
  return pipeline.Run();
}

}  // namespace orbanu
