// The bottom of the chain: Rule returns 1, and Category adds one to it.
int Rule() { return 1; }
