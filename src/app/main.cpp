#include <cstdio>

int main() {
    std::puts("starlane");
    return 0;
}
