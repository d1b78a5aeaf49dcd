/*
 * HighAsksLow returns High() from its own folder's header, and that header pulls in low/low.h.
 */
#include "high/high.h"

int HighAsksLow() { return High(); }
