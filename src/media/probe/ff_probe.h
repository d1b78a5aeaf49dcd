#pragma once
// IAVProbe on the FFmpeg libraries, opening through the shared input helper
// so that it accepts exactly the files that the engine converts.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include <libavformat/avformat.h>
}

#include "media/input_summary.h"
#include "media/probe/av_probe.h"

namespace orbanu {

enum class StreamKind { skVideo, skAudio, skSubtitle, skData, skOther };

struct ProbeStream {
  int Index = 0;
  StreamKind Kind = StreamKind::skOther;
  std::string CodecName;   // "h264"; "" when the codec is unknown
  int Width = 0;           // video
  int Height = 0;
  double FrameRate = 0;    // frames per second; 0 when unknown
  int SampleRate = 0;      // audio, Hz
  int Channels = 0;
  int64_t BitRate = 0;     // bit/s; 0 when unknown
  int64_t Duration = -1;   // microseconds; -1 when unknown
  std::string Language;
};

class TAVProbe : public IAVProbe {
 public:
  // With `summaries`, each file loaded leaves its analysis there, so that
  // the engine adding the same unchanged file does not analyse it again.
  explicit TAVProbe(InputSummaryCache* summaries = nullptr) : summaries_(summaries) {}

  bool LoadFile(const std::string& fileName, const std::string& formatName = {}) override;
  std::string LastErrMsg() const override { return lastErr_; }
  ErrorKind LastErrKind() const override { return lastKind_; }
  const TFileStreamInfo& FileStreamInfo() const override { return info_; }
  int64_t FileSize() const override { return fileSize_; }
  std::string FileInfoText() const override { return infoText_; }
  std::vector<std::string> NamedFiles() const override { return namedFiles_; }
  std::vector<LeftOutStream> LeftOut() const override { return leftOut_; }

  // Of the last file loaded successfully.
  int64_t BitRate() const { return bitRate_; }  // bit/s; 0 when unknown
  int StreamCount() const { return static_cast<int>(streams_.size()); }
  const ProbeStream& Stream(int index) const { return streams_.at(static_cast<size_t>(index)); }
  bool IsVideoStream(int index) const;
  bool IsAudioStream(int index) const;
  bool HasVideo() const;
  bool HasAudio() const;

  // How long opening and analysing may take before giving up.
  int TimeoutMs = 10000;
  // Asked while a file loads: true breaks the load off (its caller no
  // longer wants it). May be empty.
  std::function<bool()> Stopped;

 private:
  void Clear();
  bool Fail(std::string msg, ErrorKind kind);
  void ReadStreams(AVFormatContext* in);
  void DescribeFile(AVFormatContext* in, const std::string& fileName, bool truncated);

  std::string lastErr_;
  ErrorKind lastKind_ = ErrorKind::Other;
  TFileStreamInfo info_;
  int64_t fileSize_ = -1;
  int64_t bitRate_ = 0;
  InputSummaryCache* summaries_;
  std::string infoText_;
  std::vector<ProbeStream> streams_;
  std::vector<std::string> namedFiles_;
  std::vector<LeftOutStream> leftOut_;
};

}  // namespace orbanu
