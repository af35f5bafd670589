// The libFuzzer entry point of one fuzz program; KELVARIN_FUZZ_TARGET names
// the target function (tests/fuzz/targets.h) this program runs.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    KELVARIN_FUZZ_TARGET(data, size);
    return 0;
}
