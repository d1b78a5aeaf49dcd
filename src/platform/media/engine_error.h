#pragma once
// The one error type inside the engine, the probe and the input helpers. Its
// text is shown to the user as it stands: it names the file or the setting
// at fault. The public calls (AddTask, LoadFile, a task's end) catch it and
// hand its text on as their error message.

#include <stdexcept>
#include <string>

namespace orbanu {

class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace orbanu
