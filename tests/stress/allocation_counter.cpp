// The counting allocator. Under AddressSanitizer the sanitizer owns malloc,
// so its allocation hooks do the counting; otherwise malloc and friends are
// defined here, forwarding to glibc's own entry points, and operator new and
// delete go through them.
#include "tests/stress/allocation_counter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define KELVARIN_COUNT_WITH_SANITIZER_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested rather than joined to the test above, because a preprocessor without __has_feature could
// not parse the call.
#define KELVARIN_COUNT_WITH_SANITIZER_HOOKS 1
#endif
#endif

namespace {

// Atomic because several threads may allocate at once. The constant initial values are in place
// before dynamic initialisation, so counts made by early constructors are not reset later.
std::atomic<uint64_t> allocations{0};
// Signed, because a block taken before the sanitizer hooks were installed can be released after,
// which lowers the count without a matching rise.
std::atomic<int64_t> liveBlocks{0};

void CountAllocation(const volatile void* block) {
    if (block == nullptr) return;
    // Relaxed order is enough: each addition is still atomic, and no other data is published
    // through the counters.
    allocations.fetch_add(1, std::memory_order_relaxed);
    liveBlocks.fetch_add(1, std::memory_order_relaxed);
}

void CountRelease(const volatile void* block) {
    if (block == nullptr) return;
    liveBlocks.fetch_sub(1, std::memory_order_relaxed);
}

}  // namespace

// Two separate loads, so the pair is consistent only while no other thread allocates or frees.
AllocationCounts CurrentAllocationCounts() { return AllocationCounts{allocations.load(), liveBlocks.load()}; }

#ifdef KELVARIN_COUNT_WITH_SANITIZER_HOOKS

// Declared by the sanitizer runtime (GCC installs no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*, size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {

void MallocHook(const volatile void* block, size_t) { CountAllocation(block); }
void FreeHook(const volatile void* block) { CountRelease(block); }

// The initialiser does the installing, during static initialisation. Earlier blocks go uncounted,
// so rely on the difference between two readings, not on the totals.
[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook);

}  // namespace

#else

// glibc's own allocator, under the names glibc gives it.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
// The replacements below must call these, since calling malloc from malloc would recurse without
// end.
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
// NOLINTEND(bugprone-reserved-identifier)

void* malloc(size_t size) {
    void* block = __libc_malloc(size);
    CountAllocation(block);
    return block;
}

void* calloc(size_t count, size_t size) {
    void* block = __libc_calloc(count, size);
    CountAllocation(block);
    return block;
}

// A moved or resized block counts as a new allocation; realloc(p, 0) frees.
void* realloc(void* block, size_t size) {
    void* result = __libc_realloc(block, size);
    // With a null block this is a plain allocation, and counts nothing when it fails.
    if (block == nullptr) {
        CountAllocation(result);
    } else if (size == 0) {
        CountRelease(block);
    } else if (result != nullptr) {
        // One block takes the place of another: growing 16 bytes to 64 adds 1 allocation and 0
        // live blocks. A failed resize leaves the old block alive and changes neither count.
        allocations.fetch_add(1, std::memory_order_relaxed);
    }
    return result;
}

void* memalign(size_t alignment, size_t size) {
    void* block = __libc_memalign(alignment, size);
    CountAllocation(block);
    return block;
}

// Counted once, inside memalign.
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
    void* block = memalign(alignment, size);
    // Failure is told by the return value, and *out is left untouched.
    if (block == nullptr) return 12;  // ENOMEM
    *out = block;
    return 0;
}

void free(void* block) {
    CountRelease(block);
    __libc_free(block);
}
}  // extern "C"

// operator new and delete over the counted C allocator.
void* operator new(size_t size) {
    // Zero is raised to 1 because malloc(0) may return null, which would be taken for failure
    // here. The counting happens in malloc.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return std::malloc(size == 0 ? 1 : size); }
void* operator new(size_t size, std::align_val_t alignment) {
    void* block = memalign(static_cast<size_t>(alignment), size == 0 ? 1 : size);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}
void* operator new[](size_t size, std::align_val_t alignment) { return operator new(size, alignment); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
// In glibc, blocks from memalign go back through the same free, so the alignment and size can be
// ignored.
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, size_t, std::align_val_t) noexcept { std::free(block); }

#endif
