#include <cstdio>

int main() {
    std::fprintf(stderr, "doorwatch: no scene is registered yet\n");
    return 1;
}
