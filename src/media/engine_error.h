#pragma once
// The one error type inside the engine, the probe and the input helpers. Its
// text names the file or the setting at fault and goes to the log; its kind
// says what went wrong, which the windows tell the user in their own words.
// The public calls (AddTask, LoadFile, a task's end) catch it and hand on
// its text and its kind.

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orbanu {

enum class ErrorKind {
  Other,
  NotFound,        // no such file or folder
  NotRegularFile,  // a folder, pipe or device
  EmptyFile,
  NotMedia,        // no known media format
  Damaged,         // damaged or cut short
  // A picture or sound stream, the only one to convert, of which the
  // analysis could not learn this (nothing of it decodes).
  UnknownSampleFormat,
  UnknownSampleRate,
  UnknownChannels,
  UnknownPixelFormat,
  UnknownPictureSize,
  NoMediaStream,   // media, but no picture or sound in it
  NoAccess,        // no permission
  ReadOnly,        // a file system mounted read-only
  NotAFolder,      // a part of the path is no folder
  NoSpace,
  TimedOut,
  CannotConvert,   // the chosen format cannot be made from this input
  SameAsInput,     // the output would overwrite the input
  OutOfMemory,
  Busy,            // refused while a run goes on
  NamedFileRefused,  // a playlist names a file that may not be opened
  JoinList,        // a list of files to join
  ListLoop,        // playlists that name themselves or each other
  RawPictures,     // raw pictures that state no size
  PictureTooLarge,  // larger than the output's encoder can encode
  NoDecoder,       // a stream in a coding nothing here can decode
  StartPastEnd,    // the chosen start time is past the end of the file
  TooManyStreams,  // more streams than the demuxer may make
  DashList,        // a DASH manifest: its files open only through FFmpeg's own protocols
  NoMediaData,     // headers only, not one packet (an initialisation segment)
  NameTooLong,     // a file name longer than the file system takes
  ListTooLong,     // playlists with more entries than the input may hold
  OutputIsFolder,  // a folder holds the output's name, which nothing may replace
  TooShort,        // too little of a file for its reader (a single MPEG audio frame)
  OutputFolderGone,  // the output's folder was removed while a task wrote
  NoThread,        // the system starts no more threads (its limit of threads or processes)
  OutputReplaced,    // the temporary output was replaced or removed while a task wrote it
};

// The kind of a system error number.
constexpr ErrorKind ErrorKindOfErrno(int error) {
  switch (error) {
    case ENOENT: return ErrorKind::NotFound;
    case ENOTDIR: return ErrorKind::NotAFolder;
    case EISDIR: return ErrorKind::NotRegularFile;
    case EACCES:
    case EPERM: return ErrorKind::NoAccess;
    case EROFS: return ErrorKind::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ErrorKind::NoSpace;
    case ENOMEM: return ErrorKind::OutOfMemory;
    case ENAMETOOLONG: return ErrorKind::NameTooLong;
    default: return ErrorKind::Other;
  }
}

// The kind of an error the C++ library reports (std::system_error): a
// thread that cannot be started reports EAGAIN.
inline ErrorKind ErrorKindOf(const std::error_code& code) {
  if (code.category() != std::generic_category() && code.category() != std::system_category())
    return ErrorKind::Other;
  return code.value() == EAGAIN ? ErrorKind::NoThread : ErrorKindOfErrno(code.value());
}

class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& what, ErrorKind kind = ErrorKind::Other)
      : std::runtime_error(what), kind_(kind) {}
  ErrorKind Kind() const { return kind_; }

 private:
  ErrorKind kind_;
};

}  // namespace orbanu
