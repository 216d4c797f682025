#pragma once

// PoolAllocator: a standard allocator that takes its memory from a BlockPool, or from the heap without one.

#include <cstddef>
#include <limits>
#include <memory>
#include <new>

#include "engine/core/BlockPool.h"

namespace Kestrel::Engine {

// Lets a standard container keep its elements (the nodes of a map or set) in
// a BlockPool. An allocator made without a pool uses the heap, as
// std::allocator does, so a container of this type can be made either way;
// two allocators are equal when they use the same pool (or both the heap).
template <class T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    explicit PoolAllocator(BlockPool* pool) noexcept : _pool(pool) {}
    template <class U>
    PoolAllocator(const PoolAllocator<U>& other) noexcept : _pool(other.Pool()) {}

    T* allocate(std::size_t count) {
        if (!_pool) return std::allocator<T>().allocate(count);
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(_pool->Allocate(count * sizeof(T), alignof(T)));
    }

    void deallocate(T* elements, std::size_t count) noexcept {
        if (!_pool) return std::allocator<T>().deallocate(elements, count);
        _pool->Deallocate(elements, count * sizeof(T), alignof(T));
    }

    BlockPool* Pool() const noexcept { return _pool; }

private:
    BlockPool* _pool = nullptr;
};

template <class T, class U>
bool operator==(const PoolAllocator<T>& a, const PoolAllocator<U>& b) noexcept {
    return a.Pool() == b.Pool();
}

template <class T, class U>
bool operator!=(const PoolAllocator<T>& a, const PoolAllocator<U>& b) noexcept {
    return !(a == b);
}

}  // namespace Kestrel::Engine
