// Row returns Category plus one (3), so rows reaches into catalog, which reaches back into
// rows/catalog.
int Category();

int Row() { return Category() + 1; }
