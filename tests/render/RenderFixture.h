// Shared fixtures: an empty engine with a canvas root, and (for drawing tests) a headless frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIInput.h"

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        UIInput::Reset();
        Time::SetTimeScale(1.0f);
        mCanvas = SceneObject::Create("Canvas");
        mCanvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        UIInput::Reset();
        Engine::Reset();
    }
    // A whole tap at one canvas point.
    static void Tap(Vec2 p) {
        UIInput::PointerDownCanvas(p);
        UIInput::PointerUpCanvas(p);
    }
    template <class T>
    T* Add(const char* name, Vec2 at, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent ? parent : mCanvas);
        o->SetLocalPosition(at);
        T* t = o->template AddComponent<T>();
        t->mSize = size;
        return t;
    }
    SceneObject* mCanvas = nullptr;
};

// A headless 1920x1080 frame for tests that look at pixels.
class FrameTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        mDevice = std::make_unique<RenderDevice>();
        ASSERT_TRUE(mDevice->Open(true, "test")) << mDevice->Error();
    }
    void TearDown() override {
        UITest::TearDown();  // components go first: they may hold textures of the device
        mDevice.reset();
    }
    std::unique_ptr<RenderDevice> mDevice;
};
