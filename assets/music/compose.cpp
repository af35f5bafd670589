// Placeholder until the composer lands: writes no module.
int main() { return 0; }
