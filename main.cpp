// Helixor's entry point.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::printf("usage: helixor [--help]\n");
            return 0;
        }
    }
    std::printf(
        "Helixor is being built. So far this program can do nothing but say so:\n"
        "the engine, the framework and the game are not in place yet.\n");
    return 0;
}
