#include "core/device/LockFilterManager.h"
#include "core/inject/VoskInjector.h"
#include "engine/gfx/Camera.h"
#include "engine/math/Curve.h"
#include "engine/scene/Node.h"
#include "mainmenu/MenuTest.h"
#include "mainmenu/start/CameraMainMenuMovement.h"
#include "render/scene/CameraManager.h"
#include "render/scene/FromToPosition.h"
#include "support/EngineTest.h"

namespace {

constexpr Vec3 kStreetStandpoint{0.0f, 3.4f, 5.3f};
constexpr Vec3 kTableStandpoint{0.0f, 0.0f, 5.3f};

CameraMainMenuMovement& Move() {
    return *MainMenuManager::Instance()->cameraMovement;
}

const Node& Pivot() {
    return *Move().mainCameraPivot;
}

const Camera& MainCamera() {
    return *MainMenuManager::Instance()->cameraManager->mainCamera;
}

// How far from the street's standpoint to the table's the camera has come.
float Way() {
    return (Pivot().Position().y - kStreetStandpoint.y) / (kTableStandpoint.y - kStreetStandpoint.y);
}

// Where the camera's line of sight meets the plane of what it looks at, off that thing's centre.
Vec3 Sway(const Node& target) {
    const Vec3 eye = Pivot().Position();
    const Vec3 sight = Pivot().Forward();
    return eye + sight * ((target.Position().z - eye.z) / sight.z) - target.Position();
}

struct CameraMoveTest : MenuTest {
    CameraMoveTest() {
        driver.WaitUntil("the buttons", [this] { return Offers("start"); });
    }
};

// The camera slides down from the street to the table in a second, 60 % of the way at 0.45 s, and stands there.
// Sent back on the way, it turns where it is, without a jump.
TEST_F(CameraMoveTest, ItGlidesToTheBookInASecondAndComesBackFromWhereItIs) {
    EXPECT_NEAR(glm::distance(Pivot().Position(), kStreetStandpoint), 0.0f, 1e-5f);

    Move().GotoCharacterSelect();
    driver.Step(27);
    EXPECT_NEAR(Way(), 0.6f, 1e-3f);
    driver.Step(32);
    EXPECT_LT(Way(), 1.0f);
    driver.Step(1);
    EXPECT_NEAR(glm::distance(Pivot().Position(), kTableStandpoint), 0.0f, 1e-5f);
    driver.Step(30);
    EXPECT_NEAR(glm::distance(Pivot().Position(), kTableStandpoint), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(Sway(*Move().lookAtFromTo.to)), 0.0f, 0.02f);
    EXPECT_GT(glm::dot(Pivot().Up(), kUp), 0.999f);

    Move().GotoStartScreen();
    driver.Step(18);
    const float turned = Way();
    EXPECT_NEAR(turned, Curve::Load("curves/menu#cameraMove").Evaluate(0.7f), 1e-3f);
    Move().GotoCharacterSelect();
    driver.Step(1);
    EXPECT_GT(Way(), turned);
    EXPECT_LT(Way() - turned, 0.03f) << "no jump";
    Move().GotoStartScreen();
    driver.Step(42);
    EXPECT_GT(Way(), 0.0f);
    driver.Step(1);
    EXPECT_NEAR(glm::distance(Pivot().Position(), kStreetStandpoint), 0.0f, 1e-5f);
}

// The point looked at sways 0.014 sideways and 0.008 up and down, and comes round again every 1 / 0.12 s.
TEST_F(CameraMoveTest, WhereItLooksSwaysALittleOnceInEightSeconds) {
    const Node& street = *Move().lookAtFromTo.from;
    constexpr int kCycle = 500;  // frames in 1 / 0.12 s
    std::vector<Vec3> sways;
    for (int frame = 0; frame <= kCycle; ++frame) {
        driver.Step();
        sways.push_back(Sway(street));
    }
    const auto [left, right] = std::ranges::minmax(sways, {}, [](const Vec3& sway) { return sway.x; });
    const auto [low, high] = std::ranges::minmax(sways, {}, [](const Vec3& sway) { return sway.y; });
    EXPECT_NEAR(left.x, -0.014f, 2e-4f);
    EXPECT_NEAR(right.x, 0.014f, 2e-4f);
    EXPECT_NEAR(low.y, -0.008f, 2e-4f);
    EXPECT_NEAR(high.y, 0.008f, 2e-4f);
    EXPECT_NEAR(glm::distance(sways.front(), sways.back()), 0.0f, 2e-5f);
    EXPECT_GT(glm::distance(sways.front(), sways[kCycle / 2]), 0.005f);
}

// A screen more than twice as tall as it is wide puts the camera 0.7 further back, a little to the side, and lets it
// see to 42 rather than 40.
TEST(CameraFitTest, AnExtraTallScreenSetsTheCameraBackAndLetsItSeeFurther) {
    struct Case {
        Int2 size;
        Vec3 local;
        float far;
    };
    for (const Case& test : {Case{{540, 960}, {}, 40.0f}, Case{{540, 1280}, {0.015f, 0.0f, -0.7f}, 42.0f}}) {
        ScratchFolder scratch;
        Driver driver{{.dataDir = scratch.Path(), .size = test.size, .draw = false}};
        driver.WaitUntil("the menu", [] { return MainMenuManager::Instance() != nullptr; });
        driver.Step();
        const Node& camera = MainCamera().GetNode();
        EXPECT_NEAR(glm::distance(camera.LocalPosition(), test.local), 0.0f, 1e-6f) << test.size.y;
        EXPECT_EQ(MainCamera().farPlane, test.far) << test.size.y;
        const Vec3 back = camera.Position() - Pivot().Position();
        EXPECT_NEAR(glm::dot(back, -Pivot().Forward()), -test.local.z, 1e-5f) << test.size.y;
    }
}

// Graphics whose depth buffer is coarse see to 20 on the way, and to 5.5 once the book is reached.
TEST(CameraFitTest, CoarseDepthGraphicsSeeLessFarAtTheBook) {
    ScratchFolder scratch;
    Driver driver{{.dataDir = scratch.Path(), .draw = false}};
    driver.WaitUntil("the device's filters", [] { return Vosk::Inject::VoskInjector::Resolve<LockFilterManager>(); });
    Vosk::Inject::VoskInjector::Resolve<LockFilterManager>()->hasTegraProblems = true;
    driver.WaitUntil("the buttons", [&] { return driver.State()["places"].Has("start"); });
    EXPECT_EQ(MainCamera().farPlane, 20.0f);

    Move().GotoCharacterSelect();
    driver.Step(59);
    EXPECT_EQ(MainCamera().farPlane, 20.0f);
    driver.Step(1);
    EXPECT_EQ(MainCamera().farPlane, 5.5f);
    Move().GotoStartScreen();
    driver.Step(1);
    EXPECT_EQ(MainCamera().farPlane, 20.0f);
}

struct FromToTest : EngineTest {};

// Without a curve of its own, a move stands at its end from the start, and so does the up direction. The menu's camera
// moves each bring their own.
TEST_F(FromToTest, AMoveWithoutACurveOfItsOwnStandsAtItsEnd) {
    Node& from = Node::Create("from");
    from.SetPosition({0.0f, 4.0f, 0.0f});
    Node& to = Node::Create("to");
    to.SetPosition({2.0f, 0.0f, 0.0f});
    to.SetRotation(AngleAxis(90.0f, kForward));
    const FromToPosition move{&from, &to};
    for (const float time : {0.0f, 0.25f, 0.5f, 1.0f}) {
        EXPECT_NEAR(glm::distance(move.GetPosition(time), to.Position()), 0.0f, 1e-5f) << time;
        EXPECT_NEAR(glm::distance(move.GetUpwards(time), to.Up()), 0.0f, 1e-5f) << time;
    }
}

}  // namespace
