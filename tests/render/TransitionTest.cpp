/*
 * Runs the screen covers, the camera fade, the message pop-up and the sliding fader frame by
 * frame, and checks pixels, callbacks and tasks at chosen moments. Two fixtures build the scene
 * objects and run one frame before a test begins. The tests then start a fade, let part of its
 * time pass, look, and let the rest pass, so their numbers depend on the default speeds unless a
 * test sets its own.
 */
#include "ToolkitTest.h"
#include "engine/app/Screen.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Selection.h"
#include "render/popup/MessagePopUp.h"
#include "render/transitions/FadeQuad.h"
#include "render/transitions/FullscreenOverlay.h"
#include "render/transitions/OverlayTransition.h"
#include "render/transitions/SimpleFader.h"
#include "render/transitions/StencilOverlay.h"
#include "scenes/ui/Overlay.h"
#include "scenes/ui/PopUp.h"

namespace {

// The camera is a member with an initializer, so it exists before the constructor body places it.
// The overlay and the wipe are set inside Build and share that camera, and the frame that follows
// lets a test begin with the screen covered.
class Overlay : public ToolkitTest {
protected:
    Overlay() {
        camera.GetNode().SetPosition({0, 0, 3});
        camera.GetNode().LookAt({});
        Build([&] {
            overlay = &AddOverlay(camera);
            wipe = &AddShapedWipe(*overlay, camera, camera);
        });
        Step();
    }

