/*
 * Converts one task's input into its output through a Pipeline built for each call. Open sets up
 * writing, then reading, then one Lane per converted stream (decoder, filter, encoder). Pump then
 * reads packets until the input ends and drains each lane in order, and Finish commits the output.
 * A stop or any failure goes through Abandon instead, which ends the encoders and removes the
 * temporary file. The Pipeline itself answers the reader's questions about streams, and each Lane
 * takes its decoder's frames. Time spent in pauses is collected in paused_ and left out of the
 * frame rate.
 */
#include "engine/transcoder.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "base/file_paths.h"
#include "engine/conversion_length.h"
#include "engine/conversion_stages.h"
#include "engine/decode_stage.h"
#include "engine/encode_stage.h"
#include "engine/filter_stage.h"
#include "engine/picture_decode.h"
#include "engine/pictures_end.h"
#include "engine/read_stage.h"
#include "engine/sound_decode.h"
#include "engine/write_stage.h"
#include "file_end/stated_length.h"
#include "media/codec_threads.h"
#include "media/media_input.h"
#include "media/sample_aspect.h"
#include "media/sound_limits.h"

namespace orbanu {
namespace {

using Clock = std::chrono::steady_clock;

// Drives a conversion through its stages: the input read, the packets of
// the converted streams decoded, their frames filtered and encoded, the
// output written.
class Pipeline final : DecodedStreams {
 public:
  // Members are built in declaration order, not list order: job_ comes before budget_, and length_
  // before read_, which keeps a reference to it.
  Pipeline(const TranscodeJob& job, RunControl& control, ITranscodeObserver& observer)
      : job_(job),
        control_(control),
        observer_(observer),
        write_(job.plan, observer),
        read_(job, control, observer, *this, length_) {}
  // The video encoder's thread, when StartThread made one, ends here before any member is
  // destroyed, also after a finished run.
  ~Pipeline() { video_.encode.End(); }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  TranscodeResult Run() {
    TranscodeResult result;
    try {
      // A task taken up while the run is paused opens and writes nothing
      // until it is resumed.
      RunControl::Duration heldBeforeOpen{};
      // Kept apart from paused_, because the clock the frame rate uses only starts in Pump.
      if (!control_.WaitWhilePaused(heldBeforeOpen)) throw RunStopped{};
      Open();
      const bool complete = Pump();
      // Pump gives false when a stop arrives during a pause or from the reader, and this is
      // handled as RunStopped is.
      if (!complete) {
        result.stopped = true;
        Abandon(result);
        return result;
      }
      Finish(result);
      result.finished = true;
    } catch (const RunStopped&) {
      result.stopped = true;
      Abandon(result);
    } catch (const EngineError& e) {
      Fail(result, e.what(), e.Kind());
    } catch (const std::bad_alloc&) {
      Fail(result, "Out of memory.", ErrorKind::OutOfMemory);
    } catch (const std::system_error& e) {  // a thread that cannot be started
      Fail(result, std::string("The system refused: ") + e.what(), ErrorKindOf(e.code()));
    } catch (const std::exception& e) {
      Fail(result, std::string("The conversion failed: ") + e.what(), ErrorKind::Other);
    }
    return result;
  }

 private:
  // One converted stream's stages, from its decoder to its encoder.
  struct Lane final : DecodedFrames {
    Lane(Pipeline& p, DecodeStage& d)
        : pipeline(p), decode(d), filter(d.Type(), p.job_.plan, p.observer_), encode(d.Type(), p.write_) {}
    void FrameAhead(const AVFrame* frame, int64_t endBefore) override { pipeline.MatchFilters(*this, frame, endBefore); }
    void TakeFrame(AVFrame* frame) override { pipeline.FilterFrame(*this, frame); }
    bool Converted() const { return encode.Opened(); }

    Pipeline& pipeline;
    DecodeStage& decode;
    FilterStage filter;
    EncodeStage encode;
  };

