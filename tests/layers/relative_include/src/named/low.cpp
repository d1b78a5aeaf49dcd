/*
 * LowAgain forwards to the inline Low from named/low.h and returns 1.
 */
#include "named/low.h"

int LowAgain() { return Low(); }
