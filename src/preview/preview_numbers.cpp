/*
 * Turns microseconds into seconds text and maps between positions and slider values. Position 47
 * 750 000 of 95 500 000 with maximum 300 gives value 150; the 64-bit product keeps maxValue × pts
 * from overflowing.
 */
#include "preview/preview_numbers.h"

namespace orbanu {

QString SecondsText(int64_t micros) { return QString::asprintf("%.2f", static_cast<double>(micros) / 1000000.0); }

QString FileOpenLine(int64_t duration, int frameWidth, int frameHeight) {
  return QStringLiteral("duration: %1, frame size: %2x%3").arg(SecondsText(duration)).arg(frameWidth).arg(frameHeight);
}

int SliderValueFor(int64_t pts, int64_t duration, int maxValue) {
  if (pts < 0 || duration <= 0) return -1;
  return static_cast<int>(static_cast<int64_t>(maxValue) * pts / duration);
}

int64_t SeekTargetFor(int64_t duration, int value, int maxValue) {
  return maxValue > 0 ? duration * value / maxValue : 0;
}

}  // namespace orbanu
