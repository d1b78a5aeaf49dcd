#pragma once
// A picture or sound stream of an input that a conversion leaves out while
// its other streams convert, and why.

#include <string>

#include "media/engine_error.h"

namespace orbanu {

struct LeftOutStream {
  bool video = false;  // else sound
  // NoDecoder: a coding nothing here decodes; Damaged: the analysis or its
  // decoder cannot read it; an Unknown... kind: what of it stays unknown.
  ErrorKind why = ErrorKind::Damaged;
  std::string line;  // for the log, in English

  bool operator==(const LeftOutStream&) const = default;
};

}  // namespace orbanu
