#pragma once
// Counts every heap allocation of the test program: operator new and the C
// allocator alike. Linked only into the stress test program, which replaces
// the allocator functions with counting ones (or, under AddressSanitizer,
// installs the sanitizer's allocation hooks).
#include <cstdint>

struct AllocationCounts {
    uint64_t allocations = 0;  // every block handed out so far
    int64_t liveBlocks = 0;    // blocks handed out and not yet given back
};

AllocationCounts CurrentAllocationCounts();
