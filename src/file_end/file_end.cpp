#include "file_end/file_end.h"

#include "file_end/containers.h"
#include "file_end/input_bytes.h"

namespace orbanu {

FileEnd FileEndOf(const AVFormatContext* in) {
  const InputBytes file(in);
  const ContainerRow* row = ContainerRowOf(in);
  const FileEnd end = row && file.Size() > 0 ? row->end(file) : FileEnd::Unknown;
  // A reader broken off (its budget spent, or the task stopped) shows nothing.
  return file.Budget().Ended() ? FileEnd::Unknown : end;
}

}  // namespace orbanu
