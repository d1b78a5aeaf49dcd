/*
 * A low-folder file that includes the high folder's header and returns High() minus one.
 */
#include "high/high.h"

int Low() { return High() - 1; }
