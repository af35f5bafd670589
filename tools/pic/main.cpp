// Placeholder until the picture tool lands.
int main() { return 2; }