  void Open() {
    // The output's folder is held from the start.
    write_.Init();
    read_.Init();
    if (job_.plan.video.enabled) OpenVideo();
    if (job_.plan.audio.enabled) OpenAudio();
    // An enabled stream the input lacks leaves its lane unconverted, because its encoder is never
    // opened.
    if (!video_.Converted() && !audio_.Converted())
      throw EngineError("The input has no stream to convert.", ErrorKind::NoMediaStream);
    std::vector<const AVStream*> converted;
    for (const Lane* lane : {&video_, &audio_})
      if (lane->Converted()) converted.push_back(lane->decode.Stream());
    length_.Init(StatedLengthOf(read_.Input(), converted), read_.Span());
    read_.Begin(converted);
    write_.Begin();
    // Started last, once the reader and writer have begun.
    if (video_.Converted() && budget_.encoderThread) video_.encode.StartThread(control_);
  }

  void OpenVideo() {
    AVFormatContext* in = read_.Input();
    const int index = PickPictures(in);
    if (index < 0) return;
    pictures_.Init(in, index, job_, budget_, read_.Span(), read_.Timestamps());
    const AVCodecContext* decoder = pictures_.Decoder();
    const VideoPlan& plan = job_.plan.video;
    // Checked before the filter is built, since the filter takes its size and format from the
    // decoder.
    if (decoder->pix_fmt == AV_PIX_FMT_NONE || decoder->width <= 0 || decoder->height <= 0)
      throw EngineError("Unknown picture format of " + job_.input.FileName, ErrorKind::Damaged);
    // The filter converts to the encoder's pixel format, and the encoder gets the filter's output
    // size and aspect.
    const AVPixelFormat pixFmt = ChooseEncoderPixelFormat(plan.encoder, decoder->pix_fmt);
    FilterSource source = FilterSource::Of(decoder, pictures_.TimeBase());
    source.frameRate = StreamFrameRate(in, pictures_.Stream());
    source.sampleAspect = SampleAspectOf(in, pictures_.Stream(), nullptr);
    video_.filter.InitVideo(source, pixFmt);
    const VideoInputFormat format{video_.filter.OutputWidth(), video_.filter.OutputHeight(), pixFmt,
                                  video_.filter.OutputSampleAspect()};
    video_.encode.InitVideo(plan, format, budget_);
  }

  void OpenAudio() {
    AVFormatContext* in = read_.Input();
    const int index = PickStream(in, AVMEDIA_TYPE_AUDIO);
    if (index < 0) return;
    sound_.Init(in, index, job_, budget_, read_.Span(), read_.Timestamps());
    const AVCodecContext* decoder = sound_.Decoder();
    if (decoder->sample_fmt == AV_SAMPLE_FMT_NONE || !PossibleSampleRate(decoder->sample_rate) ||
        decoder->ch_layout.nb_channels <= 0)
      throw EngineError("Unknown sound format of " + job_.input.FileName, ErrorKind::Damaged);
    const AudioPlan& plan = job_.plan.audio;
    const AVSampleFormat sampleFmt = ChooseEncoderSampleFormat(plan.encoder, decoder->sample_fmt);
    audio_.encode.InitAudio(plan, sampleFmt, budget_, job_.output.AudioLanguage);
    audio_.filter.InitAudio(FilterSource::Of(decoder, sound_.TimeBase()), sampleFmt);
  }

  // Reads and converts until the input ends (true) or the run is stopped.
  bool Pump() {
    ff::PacketPtr packet = ff::MakePacket();
    started_ = Clock::now();
    lastProgress_ = started_;
    for (;;) {
      // Each wait adds the time it held to paused_.
      if (!control_.WaitWhilePaused(paused_)) return false;
      const ReadStep step = read_.Work(packet.get());
      if (step == ReadStep::Stopped) return false;
      if (step == ReadStep::Ended) break;
      if (step == ReadStep::Packet) {
        Lane& lane = *LaneOf(packet->stream_index);
        lane.decode.Work(packet.get(), lane);
        // The one packet is cleared after decoding so that the next read can reuse it.
        av_packet_unref(packet.get());
      }
      MaybeProgress();
    }
    // The final phase is held by a pause too, so that no task finishes
    // while paused.
    for (Lane* lane : {&video_, &audio_}) {
      if (!lane->Converted()) continue;
      if (!control_.WaitWhilePaused(paused_)) return false;
      lane->decode.Close(*lane);
      lane->filter.Close(EndOf(*lane));
      Filtered(*lane);
      lane->encode.Close();
    }
    // The encoder thread must finish before the frames are counted.
    video_.encode.Join();
    if (!control_.WaitWhilePaused(paused_)) return false;
    // An output without a single picture or sound is no conversion.
    if (video_.encode.EncodedFrames() == 0 && audio_.encode.EncodedFrames() == 0) {
      // With a start trim, getting no frame means the start lies past the input's end.
      if (read_.Span().trimStart) throw read_.StartPastEnd(read_.Span().fromUs);
      throw EngineError("Nothing of " + job_.input.FileName + " could be decoded.", ErrorKind::Damaged);
    }
    return true;
  }

