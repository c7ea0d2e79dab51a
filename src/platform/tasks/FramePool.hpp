#pragma once

#include <array>
#include <cstddef>

// Recycles the memory of coroutine frames: a finished task's frame goes to a free list of its
// size class and the next task of that size takes it, so starting tasks in play does not touch
// the heap once the game is warm. Single-threaded, like everything in the game.
class FramePool {
public:
    static FramePool& Instance();

    void* Allocate(std::size_t size);
    void Release(void* block, std::size_t size);

    // Blocks taken from the heap so far (frames larger than the biggest class excluded).
    std::size_t BlocksAllocated() const { return blocksAllocated_; }

    ~FramePool();

private:
    FramePool() = default;

    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are pooled

    struct FreeBlock {
        FreeBlock* next;
    };

    std::array<FreeBlock*, kClasses> free_{};
    std::size_t blocksAllocated_ = 0;
};
