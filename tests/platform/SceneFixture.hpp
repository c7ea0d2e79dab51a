#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/Scene.hpp"

// A fresh scene for every test, ticked at a fixed delta.
class SceneFixture : public ::testing::Test {
protected:
    static constexpr float kDelta = 0.1f;

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.Tick(kDelta);
    }

    std::vector<std::string> journal;  // declared first: hooks still write to it while the scene goes
    Scene scene;
};

// Writes every hook it receives into a shared journal as "<name>.<hook>".
class HookRecorder : public Component {
public:
    HookRecorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnActivate() override { Note("activate"); }
    void OnDeactivate() override { Note("deactivate"); }
    void FrameStep() override { Note("step"); }
    void LateFrameStep() override { Note("late"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }

    std::vector<std::string>& journal_;
    std::string name_;
};
