// Exits 0 only when High gives 1, that is Low's Top() - 1 = 2 - 1.
int High();

int main() { return High() == 1 ? 0 : 1; }
