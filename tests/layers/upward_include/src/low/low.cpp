/*
 * A low-folder file that includes the high header, and that header includes low/low.h back.
 */
#include "high/high.h"

int LowAsksHigh() { return High(); }
