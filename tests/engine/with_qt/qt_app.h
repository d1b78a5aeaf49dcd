#pragma once
// Qt's event loop for the engine tests that show or pump notices.

#include "support/event_wait.h"
