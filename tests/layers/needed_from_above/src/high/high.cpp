// High passes through to Low in the folder below, which calls back up into Top here and returns 2
// - 1 = 1.
int Low();

int Top() { return 2; }
int High() { return Low(); }
