/*
 * Builds the small scene that the sound and touch tests run in, and gives them shorthands for
 * fingers and silent clips. The constructor builds it and runs three frames, so that the members
 * and tests of a derived fixture find the players already there.
 */
#pragma once

#include "core/sound/SimplyAudio.h"
#include "core/touch/SimplyTouch.h"
#include "core/update/RootBehaviour.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "scenes/common/Stage.h"
#include "support/EngineTest.h"

// A flat camera, a running touch router, a sound player and a bare root.
class StageTest : public EngineTest {
protected:
    struct BareRoot : RootBehaviour<BareRoot> {};

    StageTest() {
        Build([this] {
            stage = &Node::Create("stage");
            camera = &AddFlatCamera(*stage, "camera");
            AddTouchAndSound(*camera);
            root = &stage->Add<BareRoot>();
        });
        Step(3);
    }

    // Each is one event, at a point of the world, and then a frame.
    void Down(int finger, Vec2 at) {
        // Tests name points of the world, while the input takes screen points, so the camera
        // converts them.
        Input::Press(finger, camera->WorldToScreen({at, 0.0f}));
        Step();
    }
    void Move(int finger, Vec2 at) {
        Input::Move(finger, camera->WorldToScreen({at, 0.0f}));
        Step();
    }
    void Up(int finger) {
        Input::Lift(finger);
        Step();
    }

    static std::shared_ptr<SoundClip> Silence(float seconds) {
        // One channel at 8000 samples a second: half a second gives 4000 zero samples.
        return std::make_shared<SoundClip>(std::vector<int16_t>(size_t(seconds * 8000)), 1, 8000);
    }
    // Compares clips by address, so two silent clips of equal length are counted apart.
    static int CountPlaying(const std::shared_ptr<SoundClip>& clip) {
        return int(std::ranges::count_if(Node::AllInScene<SoundSource>(), [&](const SoundSource* source) {
            return source->clip == clip && source->IsPlaying();
        }));
    }

    Node* stage = nullptr;
    Camera* camera = nullptr;
    BareRoot* root = nullptr;
};
