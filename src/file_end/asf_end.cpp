/*
 * Judges an ASF file whole or cut by its real size against the size its header states; broadcasts
 * and zero sizes go to OpenAsfEnd.
 */
#include "file_end/asf_end.h"

#include "file_end/asf_header.h"
#include "file_end/byte_cursor.h"
#include "file_end/open_sizes_end.h"

namespace orbanu {

FileEnd AsfEnd(const InputBytes& file) {
  const AsfFileProperties properties = AsfFilePropertiesOf(file);
  if (!properties.found) return FileEnd::Unknown;
  if (properties.broadcast || properties.fileBytes == 0) return OpenAsfEnd(file, properties);
  return FileEndAt(FarSum(0, properties.fileBytes), file.Size());
}

}  // namespace orbanu
