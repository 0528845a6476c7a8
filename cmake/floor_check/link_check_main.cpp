// The entry of a floor's link check: the executable exists only to be linked,
// so that every function of the floor's folder must be found on its own floor
// or below it. It is never run.
int main() { return 0; }
