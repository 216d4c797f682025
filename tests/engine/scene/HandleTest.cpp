/*
 * Checks that a handle knows whether its object still exists. Handles are made from live objects,
 * the objects are destroyed, and the handles are then queried, compared and cast. A handle to a
 * destroyed object yields null and equals null, but never a new object that reuses the memory.
 */
#include "engine/scene/Handle.h"

#include <gtest/gtest.h>

#include <new>
#include <unordered_set>

#include "engine/runtime/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

class Probe : public Component {};
class Other : public Component {};

struct Thing : Object {};

TEST(HandleTest, AHandleToNothingIsNotAlive) {
    Handle<SceneNode> none;
    EXPECT_FALSE(none.IsAlive());
    EXPECT_FALSE(none);
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_TRUE(none == nullptr);
}

TEST(HandleTest, ConvertsToABaseAndCastsBackByKind) {
    Testing::TestLoop test;
    SceneNode* node = test.Scene().CreateNode("Node");
    Handle<Probe> probe(node->AddComponent<Probe>());
    Handle<Component> base = probe;
    EXPECT_TRUE(base.IsAlive());
    EXPECT_TRUE(base == probe);
    EXPECT_EQ(HandleCast<Probe>(base).Get(), probe.Get());
    // A cast to a kind the object does not have gives an empty handle.
    EXPECT_EQ(HandleCast<Other>(base).Get(), nullptr);
    std::unordered_set<Handle<Component>> set{base, Handle<Component>(probe)};
    // One entry means that hashing and equality agree for handles that reached the base type
    // separately.
    EXPECT_EQ(set.size(), 1u);
}

TEST(HandleTest, TwoHandlesToOneDestroyedObjectStayEqual) {
    Testing::TestLoop test;
    SceneNode* node = test.Scene().CreateNode("Node");
    Handle<SceneNode> first(node);
    Handle<SceneNode> second(node);
    test.Loop().Destroy(node);
    test.Frames(1);
    EXPECT_FALSE(first.IsAlive());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first == nullptr);
}

TEST(HandleTest, AHandleToADestroyedObjectIsNotEqualToANewObjectAtTheSameAddress) {
    // The allocator may hand the memory of a destroyed object to the next one;
    // the handle must still tell them apart.
    alignas(Thing) unsigned char storage[sizeof(Thing)];
    // Constructing in a fixed buffer guarantees the reused address, which the heap would produce
    // only by chance.
    auto* old = new (storage) Thing();
    Handle<Thing> toOld(old);
    old->~Thing();
    auto* fresh = new (storage) Thing();
    Handle<Thing> toFresh(fresh);

    EXPECT_FALSE(toOld.IsAlive());
    EXPECT_EQ(toOld.Get(), nullptr);
    EXPECT_TRUE(toFresh.IsAlive());
    // Comparing addresses alone would call these two equal.
    EXPECT_FALSE(toOld == toFresh);
    fresh->~Thing();
}

}  // namespace
}  // namespace Kestrel::Engine
