#include "job_rows/job_text.h"

#include <cfenv>
#include <cmath>

namespace orbanu {

QString SecToDate(int64_t sec) {
  // Remainders keep the sign of `sec`, as the callers' arithmetic expects.
  const int64_t s = sec % 60;
  const int64_t m = ((sec - s) / 60) % 60;
  const int64_t h = (sec - s - m * 60) / 3600;
  return QString::asprintf("%.2lld:%.2lld:%.2lld", static_cast<long long>(h),
                           static_cast<long long>(m), static_cast<long long>(s));
}

QString SizeToMB(int64_t bytes) {
  const long double hundredths = static_cast<long double>(bytes) / 1024 / 1024 * 100;
  // The default rounding mode sends halves to the even neighbour.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const long double rounded = std::nearbyintl(hundredths);
  std::fesetround(saved);
  // QString::number ignores the locale: "." on every desktop.
  return QString::number(static_cast<double>(rounded / 100), 'g', 15) + QStringLiteral("MB");
}

}  // namespace orbanu
