// A settle-day library for the tests: each call appends its two arguments to the file named by
// MAVU_SETTLEDAY_PROBE.
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int SetSettleDayFrm(int first, int second) {
    const char* path = std::getenv("MAVU_SETTLEDAY_PROBE");
    if (FILE* out = path ? std::fopen(path, "a") : nullptr) {
        std::fprintf(out, "%d,%d\n", first, second);
        std::fclose(out);
    }
    return 0;
}
