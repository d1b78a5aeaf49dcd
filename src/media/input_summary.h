#pragma once
// What the engine needs to know of an input before it plans an output: its
// chosen video and audio streams and their parameters.

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "media/left_out_stream.h"
#include "media/upright.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/rational.h>
}

namespace orbanu {

struct VideoSummary {
  bool present = false;
  int width = 0;
  int height = 0;
  AVRational frameRate{0, 1};  // {0,1} when unknown
  AVRational sampleAspect{0, 1};
  Upright upright;  // width and height are the stored picture's
  // Every picture decodes alone, one at a time: the decoder keeps no
  // references and no picture per thread.
  bool decodedOneByOne = false;
};

struct AudioSummary {
  bool present = false;
  int sampleRate = 0;
  int channels = 0;
};

struct InputSummary {
  std::string fileName;
  VideoSummary video;
  AudioSummary audio;
  int64_t duration = -1;  // microseconds; -1 when unknown
  // The files the input names (a playlist's lists and entries).
  std::vector<std::string> namedFiles;
  // One line for each stream that a conversion would take but that nothing
  // here decodes, or video that gave no picture, or sound of an unknown
  // format: it is left out, and the other streams convert. One line too for
  // a stream that another decoder than FFmpeg's own reads.
  std::vector<std::string> streamNotes;
  // The streams of those lines that are left out, and why.
  std::vector<LeftOutStream> leftOut;
  // The probe's description of the file when the probe made this summary;
  // empty when the engine analysed the file alone.
  std::string description;
};

// The summary of an input that is open, or nothing when it has no video or
// audio stream that a conversion could use.
std::optional<InputSummary> SummarizeOpened(AVFormatContext* in, const std::string& fileName);

// Opens `fileName` (with the forced demuxer `formatName` when not empty),
// analyses it and closes it again. Throws EngineError, of the kind NoDecoder
// when its only streams are in codings that nothing here decodes.
InputSummary SummarizeInput(const std::string& fileName, const std::string& formatName);

// Size and time of change of a regular file: an unchanged stamp means the
// analysis made earlier still holds.
struct FileStamp {
  int64_t size = -1;
  int64_t changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> StampOf(const std::string& fileName);

// Summaries of files that have not changed since, so that an add that the
// probe has just analysed, or rebuilding hundreds of tasks at Start, does
// not analyse the file again.
class InputSummaryCache {
 public:
  // Throws EngineError.
  InputSummary Summarize(const std::string& fileName, const std::string& formatName);
  // Keeps a summary that someone else made while the file had `stamp`.
  void Keep(const std::string& formatName, const FileStamp& stamp, const InputSummary& summary);

 private:
  struct Entry {
    FileStamp stamp;
    InputSummary summary;
  };
  std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, Entry> entries_;
};

}  // namespace orbanu
