/*
 * Drives nodes, components, scenes and events through whole frames and compares what happened with
 * an expected order. Components write their callbacks into one string held by the fixture, and
 * reading it empties it, so each check sees what came after the previous one. Creation takes
 * effect at once, while starting, destroying and scene changes wait for the next step, which is
 * why a step stands between an action and its check.
 */
#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/Expect.h"

namespace {

// Writes its callbacks into a shared diary.
struct Probe : Component {
    explicit Probe(std::string& into) : diary(into) {}
    void Note(std::string_view what) { diary += fmt::format("{}.{} ", GetNode().name, what); }
    // The field is added to the entry to show whether it was filled before the component was
    // created.
    void OnCreate() override { Note("create" + field); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string& diary;
    std::string field;
};

struct Scripted : Component {
    void OnFrame() override { onFrame(); }
    void OnDestroy() override { onDestroy(); }
    [[nodiscard]] CallOrder Order() const override { return order; }

    Delegate<> onFrame;
    Delegate<> onDestroy;
    CallOrder order = CallOrder::Default;
};

struct FixedSteps : Component {
    void OnFixedStep() override { ++count; }
    int count = 0;
};

struct Scene : EngineTest {
    // Taking the app down runs callbacks that may still write to the diary. The base class would
    // do it after the diary is gone, so it is done here first.
    ~Scene() override { app.reset(); }
    std::string Diary() { return std::exchange(diary, {}); }
    std::string diary;
};

}  // namespace

TEST_F(Scene, ComponentsAreCreatedFilledAndStartChildrenFirst) {
    const Template<Node> recipe("a", [this](Node& node) -> Node& {
        // The field is set after Add returns and still shows in the create entry, because the
        // callbacks wait until the recipe has finished.
        node.Add<Probe>(diary).field = "Filled";
        node.AddChild("b").Add<Probe>(diary);
        Node& hidden = node.AddChild("c");
        hidden.Add<Probe>(diary);
        // A child switched off inside the recipe gets no callbacks, so "c" appears in no entry.
        hidden.SetActive(false);
        return node;
    });
    const Ref<Node> node = &recipe.Instantiate();
    EXPECT_EQ(Diary(), "a.createFilled a.enable b.create b.enable ");
    Step();
    // Parents are created before their children but started after them, so a start can rely on the
    // children being ready.
    EXPECT_EQ(Diary(), "b.start a.start ");

    node->Destroy();
    // The node lives on until the step, and references turn false after that; using one then
    // throws.
    EXPECT_TRUE(node);
    Step();
    EXPECT_EQ(Diary(), "a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(node);
    EXPECT_THROW(node->SetActive(true), std::logic_error);
}

TEST_F(Scene, StepsGoByCallOrderAndSurviveAnException) {
    // The Root script is made first and must still run second, so creation order cannot pass for
    // call order. The order is set after Add, so it has to be read later than that.
    for (const CallOrder order : {CallOrder::Root, CallOrder::Input}) {
        auto& script = Node::Create("thrower").Add<Scripted>();
        script.order = order;
        script.onFrame = [this, order] {
            diary += order == CallOrder::Input ? "input " : "root ";
            throw std::runtime_error("oops");
        };
    }
    Step();
    EXPECT_EQ(Diary(), "input root ");
    // Both scripts ran and both exceptions were logged, so the first one did not end the frame.
    EXPECT_EQ(log.Count("thrower: oops"), 2);
}

TEST_F(Scene, DestructionCopesWithCallbacksThatRearrangeTheTree) {
    Node& doomed = Node::Create("doomed");
    Node& safe = Node::Create("safe");
    const Ref<Node> fleeing = &doomed.AddChild("fleeing");
    Ref<Node> late;
    doomed.Add<Scripted>().onDestroy = [&] {
        // The child leaves the doomed tree while that tree is being destroyed. It must go all the
        // same, and so must the child it gains here.
        fleeing->SetParent(&safe);
        late = &fleeing->AddChild("late");
        late->Add<Probe>(diary);
    };
    doomed.Destroy();
    // Asking twice has the same effect as asking once.
    doomed.Destroy();
    Step();
    EXPECT_FALSE(fleeing || late);
    EXPECT_TRUE(safe.Children().empty());
    EXPECT_EQ(Diary(), "late.create late.enable late.disable late.destroy ");
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAndZeroScaleGivesNoNan) {
    Node& parent = Node::Create("parent");
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEuler({0, 0, 90});
    parent.SetLocalScale({2, 4, 1});
    Node& child = Node::Create("child");
    child.SetLocalPosition({5, 0, 0});
    child.SetParent(&parent);
    // The offset from the parent is (4, -2, -3); turned back by 90 degrees it is (-2, -4, -3), and
    // divided by the scale it gives the local position (-1, -1, -3). The right angle lets the
    // uneven scale be undone without shear.
    ExpectNear(child.Position(), {5, 0, 0});
    ExpectNear(child.Up(), kUp);
    ExpectNear(child.WorldScale(), Vec3(1.0f));

    parent.SetLocalScale({0, 1, 1});
    // The offset (-1, 5, 0) turns back to (5, 1, 0). Dividing 5 by the zero scale would give
    // infinity, so that axis yields 0.
    ExpectNear(parent.PointToLocal({0, 7, 3}), {0, 1, 0});
}

TEST_F(Scene, ABackgroundLoadWaitsAndReplacesAllButWhatIsKept) {
    Scenes::Register({0, "first", [this] {
                          Node::Create("old").Add<Probe>(diary);
                          Node::Create("kept").KeepAcrossScenes();
                      }});
    Scenes::Register({4, "second", [this] { Node::Create("new").Add<Probe>(diary); }});
    Scenes::Unloaded().Add([this](const SceneInfo& scene) { diary += scene.name + ".unloaded "; });
    Scenes::Load("first");
    Step();
    // Throws away the entries from building the first scene.
    Diary();

    const auto load = Scenes::LoadInBackground(4);
    load->allowActivation = false;
    Step(10);
    // A load that may not activate yet stops at 0.9, however many frames pass.
    EXPECT_EQ(load->progress, 0.9f);
    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->done);
    // The old scene is gone completely, and its unloading announced, before the new one creates
    // anything.
    EXPECT_EQ(Diary(), "old.disable old.destroy first.unloaded new.create new.enable ");
    EXPECT_TRUE(Node::FindInScene("kept"));
}

TEST_F(Scene, AScenesFixedStepLastsUntilTheNextSceneIsMade) {
    Scenes::Register({0, "slow", [] { Time::SetFixedStep(0.5f); }});
    Scenes::Register({1, "usual", [] {}});
    Node& counter = Node::Create("counter");
    // The counter has to outlive both scene changes, or the reference to its count would dangle.
    counter.KeepAcrossScenes();
    int& steps = counter.Add<FixedSteps>().count;

    Scenes::Load("slow");
    Step();
    steps = 0;
    Play(2.0f);
    // Two seconds at 0.5 each make four steps.
    EXPECT_EQ(steps, 4);
    // A step of zero or less, or one that is not a number, would never use up the elapsed time;
    // each is logged and leaves the old value in place.
    for (const float refused : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Time::SetFixedStep(refused);
        EXPECT_EQ(Time::FixedStep(), 0.5f) << refused;
    }
    EXPECT_EQ(log.Count("would never end"), 3);

    Scenes::Load("usual");
    Step();
    steps = 0;
    Play(1.0f);
    EXPECT_EQ(Time::FixedStep(), Time::kDefaultFixedStep);
    // One step of leeway allows for where the frames fall against the fixed steps.
    EXPECT_NEAR(steps, 50, 1);
}

// Lives outside the fixture so that lambdas without captures can change it.
int forgotten = 0;

TEST_F(Scene, WhatLastsForARunIsForgottenOnceAtItsEnd) {
    forgotten = 0;
    for (int i = 0; i < 2; ++i) {
        App::ForgetAtEnd([] { ++forgotten; });
        Step();
    }
    App::ForgetAtEnd([] { forgotten += 10; });
    EXPECT_EQ(forgotten, 0);
    app.reset();
    // The function registered twice from the loop runs once and adds 1, and the other adds 10.
    EXPECT_EQ(forgotten, 11);
}

TEST(Event, HandlersCompareByObjectAndMethodAndEndWithTheirOwner) {
    struct Counter : Tracked {
        void Up() { ++total; }
        void Down() { total -= 10; }
        int& total;
        explicit Counter(int& sum) : total(sum) {}
    };
    int total = 0;
    Event<> event;
    Counter staying(total);
    event.Add(&staying, &Counter::Up);
    event.Add(&staying, &Counter::Down);
    event.Remove(&staying, &Counter::Down);
    // The temporary owner dies at the end of this statement, so its handler must be gone when the
    // event fires. Had it stayed, the total would not be 1.
    event.Add(std::make_unique<Counter>(total).get(), &Counter::Down);
    event();
    EXPECT_EQ(total, 1);
}
