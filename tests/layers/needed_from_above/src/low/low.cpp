// A function of the library above, declared by hand.
int Top();

int Low() { return Top() - 1; }
