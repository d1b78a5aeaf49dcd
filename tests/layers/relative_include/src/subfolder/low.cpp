/*
 * Includes upper/upper.h from a folder below its own; Low returns Upper() - 2 = 3 - 2 = 1.
 */
#include "upper/upper.h"

int Low() { return Upper() - 2; }
