#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>

#include "engine/scene/SceneNode.h"
#include "tween/NodeTweens.h"
#include "tween/TweenFixture.h"

// Counts every allocation of this test program while counting is on: through
// the sanitizer's hook when there is one, else by replacing operator new.
namespace {
bool counting = false;
std::size_t allocations = 0;
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
namespace {
void CountAllocation(const volatile void*, std::size_t) {
    if (counting) ++allocations;
}
void IgnoreFree(const volatile void*) {}
[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks(&CountAllocation, &IgnoreFree);
}  // namespace
#else
void* operator new(std::size_t size) {
    if (counting) ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#endif

namespace Kestrel::Tween {
namespace {

class UpdateAllocationTest : public Testing::TweenFixture {};

TEST_F(UpdateAllocationTest, RunningTweensAllocateNothingPerFrame) {
    Engine::SceneNode& node = MakeNode();
    float v = 0;
    for (int i = 0; i < 20; ++i) {
        Tweens().To<float>([&] { return v; }, [&](const float& x) { v = x; }, 1, 5).OnUpdate([&] { v += 0; });
        PunchLocalScale(node, {1, 1, 1}, 5);
        ShakeLocalRotation(node, {5, 5, 5}, 5);
        LocalRotate(node, Engine::Vec3{0, 90, 0}, 5).SetLoops(-1, LoopMode::Incremental);
        TweenSequence sequence = Tweens().Sequence();
        sequence.Append(LocalMoveX(node, 3, 1)).Join(LocalMoveZ(node, 2, 1)).AppendCallback([] {}).SetLoops(-1);
    }
    Frames(2);  // the first frame begins every tween and moves nested ones out
    allocations = 0;
    counting = true;
    // The counter sees this program's allocations. A call of the allocation
    // function itself, unlike a new-expression, may not be optimised away.
    void* volatile probe = ::operator new(sizeof(int));
    ::operator delete(probe);
    counting = false;
    ASSERT_EQ(allocations, 1u);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 120; ++i) Tweens().Update();
    counting = false;
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(Tweens().LiveCount(), 100u);
}

}  // namespace
}  // namespace Kestrel::Tween
