/*
 * Forwards to High from its own folder's header and returns the same value.
 */
#include "high/high.h"

int HighAgain() { return High(); }
