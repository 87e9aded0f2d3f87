/*
 * Tests a registry that hands out one object per type, and the ways its bindings end. A binding
 * lives either until the scene changes or until it is undone, and a lazy handle remembers what it
 * found until that ends. The last test fills and offers fields through their Marks.
 */
#include "core/inject/FieldMarks.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using namespace Vosk::Inject;

namespace {

struct InjectorTest : EngineTest {
    // The bindings are static and would otherwise reach into the next test.
    ~InjectorTest() override { VoskInjector::UnbindAll(); }
};

TEST_F(InjectorTest, SceneBindingsAndLazyCachesEndWithTheScene) {
    VoskInjector::HookSceneUnload();
    Scenes::Register({0, "empty", [] {}});
    Scenes::Load(0);
    Step();

    LazyResolver<int>& number = VoskInjector::LazyResolve<int>();
    EXPECT_EQ(&number, &VoskInjector::LazyResolve<int>());
    // Finding nothing is not remembered: the same handle gives 1 once a binding exists.
    EXPECT_EQ(number.Value(), nullptr);

    VoskInjector::Bind<int>(std::make_shared<int>(1), BindContext::UnbindOnSceneChange);
    VoskInjector::Bind<float>(std::make_shared<float>(1.0f), BindContext::UnbindOnSceneChange);
    EXPECT_EQ(*number.Value(), 1);
    VoskInjector::Bind<int>(std::make_shared<int>(2), BindContext::DontUnbind);
    EXPECT_EQ(*VoskInjector::Resolve<int>(), 2);
    // The handle keeps its first find although a direct Resolve already gives 2. Loading the scene
    // again clears it, and the permanent binding shows through.
    EXPECT_EQ(*number.Value(), 1);

    Scenes::Load(0);
    Step();
    EXPECT_EQ(*number.Value(), 2);
    EXPECT_FALSE(VoskInjector::Contains<float>());

    VoskInjector::Unbind<int>();
    // A context of neither kind used above gives nothing to resolve, and the handle has also let
    // go of the 2 it held before Unbind.
    VoskInjector::Bind<int>(std::make_shared<int>(3), BindContext(7));
    EXPECT_EQ(number.Value(), nullptr);
}

// A lazy handle too: holding on to the destroyed one, it would give nothing until the scene ends.
TEST_F(InjectorTest, ADestroyedServiceGivesWayToTheNext) {
    Node& doomed = Node::Create("doomed");
    Node& spare = Node::Create("spare");
    VoskInjector::Bind<Node>(&doomed, BindContext::DontUnbind);
    VoskInjector::Bind<Node>(&spare, BindContext::UnbindOnSceneChange);
    LazyResolver<Node>& handle = VoskInjector::LazyResolve<Node>();
    // The permanent binding wins over the scene's, even though the scene's was bound later.
    EXPECT_EQ(handle.Value(), &doomed);
    doomed.Destroy();
    Step();
    EXPECT_EQ(VoskInjector::Resolve<Node>(), &spare);
    EXPECT_EQ(handle.Value(), &spare);
}

TEST_F(InjectorTest, MarkedFieldsAreOfferedAndFilled) {
    struct Giver {
        auto Marks() { return std::tuple(BindAttribute{value}); }
        int* value;
    };
    struct Taker {
        auto Marks() {
            return std::tuple(InjectAttribute{empty}, InjectAttribute{kept}, InjectAttribute{forced, true});
        }
        int *empty, *kept, *forced;
    };
    int offered = 0, own = 0;
    Giver giver{&offered};
    // Two fields start with the same pointer, so the flag on the third mark alone explains why one
    // is kept and the other replaced.
    Taker taker{nullptr, &own, &own};
    BindAttributeHelper::Bind(giver);
    InjectAttributeHelper::Inject(taker);
    EXPECT_EQ(taker.empty, &offered);
    EXPECT_EQ(taker.kept, &own);
    EXPECT_EQ(taker.forced, &offered);
}

}  // namespace
