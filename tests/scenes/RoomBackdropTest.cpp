// A room's backdrop pictures are megabytes each: they must go with the room, which is torn down between
// frames on a scene switch, and must never be freed through a device that has closed.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderable.h"
#include "scenes/art/RoomBackdrop.h"

namespace {
void DrawOnce(RenderDevice& device, RoomBackdrop& backdrop) {
    device.BeginFrame({0, 0, 0, 255});
    RenderContext ctx;
    ctx.mDevice = &device;
    backdrop.Draw(ctx);
    device.EndFrame();
}
}  // namespace

TEST(RoomBackdrop, ItsPictureGoesWithTheRoomAndOutlivesNoDevice) {
    Engine::Reset();
    RenderDevice device;
    ASSERT_TRUE(device.Open(true, "test")) << device.Error();
    const long long before = device.LiveTextures();

    // Destroyed outside any frame, as a scene switch destroys a level.
    for (int room = 0; room < 3; ++room) {
        SceneObject* o = SceneObject::Create("Room");
        auto* wall = o->AddComponent<RoomBackdrop>(RoomBackdrop::Part::Wall, "Burger");
        DrawOnce(device, *wall);
        DrawOnce(device, *wall);
        EXPECT_EQ(device.LiveTextures(), before + 1) << "one picture, kept from frame to frame";
        o->Destroy();
        Engine::Step(1.f / 60);
        EXPECT_EQ(device.LiveTextures(), before) << "room " << room;
    }

    // The device closes first (the end of a run, a test's device): the room must not free through it,
    // nor through the device opened again in the same place, and draws a new picture there.
    SceneObject* o = SceneObject::Create("Room");
    auto* counter = o->AddComponent<RoomBackdrop>(RoomBackdrop::Part::Counter, "Burger");
    DrawOnce(device, *counter);
    device.Close();
    ASSERT_TRUE(device.Open(true, "again")) << device.Error();
    const long long reopened = device.LiveTextures();
    DrawOnce(device, *counter);
    EXPECT_EQ(device.LiveTextures(), reopened + 1);
    o->Destroy();
    Engine::Step(1.f / 60);
    EXPECT_EQ(device.LiveTextures(), reopened);
    Engine::Reset();
}
