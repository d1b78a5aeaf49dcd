/*
 * Opens a file for the player and prepares what playback needs before its threads start: the
 * demuxer, one video and one audio stream with their decoders, and the first picture.
 * OpenPlayerInput fills a PlayerInput in place, taking start time, duration and picture length
 * from the file and building the CountedTimes before the decoders, since each decoder's packet
 * time base comes from it; a stream whose decoder fails is dropped. DecodeFirstPicture must follow
 * it. It reads packets under a deadline that the demuxer's stop callback polls, and keeps the
 * audio packets met on the way.
 */
#include "player/player_input.h"

#include <algorithm>

#include "media/codec_threads.h"
#include "media/stream_decoder.h"

extern "C" {
#include <libavutil/common.h>
}

namespace orbanu {
namespace {

// Null with `error` set whether the open gives no context or throws an EngineError; a note the
// open returns is added to `notes`.
ff::CodecPtr OpenDecoder(AVFormatContext* in, int index, AVRational timeBase, std::string& error,
                         std::vector<std::string>& notes) {
  AVStream* st = in->streams[index];
  try {
    StreamDecoder decoder = OpenStreamDecoder(st->codecpar, [&](AVCodecContext* ctx) {
      ctx->pkt_timebase = timeBase;
      ctx->thread_count = CodecThreads(kMaxDecoderThreads);
    });
    if (!decoder.context) {
      error = ff::ErrorText(decoder.error);
      return nullptr;
    }
    if (!decoder.note.empty()) notes.push_back(decoder.note);
    return std::move(decoder.context);
  } catch (const EngineError& e) {
    error = e.what();
    return nullptr;
  }
}

// The sound plays alone: its cover is left out.
void LeaveOutCover(PlayerInput& in) {
  // The index, the decoder and the flag are cleared together, so a later test of any one of them
  // agrees with the others.
  in.videoIndex = -1;
  in.video.reset();
  in.cover = false;
}

}  // namespace

// Rescales from the time base that `counted` gives the stream into microseconds, then subtracts
// the file's start, saturating instead of wrapping: time base 1/90000, timestamp 180000 and start
// 1000000 give 2000000 - 1000000 = 1000000.
int64_t PlayerInput::Micros(int stream, int64_t timestamp) const {
  if (timestamp == AV_NOPTS_VALUE) return AV_NOPTS_VALUE;
  return av_sat_sub64(av_rescale_q(timestamp, counted.TimeBase(input->streams[stream]), AV_TIME_BASE_Q), startTime);
}

int PlayerInput::PictureWidth() const {
  if (!video) return -1;
  // A quarter turn swaps the sides: a stored 1920x1080 picture that is turned reports a width of
  // 1080.
  return upright.swapsSides ? video->height : video->width;
}

int PlayerInput::PictureHeight() const {
  if (!video) return -1;
  return upright.swapsSides ? video->width : video->height;
}

bool OpenPlayerInput(const std::string& fileName, PlayerInput& out, std::string& error) {
  // Made before the input because the stop callback keeps a raw pointer to it; being declared
  // ahead of `input`, it is also destroyed after it.
  out.deadline = std::make_unique<ReadDeadline>();
  try {
    InputOpenOptions options;
    options.stopped = [deadline = out.deadline.get()] { return deadline->Passed(); };
    out.input = OpenMediaInput(fileName, options);
  } catch (const EngineError& e) {
    error = e.what();
    return false;
  }
  AVFormatContext* in = out.input.get();
  // A file without a start time counts from zero; one without a duration gets -1, unknown.
  out.startTime = in->start_time != AV_NOPTS_VALUE ? in->start_time : 0;
  out.duration = in->duration != AV_NOPTS_VALUE ? in->duration : -1;
  std::string videoError, audioError;
  // A song's cover is its video, shown for as long as the sound plays.
  out.videoIndex = PickPictures(in);
  out.audioIndex = PickStream(in, AVMEDIA_TYPE_AUDIO);
  out.cover = out.videoIndex >= 0 && (in->streams[out.videoIndex]->disposition & AV_DISPOSITION_ATTACHED_PIC);
  if (out.videoIndex >= 0) {
    const AVRational rate = StreamFrameRate(in, in->streams[out.videoIndex]);
    // A rate of 25/1 gives 1000000 * 1 / 25 = 40000 microseconds; a rate without a positive
    // numerator keeps the default.
    if (rate.num > 0) out.frameDuration = av_rescale(AV_TIME_BASE, rate.den, rate.num);
    out.upright = UprightOf(in->streams[out.videoIndex]);
  }
  // A cover is not handed to CountedTimes as the video stream.
  out.counted = CountedTimes(in, out.cover ? -1 : out.videoIndex, out.audioIndex, out.startTime, out.frameDuration);
  // A stream whose decoder fails to open gets index -1, with its reason kept in `why`.
  const auto open = [&](int& index, ff::CodecPtr& decoder, std::string& why) {
    if (index >= 0 && !(decoder = OpenDecoder(in, index, out.counted.TimeBase(in->streams[index]), why, out.notes)))
      index = -1;
  };
  open(out.videoIndex, out.video, videoError);
  open(out.audioIndex, out.audio, audioError);
  // A cover is shown beside its sound, not in place of it.
  if (out.cover && (out.videoIndex < 0 || out.audioIndex < 0)) LeaveOutCover(out);
  if (out.videoIndex < 0 && out.audioIndex < 0) {
    // The video's reason is preferred over the audio's; with neither, the file simply has no video
    // or audio stream.
    const std::string why = !videoError.empty() ? videoError : !audioError.empty() ? audioError : "";
    error = "Cannot play " + fileName + ": " + (why.empty() ? "it has no video or audio stream" : why);
    return false;
  }
  // av_find_best_stream gives a negative error when there is none, which max turns into -1.
  out.subtitleIndex = std::max(-1, av_find_best_stream(in, AVMEDIA_TYPE_SUBTITLE, -1, -1, nullptr, 0));
  // Every other stream is discarded, the subtitle included, so the demuxer hands out only packets
  // of the two chosen streams.
  for (unsigned i = 0; i < in->nb_streams; ++i)
    if (static_cast<int>(i) != out.videoIndex && static_cast<int>(i) != out.audioIndex)
      in->streams[i]->discard = AVDISCARD_ALL;
  return true;
}

namespace {

// The picture a cover's stream carries, which the demuxer hands out once,
// before any sound. A cover that does not decode is left out: the sound
// plays alone.
void DecodeCover(PlayerInput& in) {
  AVCodecContext* dec = in.video.get();
  const AVPacket& picture = in.input->streams[in.videoIndex]->attached_pic;
  ff::FramePtr frame = ff::MakeFrame();
  // The attached picture is followed by a null packet, so a decoder that holds frames back has to
  // give its frame now.
  int err = avcodec_send_packet(dec, &picture);
  if (err >= 0) err = avcodec_send_packet(dec, nullptr);
  if (err >= 0) err = avcodec_receive_frame(dec, frame.get());
  if (err < 0) {
    LeaveOutCover(in);
    return;
  }
  // Time zero: the cover stands from the start of the file.
  frame->pts = frame->best_effort_timestamp = 0;
  in.firstPicture = std::move(frame);
}

}  // namespace

bool DecodeFirstPicture(PlayerInput& in, const std::string& fileName, std::string& error) {
  if (in.videoIndex < 0) return true;
  if (in.cover) {
    DecodeCover(in);
    return true;
  }
  AVCodecContext* dec = in.video.get();
  ff::FramePtr frame = ff::MakeFrame();
  // Bounds the search by kOpenTimeout; afterwards the deadline is set back to the maximum, so
  // reads during playback have none.
  in.deadline->Set(ReadDeadline::Clock::now() + kOpenTimeout);
  bool draining = false;
  int err = 0;
  for (;;) {
    // A frame already waiting ends the loop; EAGAIN means the decoder wants more packets.
    err = avcodec_receive_frame(dec, frame.get());
    if (err == 0) break;
    if (err != AVERROR(EAGAIN)) break;  // end of the stream or a broken decoder
    ff::PacketPtr packet = ff::MakePacket();
    const int read = av_read_frame(in.input.get(), packet.get());
    if (read < 0) {
      if (read != AVERROR_EOF) {
        err = read;
        break;
      }
      // At the end of the file the decoder is flushed once; the loop then receives until the last
      // frame comes out or AVERROR_EOF ends it with an error.
      if (!draining) avcodec_send_packet(dec, nullptr);
      draining = true;
      continue;
    }
    // Every packet read passes through Place, audio kept for later included; packets of other
    // streams are then dropped.
    in.counted.Place(packet.get());
    if (packet->stream_index == in.audioIndex) {
      in.earlyAudio.push_back(std::move(packet));
    } else if (packet->stream_index == in.videoIndex) {
      const int sent = avcodec_send_packet(dec, packet.get());
      // A packet refused with EAGAIN or as invalid data is passed over and reading goes on; any
      // other refusal ends the loop.
      if (sent < 0 && sent != AVERROR(EAGAIN) && sent != AVERROR_INVALIDDATA) {
        err = sent;
        break;
      }
    }
  }
  in.deadline->Set(ReadDeadline::Clock::time_point::max());
  if (err != 0) {
    // AVERROR_EOF here means the stream ended without any picture that decoded.
    error = "Cannot decode a picture of " + fileName + ": " +
            (err == AVERROR_EOF ? std::string("no picture could be decoded") : ff::ErrorText(err));
    return false;
  }
  in.firstPicture = std::move(frame);
  return true;
}

}  // namespace orbanu
