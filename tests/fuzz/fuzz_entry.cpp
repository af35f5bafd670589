// The libFuzzer entry point of one fuzz program; KELVARIN_FUZZ_TARGET names
// the target function (tests/fuzz/targets.h) this program runs. Whether the
// reader accepted the input is the corpus test's concern, not the fuzzer's.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(KELVARIN_FUZZ_TARGET(data, size));
    return 0;
}
