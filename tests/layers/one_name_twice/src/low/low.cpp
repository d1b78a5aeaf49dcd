#include "low/window.h"
