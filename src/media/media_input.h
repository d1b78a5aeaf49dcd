#pragma once
// Opening a local media file for reading: the one way the probe, the engine
// and the player open their inputs, so that all of them accept the same
// files and refuse the others with the same reasons.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "media/engine_error.h"
#include "media/ff_handles.h"

namespace orbanu {

inline constexpr std::chrono::milliseconds kOpenTimeout{10000};

struct InputOpenOptions {
  std::string formatName;  // forced demuxer; empty: detect from the contents
  // Opening and analysing together; a file that is not media and never ends
  // would otherwise be read for ever.
  std::chrono::milliseconds timeout = kOpenTimeout;
  // Asked during the open and before every read afterwards: true breaks
  // off whatever read is waiting (a stopped run). May be empty.
  std::function<bool()> stopped;
  // Whether the input has media, not only headers. An input that names
  // other files (a playlist) states its streams from the first segment's
  // header alone: its first picture (or sound, without video) is decoded
  // within the deadline, and a list whose media does not decode is refused
  // as damaged. Any other input must give a packet of its picture or sound
  // before its end: a fragmented MP4's initialisation segment states its
  // streams and holds none, a header cut off its media is damaged. The
  // input is read on by then, so only an add that closes it again asks for
  // this.
  bool checkMedia = false;
};

// Opens `fileName` and analyses its streams; the picture size and format of
// video whose pictures are minutes apart, or stored far from the sound of
// their time, are learnt from its first picture, read on to within the same
// timeout, so that every caller knows them (video that gives none beside
// sound is left out: PickStream passes it by). The name is
// always a local path, never a URL or protocol ("pipe:0", "a://b", "file:x"
// are file names like any other), and only a regular file is opened: a FIFO
// or a device could block the caller in the kernel. Throws EngineError with
// a one-line reason that names the file: not found, not a regular file,
// empty, plain text, not media, damaged or truncated, no audio or video
// stream, timed out, stopped, and for the lists an input names those
// reasons and more.
ff::InputPtr OpenMediaInput(const std::string& fileName, const InputOpenOptions& options = {});

// Whether the demuxer's index points past the end of the file: the header
// survived a cut but part of the media data did not.
bool IndexPastEnd(AVFormatContext* in);

// Frees a reading context that OpenMediaInput made, with its file; the
// input's handle calls it.
void FreeFileReader(AVIOContext* pb);

// The files that an input OpenMediaInput opened names (a playlist's lists
// and segments), as far as its lists say or the reader opened them so far;
// empty for a file that names none.
std::vector<std::string> NamedFiles(const AVFormatContext* in);

// Why each file that the input named was refused (not found, not a regular
// file, ...), each reason naming its file, in the order they were asked
// for from the input's opening on; empty when none was.
std::vector<std::string> RefusedNamedFiles(const AVFormatContext* in);

// Up to `size` bytes of the input's own file from `offset`, read beside the
// demuxer without moving it (what a header states that the demuxer does not
// pass on); empty for an input that OpenMediaInput did not open. Takes no
// more memory than the bytes the file holds there, whatever `size` claims.
std::string ReadInputBytes(const AVFormatContext* in, int64_t offset, size_t size);

// How many bytes ReadInputBytes has given of the input's file so far, so
// that tests can hold its readers to a budget of reads.
uint64_t BytesReadBeside(const AVFormatContext* in);

// How many inputs OpenMediaInput has opened in this process (successful
// opens), so that tests can see that a file is not analysed twice.
uint64_t MediaInputOpenCount();

// Whether the header's timing of the input's stream `st` says nothing (see
// unknown_times.h): its packets follow one another by what they hold.
bool TimesSetAside(const AVFormatContext* in, const AVStream* st);

// What the analysis left unknown of a picture or sound stream that a
// conversion needs, as the kinds that name each (UnknownSampleFormat ...),
// in the order sample format, rate, channels, pixel format, picture size.
std::vector<ErrorKind> UnknownKindsOf(const AVCodecParameters* par);
// The same as text ("sample format, sample rate"), or "".
std::string UnknownOf(const AVCodecParameters* par);
// Why the analysis or its decoder cannot read the input's stream `index`
// ("its decoder refuses it (...)"), or "" when they can: such a stream is
// left out as one of unknown parameters is.
std::string UnreadableWhy(const AVFormatContext* in, int index);
// The stream of that type that a conversion uses, or -1. Attached pictures
// (cover art) are not video; a stream that nothing here decodes or reads,
// or whose format, rate, channels or size stays unknown (video that gives no picture
// to learn its size and format from), is passed by.
int PickStream(AVFormatContext* in, AVMediaType type);
// The pictures a conversion to video takes: the video stream, else a cover
// picture beside the sound (a song's album cover), or -1.
int PickPictures(AVFormatContext* in);
// Frames per second of a video stream, {0,1} when unknown or beyond any
// picture rate.
AVRational StreamFrameRate(AVFormatContext* in, const AVStream* st);

}  // namespace orbanu
