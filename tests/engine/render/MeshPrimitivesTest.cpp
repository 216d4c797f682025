// The primitive meshes models are built from, and renderers' own materials.

#include "engine/render/MeshPrimitives.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneNode.h"
#include "support/TestLoop.h"

namespace Kestrel::Engine {
namespace {

// Every triangle faces where its vertex normals point, and the mesh stays
// within the shape's box around its offset.
void ExpectWellFormed(const Mesh& mesh, Vec3 size, Vec3 offset, const std::string& name) {
    SCOPED_TRACE(name);
    // A failed ASSERT leaves only this helper, so the next shape is still checked. Requiring at
    // least one triangle keeps the loops below from passing on an empty mesh, and the submesh
    // count guards the index 0 access.
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    ASSERT_EQ(mesh.submeshes.size(), 1u);
    EXPECT_EQ(mesh.submeshes[0].indexCount, mesh.indices.size());
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
                   c = mesh.positions[mesh.indices[t + 2]];
        // The cross product follows the winding of a, b, c, so a positive dot product means
        // winding and normal agree. A triangle without area gives a zero vector and fails the
        // strict comparison too.
        const Vec3 facing = Vec3::Cross(b - a, c - a);
        for (int k = 0; k < 3; ++k)
            EXPECT_GT(Vec3::Dot(facing, mesh.normals[mesh.indices[t + k]]), 0) << "triangle " << t / 3;
    }
    for (const Vec3& p : mesh.positions) {
        const Vec3 d = p - offset;
        // Half the size on either side of the offset: a width of 0.5 allows 0.25, plus a little
        // for float rounding.
        EXPECT_LE(std::fabs(d.x), size.x / 2 + 1e-5f);
        EXPECT_LE(std::fabs(d.y), size.y / 2 + 1e-5f);
        EXPECT_LE(std::fabs(d.z), size.z / 2 + 1e-5f);
    }
}

TEST(MeshPrimitivesTest, EveryPrimitiveFacesOutwardsWithinItsSize) {
    const Vec3 size{0.5f, 0.3f, 0.9f}, offset{0.1f, 0.2f, -0.3f};
    ExpectWellFormed(MeshPrimitives::Box(size, offset), size, offset, "box");
    ExpectWellFormed(MeshPrimitives::BevelledBox(size, 0.05f, offset), size, offset, "bevelled box");
    ExpectWellFormed(MeshPrimitives::Cylinder(size, 12, offset), size, offset, "cylinder");
    ExpectWellFormed(MeshPrimitives::Wedge(size, offset), size, offset, "wedge");
    // The quad is flat, so a height of 0 is expected and its vertices must lie at the offset's y.
    ExpectWellFormed(MeshPrimitives::Quad(size, offset), {size.x, 0, size.z}, offset, "quad");
    EXPECT_EQ(MeshPrimitives::Box(size).TriangleCount(), 12u);
    // Two triangles for each of 6 faces and 12 edges and one for each of 8 corners, 44 in all.
    EXPECT_EQ(MeshPrimitives::BevelledBox(size, 0.05f).TriangleCount(), 12u + 24u + 8u);
}

TEST(MeshRendererTest, ShapesBecomeSubmeshesOfTheirMaterialSlots) {
    Testing::TestLoop test;
    auto* renderer = test.Scene().CreateNode("Car")->AddComponent<MeshRenderer>();
    MeshShape body, wheel;
    wheel.kind = MeshKind::Cylinder;
    wheel.material = 1;
    renderer->SetShapes({body, wheel});
    const Mesh& mesh = renderer->GetMesh();
    ASSERT_EQ(mesh.submeshes.size(), 2u);
    EXPECT_EQ(mesh.submeshes[1].material, 1);
    // The second range starts where the first one ends, so the submeshes share one index list
    // without overlap.
    EXPECT_EQ(mesh.submeshes[1].firstIndex, mesh.submeshes[0].indexCount);
}

TEST(MeshRendererTest, AskingForAMaterialCopiesItForThisRendererOnly) {
    Testing::TestLoop test;
    Material shared;
    auto* first = test.Scene().CreateNode("a")->AddComponent<MeshRenderer>();
    auto* second = test.Scene().CreateNode("b")->AddComponent<MeshRenderer>();
    first->SetSharedMaterials({&shared});
    second->SetSharedMaterials({&shared});
    first->GetMaterial(0)->color = Rgba::Red();
    EXPECT_EQ(first->DrawnMaterial(0)->color, Rgba::Red());
    // Comparing addresses shows that the second renderer still draws the shared material itself,
    // not an equal copy.
    EXPECT_EQ(second->DrawnMaterial(0), &shared);
    EXPECT_EQ(shared.color, Rgba::White());
    EXPECT_EQ(first->GetMaterial(0), first->GetMaterial(0)) << "one copy per slot";
    // Only slot 0 was filled, so a slot past the end gives null.
    EXPECT_EQ(first->GetMaterial(3), nullptr);
}

}  // namespace
}  // namespace Kestrel::Engine
