/*
 * Checks quaternion rotations against directions and angles that can be worked out by hand. The
 * first tests settle the conventions, namely which way a positive angle turns, the order of Euler
 * angles and the order of products, and the later ones build on them. Angles are in degrees.
 * Results are compared by what they do to a vector or with SameRotation, since q and -q are the
 * same rotation though their components differ; exact equality is kept for fixed answers such as
 * Identity for a zero quaternion.
 */
#include "engine/math/Quat.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/MathAssertions.h"

namespace Kestrel::Engine {
namespace {

using Testing::Near;
using Testing::SameRotation;

// A rotation, a vector to turn and where it should end; what is printed when the case fails.
struct TurnCase {
    const char* what;
    Quat rotation;
    Vec3 vector;
    Vec3 expected;
};

TEST(QuatTest, PositiveAnglesFollowTheWorldFrame) {
    const TurnCase cases[] = {
        {"a positive angle about up turns forward towards right", Quat::AngleAxis(90, Vec3::Up()), Vec3::Forward(),
         Vec3::Right()},
        {"and right towards back", Quat::AngleAxis(90, Vec3::Up()), Vec3::Right(), Vec3::Back()},
        {"a positive angle about right turns forward down", Quat::AngleAxis(90, Vec3::Right()), Vec3::Forward(),
         Vec3::Down()},
        {"a positive angle about forward turns up towards left", Quat::AngleAxis(90, Vec3::Forward()), Vec3::Up(),
         Vec3::Left()},
        {"Euler yaw is about up", Quat::Euler(0, 90, 0), Vec3::Forward(), Vec3::Right()},
        {"Euler pitch is about right", Quat::Euler(90, 0, 0), Vec3::Forward(), Vec3::Down()},
        {"Euler roll is about forward", Quat::Euler(0, 0, 90), Vec3::Up(), Vec3::Left()},
        {"the axis need not be unit length", Quat::AngleAxis(180, {0, 5, 0}), Vec3::Forward(), Vec3::Back()},
        {"a zero axis turns nothing", Quat::AngleAxis(90, Vec3::Zero()), {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(c.rotation * c.vector, c.expected)) << c.what;
}

TEST(QuatTest, EulerAnglesApplyRollThenPitchThenYaw) {
    const Vec3 angles[] = {{30, 45, 60}, {-20, 170, 5}, {80, -90, 33}, {10, 0, 0}, {0, 0, -45}};
    for (const Vec3& a : angles) {
        // In a product the right-hand factor acts first, so this reads from the right: roll about
        // forward, then pitch about right, then yaw about up.
        const Quat composed =
            Quat::AngleAxis(a.y, Vec3::Up()) * Quat::AngleAxis(a.x, Vec3::Right()) * Quat::AngleAxis(a.z, Vec3::Forward());
        EXPECT_TRUE(SameRotation(Quat::FromEuler(a), composed)) << a;
    }
}

struct EulerCase {
    Vec3 in;
    Vec3 out;  // wrapped into [0, 360)
};

TEST(QuatTest, ToEulerReadsBackTheAnglesWrappedToAFullTurn) {
    // Each angle is wrapped separately: -60 becomes 300 and 720.5 becomes 0.5. The pitches stay
    // within 90 degrees either way, because beyond that the same rotation can be read as a
    // different set of three angles.
    const EulerCase cases[] = {
        {{30, 45, 60}, {30, 45, 60}},     {{-10, 0, 0}, {350, 0, 0}},     {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 370}, {0, 0, 10}},        {{45, 180, 90}, {45, 180, 90}}, {{0, 0, 0}, {0, 0, 0}},
        {{-60, 720.5f, 1}, {300, 0.5f, 1}},
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(Quat::FromEuler(c.in).ToEuler(), c.out, 2e-3f)) << c.in;
}

TEST(QuatTest, ToEulerAtTheGimbalPolesStillDescribesTheSameRotation) {
    // With pitch at 90 or -90, yaw and roll turn about the same line and can't be told apart. For
    // {90, 30, 20} the roll of 20 counts against the yaw of 30, so {90, 10, 0} is the same
    // rotation. The angles therefore can't be compared with the input, only the rotation they
    // describe.
    for (const Vec3 a : {Vec3{90, 30, 20}, Vec3{-90, 10, 40}, Vec3{90, 0, 0}}) {
        const Vec3 euler = Quat::FromEuler(a).ToEuler();
        EXPECT_TRUE(SameRotation(Quat::FromEuler(euler), Quat::FromEuler(a), 1e-4f)) << a << " read as " << euler;
        // The agreed choice at the poles is a roll of exactly 0, with yaw taking up the whole
        // turn.
        EXPECT_EQ(euler.z, 0.0f) << a;
    }
}

TEST(QuatTest, ProductAppliesTheRightHandRotationFirst) {
    const Quat yaw = Quat::AngleAxis(90, Vec3::Up());
    const Quat pitch = Quat::AngleAxis(90, Vec3::Right());
    const Vec3 v{0.3f, -1.2f, 2};
    EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
    // Pitch first sends forward down, which yaw leaves down.
    EXPECT_TRUE(Near((yaw * pitch) * Vec3::Forward(), Vec3::Down()));
    // The other order gives another result: yaw first sends forward to right, which is the pitch
    // axis and so stays put.
    EXPECT_TRUE(Near((pitch * yaw) * Vec3::Forward(), Vec3::Right()));
    Quat q = yaw;
    q *= yaw;
    EXPECT_TRUE(SameRotation(q, Quat::AngleAxis(180, Vec3::Up())));
}

TEST(QuatTest, InverseUndoesTheRotation) {
    const Quat q = Quat::Euler(25, -70, 110);
    const Vec3 v{1, 2, 3};
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v));
    EXPECT_TRUE(SameRotation(q * q.Inverse(), Quat::Identity()));
    // Twice the length but the same rotation, so Inverse is also checked on a quaternion that
    // isn't normalized.
    const Quat scaled{q.x * 2, q.y * 2, q.z * 2, q.w * 2};
    EXPECT_TRUE(SameRotation(scaled * scaled.Inverse(), Quat::Identity()));
    // A zero quaternion has no inverse, as it would need a division by zero; Identity is returned
    // instead.
    EXPECT_EQ((Quat{0, 0, 0, 0}).Inverse(), Quat::Identity());
}

TEST(QuatTest, AngleAxisRoundTrips) {
    float degrees = 0;
    Vec3 axis;
    // The axis comes back with unit length: {0, 0, -2} is read as Back.
    Quat::AngleAxis(135, {0, 0, -2}).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 135, 1e-4f);
    EXPECT_TRUE(Near(axis, Vec3::Back()));
    // No turn has no axis of its own, so a fixed one, Right, is returned with an angle of exactly
    // 0.
    Quat::Identity().ToAngleAxis(degrees, axis);
    EXPECT_EQ(degrees, 0);
    EXPECT_EQ(axis, Vec3::Right());
}

