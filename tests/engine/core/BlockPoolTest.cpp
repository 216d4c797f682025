/*
 * Checks a pool that cuts small blocks from larger chunks and reuses freed ones, and the allocator
 * that lets standard containers draw on it. Freed blocks are recognized by their address coming
 * back, and chunk use by the count of reserved bytes. Blocks that are too large or too strictly
 * aligned bypass the pool. Deallocation takes the same size and alignment as the allocation did.
 */
#include "engine/core/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/PoolAllocator.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace Kestrel::Engine {
namespace {

bool IsAligned(const void* block, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(block) % alignment == 0;
}

TEST(BlockPoolTest, AGivenBackBlockServesTheNextRequestOfItsSize) {
    BlockPool pool;
    void* first = pool.Allocate(40, 8);
    void* other = pool.Allocate(100, 8);
    pool.Deallocate(first, 40, 8);
    // 33 to 48 bytes share one size; 100 bytes do not.
    EXPECT_EQ(pool.Allocate(48, 8), first);
    // The first block is in use again, so this request of the same size class must get a different
    // one.
    EXPECT_NE(pool.Allocate(40, 8), first);
    pool.Deallocate(other, 100, 8);
    EXPECT_EQ(pool.Allocate(100, 8), other);
}

// The sanitizer build sees a pooled block as freed from the moment it is
// given back until it is handed out again, as it would a heap block.
TEST(BlockPoolTest, AGivenBackBlockIsOutOfBoundsForTheSanitizerUntilHandedOutAgain) {
#if defined(__SANITIZE_ADDRESS__)
    BlockPool pool;
    auto* block = static_cast<char*>(pool.Allocate(40, 8));
    EXPECT_FALSE(__asan_region_is_poisoned(block, 40));
    // A 40-byte request takes a 48-byte block, so this is the first byte behind it.
    EXPECT_TRUE(__asan_address_is_poisoned(block + 48)) << "room of the chunk not yet handed out";
    pool.Deallocate(block, 40, 8);
    EXPECT_TRUE(__asan_address_is_poisoned(block));
    EXPECT_TRUE(__asan_address_is_poisoned(block + 39));
    EXPECT_EQ(pool.Allocate(40, 8), block);
    // The whole 48 bytes are open now, not just the 40 asked for.
    EXPECT_FALSE(__asan_region_is_poisoned(block, 48));
    pool.Deallocate(block, 40, 8);
#else
    GTEST_SKIP() << "only the address sanitizer build marks freed memory";
#endif
}

TEST(BlockPoolTest, LiveBlocksNeverOverlapAndAreAligned) {
    // Sizes from 1 byte to the largest pooled block, more than one chunk's worth.
    BlockPool pool;
    struct Live {
        unsigned char* bytes;
        std::size_t size;
    };
    std::vector<Live> live;
    std::size_t total = 0;
    for (std::size_t i = 0; total < 3 * BlockPool::kChunkBytes; ++i) {
        // The remainder keeps sizes between 1 and kLargestBlock while mixing small and large: the
        // first is 1 byte.
        const std::size_t size = 1 + (i * 37) % BlockPool::kLargestBlock;
        auto* bytes = static_cast<unsigned char*>(pool.Allocate(size, alignof(std::max_align_t)));
        ASSERT_TRUE(IsAligned(bytes, alignof(std::max_align_t))) << "block " << i;
        // Fills the block with a value derived from its index. The remainder by 251 fits in a byte
        // and differs between neighbours, so an overlap with the next block shows as a wrong
        // value.
        std::memset(bytes, static_cast<int>(i % 251), size);
        live.push_back({bytes, size});
        total += size;
    }
    EXPECT_GE(pool.ReservedBytes(), 3 * BlockPool::kChunkBytes);
    // Checked only after every block has been written, so damage done by a later block to an
    // earlier one is found.
    for (std::size_t i = 0; i < live.size(); ++i)
        for (std::size_t b = 0; b < live[i].size; ++b)
            ASSERT_EQ(live[i].bytes[b], i % 251) << "block " << i << " was overwritten";
    for (const Live& block : live) pool.Deallocate(block.bytes, block.size, alignof(std::max_align_t));
}

TEST(BlockPoolTest, LargeAndOverAlignedBlocksComeFromTheHeap) {
    BlockPool pool;
    // One byte above the limit. The next request is kept out of the pool by its alignment instead;
    // zero reserved bytes show that neither caused a chunk to be taken.
    void* large = pool.Allocate(BlockPool::kLargestBlock + 1, 8);
    void* aligned = pool.Allocate(64, 64);
    EXPECT_TRUE(IsAligned(aligned, 64));
    EXPECT_EQ(pool.ReservedBytes(), 0u);
    // Given back to the heap, not to a free list (the sanitizers check the pairing).
    pool.Deallocate(large, BlockPool::kLargestBlock + 1, 8);
    pool.Deallocate(aligned, 64, 64);
    EXPECT_EQ(pool.ReservedBytes(), 0u);
}

TEST(BlockPoolTest, NewAndDeleteMakeAndDestroyOneObject) {
    BlockPool pool;
    // Long enough that the string normally keeps its characters in separate memory, which is
    // released only if Delete runs the destructor.
    std::string* text = pool.New<std::string>(100, 'x');
    EXPECT_EQ(*text, std::string(100, 'x'));
    // Kept as a number because the pointer itself must not be used once the object is deleted.
    const auto address = reinterpret_cast<std::uintptr_t>(text);
    pool.Delete(text);  // the sanitizers see the string's own memory go
    // Deleting null does nothing. The type is spelled out because it cannot be deduced from
    // nullptr.
    pool.Delete<std::string>(nullptr);
    std::string* again = pool.New<std::string>("again");
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again), address);
    pool.Delete(again);
}