  // Where a stream's filters close: at the end of its last frame, the
  // pictures' weighed against the sound.
  int64_t EndOf(const Lane& lane) {
    // The sound ends at its last decoded frame, and the pictures end where PicturesEnd puts them,
    // weighed against the sound when it is converted.
    if (&lane != &video_) return lane.decode.EndOfFrames();
    return PicturesEnd(read_.Input(), pictures_, audio_.Converted() ? &sound_ : nullptr, length_, read_.Timestamps());
  }

  Lane* LaneOf(int streamIndex) {
    if (streamIndex == pictures_.Index() && video_.Converted()) return &video_;
    if (streamIndex == sound_.Index() && audio_.Converted()) return &audio_;
    return nullptr;
  }

  // A stream takes packets while its lane is converted and its part has not ended.
  std::optional<AVRational> TimeBaseOf(int index) const override {
    for (const Lane* lane : {&video_, &audio_})
      if (lane->Converted() && lane->decode.Index() == index && !lane->decode.Ended()) return lane->decode.TimeBase();
    return std::nullopt;
  }

  // The input changed its picture size or sample format midway: the old
  // filters give what they hold, new ones take over.
  void MatchFilters(Lane& lane, const AVFrame* frame, int64_t endBefore) {
    const FilterSource source = FilterSource::Of(frame, lane.decode.TimeBase());
    // Same size and format: the current filter keeps going.
    if (lane.filter.Takes(source)) return;
    lane.filter.Close(endBefore);
    Filtered(lane);
    lane.filter.Rebuild(source);
  }

  void FilterFrame(Lane& lane, AVFrame* frame) {
    lane.filter.Work(frame);
    // Cleared once the filter has it, so the decoder can reuse the frame.
    av_frame_unref(frame);
    Filtered(lane);
  }

  void Filtered(Lane& lane) {
    // Every pulled frame goes into the single filtered_ frame, which is cleared after each one.
    while (lane.filter.Pull(filtered_.get(), lane.encode.TimeBase())) {
      if (lane.decode.Type() == AVMEDIA_TYPE_VIDEO) {
        MaybePreview(filtered_.get());
        lane.encode.Work(filtered_.get());
        MaybeProgress();  // one input picture can give many output pictures
      } else {
        lane.encode.Work(filtered_.get());
      }
      av_frame_unref(filtered_.get());
    }
  }

