/*
 * Replaces the global allocation operators to count calls; the default array forms come through
 * here too.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include "support/frames.h"

namespace {

std::atomic<size_t> gAllocations = 0;

}  // namespace

size_t brisolet::AllocationCount() {
    return gAllocations;
}

void* operator new(size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which would look like a failure.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
