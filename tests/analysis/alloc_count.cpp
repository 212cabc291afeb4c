// The program's operator new, counting the allocations made while
// gCountAllocations is set, so that a test can show the entries make none.
// Apart from the other tests so that no call site sees both halves inlined.
#include <atomic>
#include <cstdlib>
#include <new>

std::atomic<bool> gCountAllocations{false};
std::atomic<int> gAllocations{0};

void* operator new(std::size_t size) {
    if (gCountAllocations)
        ++gAllocations;
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
