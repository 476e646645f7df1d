/*
 * Checks that screen size and density decide the device type and the camera's field of view, that
 * dragging moves the camera smoothly, and that the ray turns by a fixed angle per frame. Screen,
 * density and pointer state are shared globals that the tests set before ticking the world. The
 * drag tests feed one pointer state per tick through Frame, so the order of those calls is the
 * gesture being tested.
 */
#include "effects/camera.h"

#include <gtest/gtest.h>

#include "effects/camera_controller.h"
#include "effects/camera_management.h"
#include "effects/pointer_input.h"
#include "effects/rotate_ray.h"
#include "effects/screen_dpi.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/world.h"
#include "platform/screen.h"

namespace {

TEST(CameraManagement, DeviceTypeAndFieldOfViewFromScreenSizeAndDensity) {
    struct Case {
        float width, height, dpi, diagonal;
        ENUM_Device_Type type;
        float fov;
    };
    // The diagonal is the pixel diagonal divided by the density: 780 x 1040 gives 1300 / 200 = 6.5
    // in. A tablet needs more than 6.5 in and a long side less than twice the short one, so both
    // limits are tested from either side.
    const Case cases[] = {
        {1920, 1200, 240, 9.43f, ENUM_Device_Type::Tablet, 55},
        {1080, 2400, 400, 6.58f, ENUM_Device_Type::Phone, 70},    // large, but twice as long as wide
        {1600, 1200, 320, 6.25f, ENUM_Device_Type::Phone, 70},    // wide, but small
        {780, 1040, 200, 6.5f, ENUM_Device_Type::Phone, 70},      // exactly 6.5 in is not larger than 6.5
        {790, 1040, 200, 6.53f, ENUM_Device_Type::Tablet, 55},    // just above
        {1040, 2080, 200, 11.63f, ENUM_Device_Type::Phone, 70},   // twice as long as wide is a phone
        {1040, 2079, 200, 11.62f, ENUM_Device_Type::Tablet, 55},  // just under twice: a tablet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        platform::Screen::Set(c.width, c.height);
        ScreenDpi::Set(c.dpi);
        EXPECT_NEAR(CameraManagement::DeviceDiagonalSizeInInches(), c.diagonal, 0.01f);
        EXPECT_EQ(CameraManagement::GetDeviceType(), c.type);

        engine::World world;
        engine::Node& node = world.Root().AddChild("Main Camera");
        auto& camera = node.AddComponent<Camera>();
        auto& management = node.AddComponent<CameraManagement>();
        // Capture starts before the tick, because the device type is logged during it.
        engine::LogCapture log;
        world.Tick(0.02);
        EXPECT_EQ(management._camera, &camera);
        EXPECT_EQ(camera.fieldOfView, c.fov);
        EXPECT_TRUE(log.Contains(c.type == ENUM_Device_Type::Tablet ? "Tablet" : "Phone"));
    }
    // The screen size outlives this test, so the last case's values are replaced.
    platform::Screen::Set(1080, 1920);
}

class CameraControllerTest : public ::testing::Test {
  protected:
    // Pointer state is global, and a press left held would leak into the next test.
    void TearDown() override { PointerInput::Current() = {}; }
    void Frame(bool pressed, bool held, float y, float dt = 0.02f) {
        PointerInput::Current() = {pressed, held, {0, y, 0}};
        world.Tick(dt);
    }
    engine::World world;
    // Members are built in this order: the node needs the world, and the controller needs the
    // node.
    engine::Node& camera = world.Root().AddChild("Main Camera");
    CameraController& controller = camera.AddComponent<CameraController>();
};

TEST_F(CameraControllerTest, HeldDragMovesTheCameraASmoothedFractionTowardTheTarget) {
    Frame(true, true, 100);  // press: no drag yet, target 0
    EXPECT_FLOAT_EQ(camera.transform.localPosition.y, 0);
    Frame(false, true, 140);  // 40 up: target -40, fraction 0.02 / 10
    EXPECT_FLOAT_EQ(camera.transform.localPosition.y, -0.08f);
    Frame(false, true, 140);  // the target counts the camera's own position
    // The target is minus the sum of the drag and the camera's y: -(40 - 0.08) = -39.92. One more
    // step of 0.002 brings y to about -0.1597.
    EXPECT_NEAR(camera.transform.localPosition.y, -0.08f + (-39.92f + 0.08f) * 0.002f, 1e-5f);
    EXPECT_EQ(camera.transform.localPosition.x, 0);
}

TEST_F(CameraControllerTest, StartPositionRefreshesAfterTheRefreshTime) {
    Frame(true, true, 100);
    int frames = 0;
    do {
        Frame(false, true, 200);
    } while (controller.refreshDelta != 0 && ++frames < 10);
    EXPECT_LE(frames, 5) << "refreshed once 0.1 s was held";
    EXPECT_FLOAT_EQ(controller.touchStartPos.y, 200);
    const float before = camera.transform.localPosition.y;
    EXPECT_LT(before, 0);
    // The start now equals the pointer's y, so the target is just the camera's y with its sign
    // flipped. As y is negative, the camera rises.
    Frame(false, true, 200);  // no drag left: drifts back toward -y
    EXPECT_GT(camera.transform.localPosition.y, before);
}

TEST_F(CameraControllerTest, ReleasedTouchLeavesTheCameraAlone) {
    camera.transform.localPosition.y = 5;
    Frame(false, false, 300);
    // The pointer jumps from 300 to 0 while not held, a change that would move the camera if it
    // counted as a drag.
    Frame(false, false, 0);
    EXPECT_EQ(camera.transform.localPosition.y, 5);
}

TEST(RotateRay, TurnsThreeDegreesClockwiseEachFrame) {
    engine::World world;
    engine::Node& ray = world.Root().AddChild("Ray");
    ray.AddComponent<RotateRay>();
    // Two very different frame lengths each add -3 degrees, so the turn depends on frames, not on
    // time.
    world.Tick(0.5);
    world.Tick(0.001);
    EXPECT_FLOAT_EQ(ray.transform.localEuler.z, -6);
}

}  // namespace
