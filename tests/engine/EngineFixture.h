// Shared test fixture: every test starts from an empty engine at time 0.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        Engine::Reset();
        Time::SetTimeScale(1.0f);
    }
    // A member, not a local: the reset in TearDown still runs the recorders' last hooks.
    std::vector<std::string> log;
};

// Writes every hook it receives, prefixed with its label, into a shared log.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>* log, std::string label) : mLog(log), mLabel(std::move(label)) {}
    void OnCreate() override { Add("create"); }
    void OnShown() override { Add("shown"); }
    void OnHidden() override { Add("hidden"); }
    void OnFirstFrame() override { Add("first"); }
    void OnFrame(float) override { Add("frame"); }
    void OnPress() override { Add("press"); }
    void OnRelease() override { Add("release"); }
    void OnDragOff() override { Add("dragoff"); }
    void OnContactBegin(SceneObject& other) override { Add("begin:" + other.Tag()); }
    void OnContactEnd(SceneObject& other) override { Add("end:" + other.Tag()); }
    void OnFocus(bool f) override { Add(f ? "focus" : "blur"); }
    void OnDestroy() override { Add("destroy"); }
    void OnMessage(Message m) override { Add("msg" + std::to_string(int(m))); }

    std::vector<std::string>* mLog;
    std::string mLabel;

private:
    void Add(const std::string& what) { mLog->push_back(mLabel.empty() ? what : mLabel + "." + what); }
};

// Only frame hooks, for tests that care about nothing else.
inline std::vector<std::string> Only(const std::vector<std::string>& log, const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& s : log)
        if (s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(s);
    return out;
}
