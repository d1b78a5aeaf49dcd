#pragma once
// The numbers of the preview pane: seconds as the log and labels show them,
// and the position slider's value from a position and back, in 64-bit
// integers with the quotient truncated.

#include <QString>

#include <cstdint>

namespace orbanu {

// Two decimals with "." whatever the locale: 95500000 gives "95.50".
QString SecondsText(int64_t micros);
// "duration: 95.50, frame size: 640x360"
QString FileOpenLine(int64_t duration, int frameWidth, int frameHeight);

// The slider's value for a position report, or -1 when the slider stays
// (a negative position, or a file without a known length).
int SliderValueFor(int64_t pts, int64_t duration, int maxValue);
// Microseconds to seek to when the slider is released at `value`.
int64_t SeekTargetFor(int64_t duration, int value, int maxValue);

}  // namespace orbanu
