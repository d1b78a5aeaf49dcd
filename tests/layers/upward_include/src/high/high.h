/*
 * High is inline and adds one to Low; including this header also brings in low/low.h from the
 * folder below.
 */
#pragma once
#include "low/low.h"

inline int High() { return Low() + 1; }
