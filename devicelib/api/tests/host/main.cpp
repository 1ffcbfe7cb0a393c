// The library end to end: see HostHarness.h.

#include <cstdio>

#include "devicelib/api/tests/host/HostHarness.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <exports.txt>\n", argv[0]);
        return 2;
    }
    return hosttest::RunAll(argv[1]);
}
