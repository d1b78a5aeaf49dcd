#pragma once
// The time and size texts of the job list.

#include <QString>

#include <cstdint>

namespace orbanu {

// Whole seconds as "hh:mm:ss", each part at least two digits. Hours do not
// wrap at 24: 90061 gives "25:01:01".
QString SecToDate(int64_t sec);

// A byte count as megabytes rounded to two decimals, halves to the even
// neighbour, without trailing zeros, followed by "MB": 1572864 gives "1.5MB".
QString SizeToMB(int64_t bytes);

}  // namespace orbanu
