/*
 * Keeps one free list of blocks per 64-byte size class, which Allocate pops and Release pushes,
 * and leaves larger sizes to the heap.
 */
#include "platform/tasks/FramePool.hpp"

#include <new>

namespace {
// Sizes 1 to 64 give class 0, 65 gives 1 and 2048 gives 31; 2049 gives 32, the first class not
// pooled.
std::size_t ClassOf(std::size_t size, std::size_t granule) { return (size + granule - 1) / granule - 1; }
}  // namespace

FramePool& FramePool::Instance() {
    static FramePool pool;
    return pool;
}

void* FramePool::Allocate(std::size_t size) {
    const std::size_t cls = ClassOf(size, kGranule);
    if (cls >= kClasses) return ::operator new(size);
    if (FreeBlock* block = free_[cls]) {
        free_[cls] = block->next;
        return block;
    }
    ++blocksAllocated_;
    return ::operator new((cls + 1) * kGranule);
}

// `size` must equal the one passed to Allocate, since it alone decides which list, or the heap,
// takes the block.
void FramePool::Release(void* block, std::size_t size) {
    const std::size_t cls = ClassOf(size, kGranule);
    if (cls >= kClasses) {
        ::operator delete(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_[cls];
    free_[cls] = freed;
}

FramePool::~FramePool() {
    for (FreeBlock*& head : free_) {
        while (head) {
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
}