    Camera& camera = Node::Create("camera").Add<Camera>();
    OverlayTransition* overlay;
    StencilOverlay* wipe;
};

TEST_F(Overlay, StartsCoveredAndCallsBackOnceWhenClear) {
    EXPECT_EQ(PixelAt({1, 1}).r, 255);
    int calls = 0;
    // The call would add 100 if the cover were still up, so a total of 1 proves both a single call
    // and that it came after clearing.
    overlay->FadeOut([&] { calls += overlay->IsFadedIn() ? 100 : 1; });
    // Fifteen frames are half of the default fade, so red has gone from 255 to about 128.
    Step(15);
    EXPECT_NEAR(PixelAt({1, 1}).r, 128, 3);
    Play(1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(PixelAt({1, 1}).r, 0);
}

TEST_F(Overlay, AFadeInCallsBackOnceAtFullCoverAndThenForgetsTheCallback) {
    // The overlay starts covered, so it must be cleared first for the fade-in to have any way to
    // go.
    overlay->RemoveImmediately();
    int calls = 0;
    // Starting at -1 tells a callback that never ran from one that ran at progress 0.
    float calledAt = -1.0f;
    overlay->FadeIn([&] { ++calls, calledAt = overlay->progress(); });
    Play(0.45f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(overlay->IsFading());
    Play(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledAt, 1.0f);
    overlay->RemoveImmediately();
    EXPECT_EQ(calls, 1) << "a callback runs once";

    // A fade begun by the callback is cleared with it, so its own callback never runs.
    int chained = 0;
    overlay->FadeIn([&] { overlay->FadeOut([&] { ++chained; }); });
    Play(1.5f);
    EXPECT_FALSE(overlay->IsFadedIn()) << "the chained fade ran to its end";
    EXPECT_EQ(chained, 0);
}

// The shape shrinks from twelve times its size along its curve, flat, and ends turned as the polaroid is.
TEST_F(Overlay, TheShapedWipeShrinksFromTwelveFoldAndEndsTurnedAsThePolaroid) {
    Node& polaroid = scene.AddChild("polaroid", {0.2f, 0.3f, 0});
    polaroid.SetRotation(AngleAxis(30.0f, kForward));
    wipe->selectedPolaroid = [&] { return &polaroid; };
    overlay->fadeInSpeed = 1.0f;
    // The fade supplies the progress and the wipe turns it into the scale of its shape. The
    // polaroid and the speed are set before either starts.
    overlay->FadeIn({}, true);
    wipe->Transition();
    const Node& shape = *wipe->objects.at(0);
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        const Vec3 scale = shape.LocalScale();
        // The expected scale comes from the wipe's own curve, so the test holds for any curve set
        // there. Where the curve gives 0.25, the scale is 12 * 0.75 = 9.
        EXPECT_NEAR(scale.x, 12.0f * (1.0f - wipe->scaleCurve.Evaluate(overlay->progress())), 1e-4f) << frame;
        EXPECT_EQ(scale.y, scale.x);
        EXPECT_EQ(scale.z, 0.0f);
    }
    EXPECT_EQ(overlay->progress(), 1.0f);
    // The inverse of one rotation times the other is the turn that remains between them, and its
    // angle is 0 when they agree.
    EXPECT_LT(glm::degrees(glm::angle(glm::inverse(polaroid.Rotation()) * shape.Rotation())), 0.1f);
}

TEST_F(Overlay, TheShapedWipeClosesOnThePolaroid) {
    Node& polaroid = scene.AddChild("polaroid", {0.2f, 0.3f, 0});
    const Vec2 target = camera.WorldToScreen(polaroid.Position());
    const Vec2 farCorner(Screen::Width() - 1, 0);
    wipe->selectedPolaroid = [&] { return &polaroid; };
    overlay->fadeInSpeed = 1.0f;
    overlay->FadeIn({}, true);
    wipe->Transition();
    // Red is 0 where the picture shows through and 255 where it is covered. After two frames the
    // opening still reaches the corner, by about 0.6 s it has shrunk to the surroundings of the
    // polaroid, and by 1.2 s it is shut there too.
    Step(2);
    EXPECT_EQ(PixelAt(farCorner).r, 0);
    Play(0.6f);
    EXPECT_EQ(PixelAt(farCorner).r, 255);
    EXPECT_EQ(PixelAt(target).r, 0);
    Play(0.6f);
    EXPECT_EQ(PixelAt(target).r, 255);
}

TEST_F(Overlay, AnInterruptedCameraFadeFinishesOnce) {
    // The cover starts with red at 255 across the picture, which would hide what the quad does to
    // the same pixel.
    overlay->RemoveImmediately();
    auto& quad = camera.GetNode().Add<FadeQuad>();
    int finished = 0;
    quad.onFinishFading = [&] { ++finished; };
    quad.FadeInColor({1, 0, 0}, false);
    Play(0.45f);
    EXPECT_NEAR(PixelAt({1, 1}).r, 128, 20);
    quad.FadeOutColor({0, 0, 1}, true);
    Play(1.0f);
    // The fade-out was given blue, but the colour ends as the red of the fade that it interrupted,
    // with an alpha of 0. Two fades began and one finish is reported, so the one cut short stays
    // silent.
    EXPECT_EQ(quad.GetCurrentColor(), Color(1, 0, 0, 0));
    EXPECT_EQ(finished, 1);
}

class PopUp : public ToolkitTest {
protected:
    using Complete = MessagePopUp::CompleteType;
    using Type = MessagePopUp::MessageType;

    PopUp() {
        Build([&] { popUp = &AddMessagePopUp(scene); });
        Step();
    }

    MessagePopUp* popUp;
};

TEST_F(PopUp, TapsAndTheCloseButtonCountOnlyAfterTheLeastTime) {
    Task<> display = popUp->DisplayMessage("Hello", Complete::OnClickAndFadeOut, Type::Error, true, 2.0f);
    Play(1.0f);
    // At 1 s of the least 2 s this tap is dropped and not kept for later, since at 2.1 s the
    // display is still waiting.
    Tap({2, 2});
    Play(1.1f);
    EXPECT_FALSE(display.Done());
    EXPECT_EQ(popUp->messageText->color, popUp->background->color);
    Tap({2, 2});
    // The second tap counts, but the task ends with the fade-out and not with the tap itself.
    EXPECT_FALSE(display.Done());
    Play(0.5f);
    EXPECT_TRUE(display.Succeeded());

    display = popUp->DisplayMessage("Again", Complete::OnClickAndFadeOut, Type::Waiting, false, 2.0f);
    Play(0.5f);
    Tap(CenterOf(*popUp->closeButtonBackground));
    Play(1.6f);
    EXPECT_FALSE(display.Done()) << "it waits for the least time, as a tap does";
    Tap(CenterOf(*popUp->closeButtonBackground));
    Play(0.5f);
    EXPECT_TRUE(display.Succeeded());
    // Once gone, the pop-up must neither hold the selection nor catch touches at a point where a
    // tap reached it before.
    EXPECT_EQ(Ui::Selected(), nullptr);
    EXPECT_EQ(Ui::Canvas::Pick({2, 2}), nullptr);
}

// The last entry of a type gives its tint, which a hidden pop-up takes at once; a type without one keeps the plate's.
TEST_F(PopUp, TheLastTintOfATypeWinsAndOthersKeepThePlatesOwn) {
    const Color plate = popUp->background->color, red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    popUp->messageBackgroundColors = {{Type::Error, red}, {Type::Success, green}, {Type::Error, blue}};
    popUp->fader->Show(false, false);
    // Loading comes last because it has no entry: it must bring back the plate's colour and not
    // keep the green of the display before it. No frame runs between the displays, so the tint has
    // to be set within the call.
    for (const auto& [type, tint] : {std::pair{Type::Error, blue}, {Type::Success, green}, {Type::Loading, plate}}) {
        std::ignore = popUp->DisplayMessage("Tint", Complete::None, type);
        EXPECT_EQ(popUp->background->color, tint) << int(type);
    }
}

TEST_F(PopUp, NothingDuringTheFadeInLeavesADisplayWaiting) {
    // OnClick stands before a comma, so its case returns an empty task, which must count as done
    // in the check below.
    const std::function<Task<>()> interruptions[] = {
        [&] { return popUp->OnClick(true), Task<>(); }, [&] { return popUp->CloseMessage(); },
        [&] { return popUp->DisplayMessage("Next", Complete::None, Type::None); },
        [&] { return popUp->DisplayMessage("Next", Complete::FadeIn, Type::Success); }};
    for (const Complete type : {Complete::FadeIn, Complete::OnClick, Complete::OnClickAndFadeOut}) {
        for (const auto& interrupt : interruptions) {
            // Hiding the pop-up without a fade gives each of the 12 combinations a fresh fade-in,
            // and three frames later the interruption lands in the middle of it.
            popUp->fader->Show(false, false);
            const Task<> display = popUp->DisplayMessage("Hello", type, Type::Loading);
            Step(3);
            const Task<> interruption = interrupt();
            Play(0.5f);
            // The difference of the pointers is the index of the interruption, 0 to 3. A display
            // that was closed or replaced has to succeed, or code awaiting it would never go on.
            EXPECT_TRUE(display.Succeeded() && interruption.Done()) << int(type) << " " << &interrupt - interruptions;
        }
    }
}

using Fader = ToolkitTest;

TEST_F(Fader, SlidesItsBoxesAndEndsTheWaitWhenItArrives) {
    Ui::Box& box = Ui::AddBox(AddCanvas().GetNode(), "panel", {10, 0}, {20, 20});
    auto& fader = box.GetNode().Add<SliderFader>();
    fader.group = &box.GetNode().Add<Ui::Group>();
    fader.roots = {&box};
    fader.offset = {0, 40};
    fader.moveCurve = Curve::Linear(0, 0, 1, 1);
    Step();
    // Shown, the box stands at its own place plus the offset, 0 + 40. Hiding takes it back to its
    // own place.
    EXPECT_EQ(box.Position(), Vec2(10, 40));

    const Task<> hidden = fader.AsyncShow(false);
    // The curve is straight, so half the way, 40 to 20, shows that half the time has passed. The
    // wait must outlast this and end on arrival.
    Play(0.25f);
    EXPECT_FALSE(hidden.Done());
    EXPECT_NEAR(box.Position().y, 20.0f, 2.0f);
    Play(0.3f);
    EXPECT_TRUE(hidden.Done());
    EXPECT_EQ(fader.group->alpha, 0.0f);
    EXPECT_EQ(box.Position(), Vec2(10, 0));
}

TEST_F(Fader, TheFullscreenOverlayOfLeastDepthCoversTheOthers) {
    scene.Add<FullscreenOverlay>().SetColor({1.0f, 0.0f, 0.0f});
    auto& other = scene.Add<FullscreenOverlay>();
    other.SetColor({0.0f, 0.0f, 1.0f});
    // The first overlay keeps its default depth, which lies between the two tried here: at 1 the
    // other is behind it, at -1 in front.
    for (const auto& [depth, seen] : {std::pair(1, Color32(255, 0, 0)), {-1, Color32(0, 0, 255)}}) {
        other.SetGUIDepth(depth);
        Step();
        EXPECT_EQ(PixelAt({0, 0}), seen);
        // The first and the last pixel of the screen together show that the cover reaches opposite
        // corners.
        EXPECT_EQ(PixelAt(Screen::Size() - 1.0f), seen);
    }
}

}  // namespace