  void MaybePreview(const AVFrame* frame) {
    if (!observer_.PreviewWanted()) return;
    const auto now = Clock::now();
    // Called often, but a preview is taken at most once per kPreviewIntervalMs. The default
    // lastPreview_ lets the first one through.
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

  TProgressInfo ProgressNow() const {
    TProgressInfo p;
    p.TaskIndex = job_.taskIndex;
    p.FrameNumber = video_.encode.EncodedFrames();
    // 300 pictures in 15 s with 3 s paused give 300 / 12 = 25 FPS.
    const double seconds = std::chrono::duration<double>(Clock::now() - started_ - paused_).count();
    p.FPS = seconds > 0 ? static_cast<int>(video_.encode.EncodedFrames() / seconds + 0.5) : 0;
    const WriteStage::Figures written = write_.Written();
    p.CurrentSize = written.bytes;
    p.CurrentDuration = written.endUs;
    // In kbit/s: 1,000,000 bytes over 4,000,000 us gives 8,000,000 / 4 / 1000 = 2000.
    p.BitRate = p.CurrentDuration > 0 ? p.CurrentSize * 8.0 / (p.CurrentDuration / 1e6) / 1000.0 : 0;
    // The output's time, within what the input states.
    const int64_t total = length_.TotalUs();
    if (total > 0) p.CurrentDuration = std::min(p.CurrentDuration, total);
    p.TotalDuration = total;
    return p;
  }

  double InputFps() const {
    return video_.Converted() ? av_q2d(StreamFrameRate(read_.Input(), pictures_.Stream())) : 0;
  }
  double OutputFps() const { return video_.Converted() ? av_q2d(job_.plan.video.frameRate) : 0; }
  int64_t LongestSoundFrameUs() const {
    return audio_.Converted() ? av_rescale_q(sound_.LongestFrame(), sound_.TimeBase(), AV_TIME_BASE_Q) : 0;
  }

  void Finish(TranscodeResult& result) {
    result.convertedUs = write_.EndUs();
    // The check for an early end is skipped when timestamps are copied.
    if (!job_.output.CopyTimestamp) {
      const ConversionEnd end{
          .timestamps = read_.Timestamps(),
          .reachedUs = result.convertedUs,
          .soundReachedUs = audio_.Converted() ? write_.SoundEndUs() + sound_.SkippedUs() : 0,
          .readerStoppedShort = read_.ReaderStoppedShort(),
          .bytesLeftUnread = read_.BytesLeftUnread(),
          .refused = read_.RefusedEntries(),
          .inputFps = InputFps(),
          .outputFps = OutputFps(),
          .longestSoundFrameUs = LongestSoundFrameUs(),
      };
      length_.CheckEndedEarly(end, result, observer_);
    }
    // Every file the input read by now, lists and their entries too.
    FileSet inputs;
    inputs.Add(job_.input.FileName);
    for (const std::string& named : NamedFiles(read_.Input())) inputs.Add(named);
    // Committed only after every file the input read is in the set, so none of them can be
    // replaced.
    result.outputPath = write_.Close(job_.output, inputs);
    TProgressInfo last = ProgressNow();
    // To the millisecond: the sample or two an encoder's last packet lacks
    // is no second missing from the row.
    last.CurrentDuration = (last.CurrentDuration + 500) / 1000 * 1000;
    if (length_.TotalUs() > 0) last.CurrentDuration = std::min(last.CurrentDuration, length_.TotalUs());
    std::error_code ec;
    const auto size = std::filesystem::file_size(result.outputPath, ec);
    // The size on disk, when it can be read, replaces the counted bytes.
    if (!ec) last.CurrentSize = static_cast<int64_t>(size);
    observer_.Progress(last);
  }

  void Fail(TranscodeResult& result, const std::string& error, ErrorKind kind) {
    result.error = error;
    result.errorKind = kind;
    Abandon(result);
  }

  // A temporary file that cannot be removed is named in the task's error,
  // or in its log when it was stopped.
  void Abandon(TranscodeResult& result) {
    // Ended before ProgressNow reads the frame count and before the encoders are freed.
    video_.encode.End();
    const TProgressInfo last = ProgressNow();
    video_.encode.Free();
    audio_.encode.Free();
    const std::string remains = write_.Abandon();
    if (!remains.empty() && !result.error.empty())
      result.error += (result.error.ends_with('.') ? " " : ". ") + remains;
    else if (!remains.empty()) observer_.Log(TLogLevel::llWarning, remains);
    observer_.Progress(last);
  }

  const TranscodeJob& job_;
  RunControl& control_;
  ITranscodeObserver& observer_;
  // Read from job_, which is declared, and so initialized, before it.
  const CodecBudget budget_ = CodecBudgetFor(job_.tasksAtOnce);
  ConversionLength length_;
  // The output outlives the input, and both outlive the streams' stages.
  WriteStage write_;
  ReadStage read_;
  int decodingErrors_ = 0;  // logged, of both streams
  // One counter shared by both decoders.
  PictureDecode pictures_{observer_, decodingErrors_};
  SoundDecode sound_{observer_, decodingErrors_};
  Lane video_{*this, pictures_};
  Lane audio_{*this, sound_};
  ff::FramePtr filtered_ = ff::MakeFrame();
  PreviewGrabber grabber_;
  // Set again in Pump. This value serves the ProgressNow of an Abandon when Open fails.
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
