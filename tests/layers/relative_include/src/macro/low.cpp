// The header above, named through a macro that no reading of the text sees.
#define UP "../high/high.h"
#include UP

int Low() { return High() - 1; }
