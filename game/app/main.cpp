// Placeholder entry point until the game host lands.
int main() { return 0; }