using PooledMap = std::unordered_map<int, std::string, std::hash<int>, std::equal_to<int>,
                                     PoolAllocator<std::pair<const int, std::string>>>;

TEST(PoolAllocatorTest, AMapKeepsItsEntriesInThePoolAndReusesThemAfterClear) {
    BlockPool pool;
    // The pool is declared before the map, so it is destroyed after it and the map can still give
    // its blocks back.
    PooledMap map{PooledMap::allocator_type(&pool)};
    for (int i = 0; i < 1000; ++i) map.emplace(i, std::to_string(i));
    const std::size_t reserved = pool.ReservedBytes();
    EXPECT_GT(reserved, 0u);
    // Each round frees all entries and asks for the same sizes again. An unchanged reserved total
    // shows that the freed blocks served them and no new chunk was needed.
    for (int round = 0; round < 3; ++round) {
        map.clear();
        for (int i = 0; i < 1000; ++i) map.emplace(i, std::to_string(i));
    }
    EXPECT_EQ(pool.ReservedBytes(), reserved);
    EXPECT_EQ(map.at(999), "999");
}

TEST(PoolAllocatorTest, WithoutAPoolItUsesTheHeapAndEqualsOnlyTheSamePool) {
    BlockPool pool;
    BlockPool otherPool;
    PooledMap onTheHeap;
    for (int i = 0; i < 100; ++i) onTheHeap.emplace(i, "x");
    EXPECT_EQ(onTheHeap.size(), 100u);
    // Allocators compare equal across element types, as containers need when they convert one to
    // allocate their own nodes. Only the pool decides, and having none counts as a pool of its
    // own.
    EXPECT_EQ(PoolAllocator<int>(), PoolAllocator<double>());
    EXPECT_EQ(PoolAllocator<int>(&pool), PoolAllocator<double>(&pool));
    EXPECT_NE(PoolAllocator<int>(&pool), PoolAllocator<int>(&otherPool));
    EXPECT_NE(PoolAllocator<int>(&pool), PoolAllocator<int>());
}

}  // namespace
}  // namespace Kestrel::Engine
