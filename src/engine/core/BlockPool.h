#pragma once

// BlockPool: small blocks handed out and taken back for reuse, for objects made and dropped by the thousand.

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Kestrel::Engine {

// Hands out small blocks and takes them back for reuse; its memory goes back
// to the heap only when the pool is destroyed. It is for objects that are
// made and dropped by the thousand, again and again (a turn's motion records
// and table entries): after the first round the pool serves them without the
// heap, and blocks of one size sit side by side in a few large chunks.
//
// - Allocate: O(1). A block of at most kLargestBlock bytes comes from the
//   free list of its size (sizes are rounded up to kGranule) or else from the
//   newest chunk; a larger block, or one aligned beyond kGranule, comes from
//   the heap.
// - Deallocate: O(1); the block joins the free list of its size.
// - Every block goes back with the size and alignment it was asked for, and
//   before the pool is destroyed. Not for use from several threads at once.
class BlockPool {
public:
    static constexpr std::size_t kGranule = alignof(std::max_align_t);
    static constexpr std::size_t kLargestBlock = 512;
    static constexpr std::size_t kChunkBytes = 64 * 1024;

    BlockPool() = default;
    ~BlockPool();
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t bytes, std::size_t alignment);
    void Deallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept;

    // Makes and destroys one object in a block of the pool.
    template <class T, class... Args>
    T* New(Args&&... args) {
        void* block = Allocate(sizeof(T), alignof(T));
        try {
            return ::new (block) T(std::forward<Args>(args)...);
        } catch (...) {
            Deallocate(block, sizeof(T), alignof(T));
            throw;
        }
    }
    template <class T>
    void Delete(T* object) noexcept {
        if (!object) return;
        object->~T();
        Deallocate(object, sizeof(T), alignof(T));
    }

    // The memory held in chunks, in bytes.
    std::size_t ReservedBytes() const { return _chunks.size() * kChunkBytes; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct alignas(kGranule) Chunk {
        std::byte bytes[kChunkBytes];
    };
    static constexpr std::size_t kSizeCount = kLargestBlock / kGranule;

    static bool IsPooled(std::size_t bytes, std::size_t alignment) {
        return bytes <= kLargestBlock && alignment <= kGranule;
    }
    // 1 to kGranule bytes: 0; kGranule + 1 to 2 kGranule: 1; ...
    static std::size_t SizeIndex(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGranule; }

    std::array<FreeBlock*, kSizeCount> _free{};
    std::vector<std::unique_ptr<Chunk>> _chunks;
    // The room of the newest chunk not yet handed out.
    std::byte* _unused = nullptr;
    std::byte* _end = nullptr;
};

}  // namespace Kestrel::Engine
