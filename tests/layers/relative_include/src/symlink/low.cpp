/*
 * Gets High through symlink/up.h and returns one less than it.
 */
#include "symlink/up.h"

int Low() { return High() - 1; }