TEST(QuatTest, AngleBetweenRotations) {
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(30, {1, 1, 0})), 30, 1e-4f);
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0, 10, 0), Quat::Euler(0, 350, 0)), 20, 1e-4f);
    // The angle is that of the shorter way round: 270 degrees one way is 90 the other.
    EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::AngleAxis(270, Vec3::Up())), 90, 1e-4f);
    const Quat q = Quat::Euler(10, 20, 30);
    // Flipping the sign of each component leaves the rotation unchanged, so the angle must be
    // exactly 0.
    EXPECT_EQ(Quat::Angle(q, Quat{-q.x, -q.y, -q.z, -q.w}), 0.0f);
    // Guards small angles. The cosine of half of 0.01 degrees differs from 1 by about 4e-9, less
    // than a float can show next to 1, so an arccosine of the float dot product alone would give 0
    // and miss the tolerance.
    EXPECT_NEAR(Quat::Angle(q, q * Quat::AngleAxis(0.01f, Vec3::Up())), 0.01f, 1e-4f);
}

TEST(QuatTest, SlerpFollowsTheShorterArcAtConstantSpeed) {
    const Quat from = Quat::Identity();
    const Quat to = Quat::AngleAxis(90, Vec3::Up());
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 0), from));
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 1), to));
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 0.5f), Quat::AngleAxis(45, Vec3::Up())));
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 0.25f), Quat::AngleAxis(22.5f, Vec3::Up())));
    // A factor beyond 1 is limited to 1 and ends at the target; SlerpUnclamped below carries on,
    // so 2 turns 90 degrees into 180.
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, to, 7), to));
    EXPECT_TRUE(SameRotation(Quat::SlerpUnclamped(from, to, 2), Quat::AngleAxis(180, Vec3::Up())));
    // -to is the same rotation; the path must not go the long way round.
    const Quat negated{-to.x, -to.y, -to.z, -to.w};
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, negated, 0.5f), Quat::AngleAxis(45, Vec3::Up())));
    // 350 degrees about up is 10 degrees the other way.
    EXPECT_TRUE(SameRotation(Quat::Slerp(from, Quat::AngleAxis(350, Vec3::Up()), 0.5f),
                             Quat::AngleAxis(-5, Vec3::Up())));
}

