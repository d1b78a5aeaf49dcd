/*
 * Builds the high folder's own layers::Window with task 3 and returns that task, so the result is
 * 3.
 */
#include "high/window.h"

int HighTask() { return layers::Window(3).Task(); }
