// Entry point; the command line arrives with the engine core.
#include <cstdio>
int main() { std::puts("Tank Waves " TANKWAVES_VERSION); return 0; }
