#include "engine/core/BlockPool.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// Blocks in the free lists and chunk room not yet handed out are poisoned,
// so the sanitizer build still catches a use of a record after its turn.
#define KESTREL_POISON(block, bytes) ASAN_POISON_MEMORY_REGION(block, bytes)
#define KESTREL_UNPOISON(block, bytes) ASAN_UNPOISON_MEMORY_REGION(block, bytes)
#else
#define KESTREL_POISON(block, bytes) static_cast<void>(0)
#define KESTREL_UNPOISON(block, bytes) static_cast<void>(0)
#endif

namespace Kestrel::Engine {

namespace {

bool IsOverAligned(std::size_t alignment) { return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__; }

}  // namespace

BlockPool::~BlockPool() {
    for (const auto& chunk : _chunks) KESTREL_UNPOISON(chunk->bytes, kChunkBytes);
}

void* BlockPool::Allocate(std::size_t bytes, std::size_t alignment) {
    if (!IsPooled(bytes, alignment))
        return IsOverAligned(alignment) ? ::operator new(bytes, std::align_val_t(alignment)) : ::operator new(bytes);
    const std::size_t index = SizeIndex(bytes);
    const std::size_t size = (index + 1) * kGranule;
    if (FreeBlock* block = _free[index]) {
        KESTREL_UNPOISON(block, size);
        _free[index] = block->next;
        return block;
    }
    if (static_cast<std::size_t>(_end - _unused) < size) {
        // The rest of the full chunk is too small for this size; it stays unused.
        _chunks.push_back(std::unique_ptr<Chunk>(new Chunk));
        _unused = _chunks.back()->bytes;
        _end = _unused + kChunkBytes;
        KESTREL_POISON(_unused, kChunkBytes);
    }
    void* block = _unused;
    _unused += size;
    KESTREL_UNPOISON(block, size);
    return block;
}

void BlockPool::Deallocate(void* block, std::size_t bytes, std::size_t alignment) noexcept {
    if (!block) return;
    if (!IsPooled(bytes, alignment)) {
        if (IsOverAligned(alignment))
            ::operator delete(block, std::align_val_t(alignment));
        else
            ::operator delete(block);
        return;
    }
    const std::size_t index = SizeIndex(bytes);
    _free[index] = ::new (block) FreeBlock{_free[index]};
    KESTREL_POISON(block, (index + 1) * kGranule);
}

}  // namespace Kestrel::Engine
