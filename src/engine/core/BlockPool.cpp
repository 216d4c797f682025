#include "engine/core/BlockPool.h"

namespace Kestrel::Engine {

namespace {

bool IsOverAligned(std::size_t alignment) { return alignment > __STDCPP_DEFAULT_NEW_ALIGNMENT__; }

}  // namespace

BlockPool::~BlockPool() = default;

void* BlockPool::Allocate(std::size_t bytes, std::size_t alignment) {
    if (!IsPooled(bytes, alignment))
        return IsOverAligned(alignment) ? ::operator new(bytes, std::align_val_t(alignment)) : ::operator new(bytes);
    const std::size_t index = SizeIndex(bytes);
    if (FreeBlock* block = _free[index]) {
        _free[index] = block->next;
        return block;
    }
    const std::size_t size = (index + 1) * kGranule;
    if (static_cast<std::size_t>(_end - _unused) < size) {
        // The rest of the full chunk is too small for this size; it stays unused.
        _chunks.push_back(std::unique_ptr<Chunk>(new Chunk));
        _unused = _chunks.back()->bytes;
        _end = _unused + kChunkBytes;
    }
    void* block = _unused;
    _unused += size;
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
}

}  // namespace Kestrel::Engine
