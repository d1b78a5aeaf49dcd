#pragma once
// Probe of a media file: can it be opened, how long is it, how big.

#include <cstdint>
#include <string>
#include <vector>

#include "media/engine_records.h"
#include "media/left_out_stream.h"

namespace orbanu {

class IAVProbe {
 public:
  virtual ~IAVProbe() = default;
  // False with LastErrMsg when the file cannot be opened as media. An empty
  // `formatName` detects the format.
  virtual bool LoadFile(const std::string& fileName, const std::string& formatName = {}) = 0;
  virtual std::string LastErrMsg() const = 0;
  // What the last failure was, for the user; the text is for the log.
  virtual ErrorKind LastErrKind() const { return ErrorKind::Other; }
  virtual const TFileStreamInfo& FileStreamInfo() const = 0;
  virtual int64_t FileSize() const = 0;  // bytes
  virtual std::string FileInfoText() const = 0;
  // The files that the last file loaded names (a playlist's lists and
  // segments): a conversion of it reads them too.
  virtual std::vector<std::string> NamedFiles() const { return {}; }
  // The picture or sound streams of the last file loaded that a conversion
  // leaves out while the others convert, each with why.
  virtual std::vector<LeftOutStream> LeftOut() const { return {}; }
};

}  // namespace orbanu