TEST(QuatTest, RotateTowardsStopsAtTheTarget) {
    const Quat to = Quat::AngleAxis(90, Vec3::Up());
    // The last argument is the largest step in degrees: 30 of the 90 are turned here, while 300
    // below is more than is left and ends on the target.
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(Quat::Identity(), to, 30), Quat::AngleAxis(30, Vec3::Up())));
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(Quat::Identity(), to, 300), to));
}

TEST(QuatTest, LookRotationPointsForwardAlongTheDirection) {
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::Right()) * Vec3::Forward(), Vec3::Right()));
    // Right is level, so facing it needs no tilt and up must stay up.
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::Right()) * Vec3::Up(), Vec3::Up()));
    const Vec3 diagonal = Vec3{1, 1, -1}.Normalized();
    EXPECT_TRUE(Near(Quat::LookRotation(diagonal) * Vec3::Forward(), diagonal));
    // Looking straight up leaves the usual up direction no help in fixing the roll, so only
    // forward is checked.
    EXPECT_TRUE(Near(Quat::LookRotation(Vec3::Up()) * Vec3::Forward(), Vec3::Up()));
    // A zero direction points nowhere, and Identity is the answer.
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat::Identity());
}

TEST(QuatTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    EXPECT_TRUE(Near(Quat::FromToRotation(Vec3::Forward(), Vec3::Right()) * Vec3::Forward(), Vec3::Right()));
    // Opposite directions, of different lengths. Many axes give a half turn between them and their
    // cross product is zero, so only the turned vector is checked, not the rotation.
    EXPECT_TRUE(Near(Quat::FromToRotation({0, 0, 3}, {0, 0, -1}) * Vec3::Forward(), Vec3::Back()));
    // A second opposite pair on another line: a fallback axis fixed at Right would pass the case
    // above but leave Right unturned here.
    EXPECT_TRUE(Near(Quat::FromToRotation(Vec3::Right(), Vec3::Left()) * Vec3::Right(), Vec3::Left()));
}

TEST(QuatTest, NormalisationOfAZeroQuaternionGivesIdentity) {
    EXPECT_EQ((Quat{0, 0, 0, 0}).Normalized(), Quat::Identity());
    // The length is 5, from 3 and 4, so the components have to be divided by it to reach 1.
    EXPECT_NEAR((Quat{0, 0, 3, 4}).Normalized().Length(), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace Kestrel::Engine
