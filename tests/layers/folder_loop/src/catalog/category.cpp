// Category returns one more than Rule, which is defined under rows/catalog: 1 + 1 = 2.
int Rule();

int Category() { return Rule() + 1; }
