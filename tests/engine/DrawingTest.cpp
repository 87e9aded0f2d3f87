/*
 * Checks drawing by rendering small scenes into a texture of 64 by 64 and reading colours back,
 * and checks the memory that textures hold. Square puts a coloured quad into the scene, and Seen
 * renders and samples at a fraction of the view counted from the bottom left. As plus x is screen
 * left, a point (x, y) in the plane z = 0 is seen at ((1 - x) / 2, (1 + y) / 2), which is how the
 * sampled spots below follow from the positions. A greater z is nearer to the camera.
 */
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Process.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Graphics.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Occluder.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/gfx/RetiredTextures.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "support/EngineTest.h"
#include "support/Expect.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

// A camera like the game's, which sees from -1 to 1 in the plane z = 0.
struct Drawing : EngineTest {
    Drawing() {
        camera.GetNode().SetLocalPosition({0, 0, 1});
        camera.GetNode().SetLocalEuler({0, 180, 0});
        // From one unit away, half of 90 degrees reaches tan 45 = 1 to each side.
        camera.fieldOfView = 90.0f;
        camera.target = std::make_shared<RenderTexture>(RenderTextureFormat{64, 64, true});
    }

    template <class T = MeshRenderer>
    T& Square(const Vec3& position, const Color& color, const char* material = "{}") {
        T& renderer = Node::Create("square").Add<T>();
        renderer.GetNode().SetLocalPosition(position);
        // The side is 0.6, so a square in the plane z = 0 reaches 0.15 of the view to each side of
        // its middle.
        renderer.mesh = Mesh::Quad(Vec2(0.6f));
        renderer.material = Material::FromJson(Json::Parse(material));
        renderer.tint = color;
        return renderer;
    }

    // Renders anew on each call, so a test can change the scene between two looks.
    Color Seen(float u, float v) {
        camera.Render();
        return camera.target->Read().Sample({u, v});
    }

    Camera& camera = Node::Create("camera").Add<Camera>();
};

std::shared_ptr<Texture> RedAtBottomLeft() {
    Image image(2, 2, kGreen);
    image.At(0, 0) = kRed;
    // Without nearest sampling the four pixels would blend into each other when enlarged.
    return std::make_shared<Texture>(image, Sampling{.nearest = true});
}

}  // namespace

TEST_F(Drawing, PlusXIsScreenLeftAndFrontFacesAreClockwise) {
    Square({0.5f, 0.5f, 0}, kRed, R"({"cull": "back"})");
    // The quad faces the camera, so culling front faces leaves nothing of it.
    Square({-0.5f, 0.5f, 0}, kRed, R"({"cull": "front"})");
    ExpectColor(Seen(0.25f, 0.75f), kRed);
    ExpectColor(Seen(0.75f, 0.75f), kBlack);
    // 0.25 and 0.75 of 64 pixels; the third number is the distance from the camera.
    ExpectNear(camera.WorldToScreen({0.5f, 0.5f, 0}), {16, 48, 1}, 1e-3f);
    ExpectNear(camera.ScreenToWorld({16, 48, 1}), {0.5f, 0.5f, 0});
}

TEST_F(Drawing, NearerThingsCoverFartherOnesUnlessSortedOtherwise) {
    Square({0, 0, 0.1f}, kRed.WithAlpha(0.5f));
    Renderer& far = Square({}, kGreen);
    // The red is nearer and so is drawn last, half covering the green.
    ExpectColor(Seen(0.5f, 0.5f), {0.5f, 0.5f, 0});
    far.sortOrder = 1;
    // The sort order outweighs distance: the green now comes last and, being opaque, hides the
    // red.
    ExpectColor(Seen(0.5f, 0.5f), kGreen);
}

TEST_F(Drawing, TheStencilFollowsMaterialProperties) {
    // The low queue draws this mask first; it writes 2 into the stencil and no colour.
    Square({0.3f, 0, 0}, kRed, R"({"queue": 1, "colorWrite": false, "stencil": {"reference": 2, "pass": "replace"}})");
    Renderer& masked = Square({}, kGreen, R"({"stencil": {"reference": "_Id", "compare": "equal"}})");
    // The reference names a property, so the value set here is what the stencil is compared with.
    masked.material->SetInt("_Id", 2);
    // The mask spans x from 0 to 0.6 and the green from -0.3 to 0.3. They share 0 to 0.3, seen
    // from 0.35 to 0.5 across; beyond that there is either green without mask or mask without
    // colour.
    ExpectColor(Seen(0.42f, 0.5f), kGreen);
    ExpectColor(Seen(0.58f, 0.5f), kBlack);
    ExpectColor(Seen(0.25f, 0.5f), kBlack);
}

TEST_F(Drawing, WhatLiesWhollyBehindAnOccluderIsLeftOutAndAllElseIsDrawn) {
    // The disc covers the middle of the view; the wall behind it is a grid, of which the four middle cells lie wholly
    // behind the disc.
    Node& pane = Node::Create("pane");
    pane.SetLocalPosition({0, 0, 0.2f});
    pane.Add<Occluder>().radius = 0.3f;
    MeshRenderer& wall = Square({}, kGreen);
    // Cells are 0.2 wide, so the middle four reach 0.28 from the centre. The disc is 0.8 from the
    // camera and covers 0.3 / 0.8 = 0.375 in the wall's plane, which takes in those four but not
    // the whole of any neighbour, whose far corner is at least 0.44 away.
    wall.mesh = Mesh::Grid({-0.8f, -0.8f, 1.6f, 1.6f}, 8, 8);
    MeshRenderer& behind = Square({0.1f, 0.1f, 0.1f}, kRed);
    behind.mesh = Mesh::Quad(Vec2(0.1f));
    MeshRenderer& before = Square({-0.1f, 0, 0.4f}, kRed);
    before.mesh = Mesh::Quad(Vec2(0.1f));

    // The occluder draws nothing itself, so where the cells are left out the background shows.
    ExpectColor(Seen(0.5f, 0.5f), kBlack);
    ExpectColor(Seen(0.65f, 0.5f), kGreen);  // a cell that the disc only partly covers
    ExpectColor(Seen(0.2f, 0.2f), kGreen);
    // This square is 0.6 from the camera, so its middle appears at x = -0.1 / 0.6, about 0.58
    // across, and it reaches from 0.54 to 0.625.
    ExpectColor(Seen(0.56f, 0.5f), kRed);
    EXPECT_FALSE(behind.WasDrawn());
    // A renderer counts as drawn even when some of its triangles are left out.
    EXPECT_TRUE(wall.WasDrawn());

    // A camera that does not draw the occluder's layer sees through it.
    pane.layer = 5;
    camera.layers = kAllLayers & ~LayerBit(5);
    ExpectColor(Seen(0.5f, 0.5f), kGreen);
    EXPECT_TRUE(behind.WasDrawn());
}

TEST_F(Drawing, AReversedPassDrawsTheLastTriangleFirstAndWindsEachAsBefore) {
    // One mesh of three squares: red, then green over it, then one apart, which an occluder will leave out of the
    // draw. All face the camera and are culled from behind, so a triangle that turned round would not show.
    const auto mesh = std::make_shared<Mesh>();
    std::vector<Vec3> positions;
    std::vector<Color32> colors;
    std::vector<int> triangles;
    const std::shared_ptr<Mesh> square = Mesh::Quad(Vec2(0.6f));
    for (const auto& [offset, color] :
         {std::pair(Vec3(-0.1f, 0, 0), kRed), {Vec3(0.1f, 0, 0), kGreen}, {Vec3(0.6f, 0.6f, 0), kRed}}) {
        for (const int index : square->Triangles()) {
            // The indices go in before this square's corners, while the number of positions is
            // still that of the earlier squares: the second square's begin at 4.
            triangles.push_back(index + int(positions.size()));
        }
        for (const Vec3& corner : square->Positions()) {
            // Halved, each square is 0.3 wide. Red spans x from -0.25 to 0.05 and green from -0.05
            // to 0.25, so the middle of the view lies on both and 0.45 across on green alone.
            positions.push_back(corner * Vec3(0.5f, 0.5f, 1) + offset);
            colors.push_back(Color32(color));
        }
    }
    mesh->SetPositions(positions);
    mesh->SetColors(colors);
    mesh->SetTriangles(triangles);
    // With no depth test and no blending, the triangle drawn last decides the colour.
    MeshRenderer& renderer = Square({}, kWhite, R"({"blend": "off", "cull": "back", "depthTest": "always"})");
    renderer.mesh = mesh;
    ExpectColor(Seen(0.5f, 0.5f), kGreen);

    renderer.material = Material::FromJson(Json::Parse(R"({"cull": "back", "depthTest": "always", "reversed": true})"));
    ExpectColor(Seen(0.5f, 0.5f), kRed);
    ExpectColor(Seen(0.45f, 0.5f), kGreen);
    ExpectColor(Seen(0.2f, 0.8f), kRed);

    Node& pane = Node::Create("pane");
    // At 0.8 from the camera the disc appears around (0.6, 0.6) with a radius of 0.25. That hides
    // the third square, whose corners are 0.21 from its middle, and leaves the other two alone.
    pane.SetLocalPosition({0.48f, 0.48f, 0.2f});
    pane.Add<Occluder>().radius = 0.2f;
    ExpectColor(Seen(0.5f, 0.5f), kRed);
    ExpectColor(Seen(0.45f, 0.5f), kGreen);
    ExpectColor(Seen(0.2f, 0.8f), kBlack);
}

// A frame round a hole, four cells by four, against the same sprite told only its bands.
TEST(SpriteInk, AFingerMeetsTheInkOfTheMaskWhereThereIsOneAndOtherwiseOfTheBands) {
    Sprite sprite(nullptr, Vec2(1.0f));
    // The bands run from the top down, each giving where the ink begins and ends across the
    // sprite.
    sprite.spans = {{0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 1.0f}};
    const std::tuple<float, float, bool, bool> cases[] = {
        // across, down, on the frame, within the bands
        {0.1f, 0.1f, true, true},  {0.5f, 0.5f, false, true},  {0.9f, 0.4f, true, true},    {0.3f, 0.9f, true, false},
        {0.7f, 0.9f, false, true}, {1.2f, 0.5f, false, false}, {0.5f, -0.1f, false, false},
    };
    for (const auto& [across, down, onFrame, inBands] : cases) {
        sprite.inkMask = {};
        EXPECT_EQ(sprite.TouchesInk(across, down), inBands) << across << ", " << down;
        // Each number is a row from the top, its digits read from left to right. At 0.3 across and
        // 0.9 down, the second cell of the last row is ink, though the last band begins only at
        // 0.5.
        sprite.inkMask = {0b1111, 0b1001, 0b1001, 0b1101};
        EXPECT_EQ(sprite.TouchesInk(across, down), onFrame) << across << ", " << down;
    }
}

TEST_F(Drawing, SpritesAndBlitsKeepAPictureTheRightWayRound) {
    const auto copy = RenderTexture::Temporary({8, 8, false, 4});
    Graphics::Blit(RedAtBottomLeft(), *copy);
    ExpectColor(copy->Read().At(0, 0), kRed);
    // While the first is still held, a request for the same format must bring another.
    EXPECT_NE(RenderTexture::Temporary(copy->Format()), copy);

    Node::Create("sprite").Add<SpriteRenderer>(std::make_shared<Sprite>(copy, Vec2(2.0f)));
    // A sprite of side 2 fills the view. With red in one corner alone, a flip either way would
    // show.
    ExpectColor(Seen(0.2f, 0.2f), kRed);
    ExpectColor(Seen(0.8f, 0.2f), kGreen);
    ExpectColor(Seen(0.2f, 0.8f), kGreen);
}

TEST_F(Drawing, ALargeTextureThatGoesLendsItsMemoryToTheNextOfItsShapeOrIsFreedSoon) {
    const auto large = [](const Color& fill, int height) {
        return std::make_shared<Texture>(Image(512, height, fill));
    };
    std::shared_ptr<Texture> texture = large(kRed, 1024);
    const unsigned handle = texture->Handle();
    // The new texture is made before the assignment lets go of the old one, and its shape differs,
    // so it needs memory of its own.
    texture = large(kGreen, 512);
    EXPECT_NE(texture->Handle(), handle);
    // The first texture has been retired by now and has this shape, so its memory is taken over.
    // The one of height 512 is retired just after, which is what the count below finds.
    texture = large(kGreen, 1024);
    EXPECT_EQ(texture->Handle(), handle);

    Node::Create("sprite").Add<SpriteRenderer>(std::make_shared<Sprite>(texture, Vec2(2.0f)));
    // The memory is the red texture's, so green shows that the new picture was really written into
    // it.
    ExpectColor(Seen(0.5f, 0.5f), kGreen);
    const size_t total = Texture::TotalBytes();
    EXPECT_EQ(RetiredTextures::Bytes(), 512 * 512 * 4);
    Step(RetiredTextures::kKeepFrames + 1);
    EXPECT_EQ(RetiredTextures::Bytes(), 0);
    // Retired memory is part of the total until it is freed.
    EXPECT_EQ(Texture::TotalBytes(), total - 512 * 512 * 4);
}

TEST_F(Drawing, ATextureMadeOrLetGoOfOffTheMainThreadIsLogged) {
    const std::filesystem::path file = scratch.Path() / "picture.png";
    // Write returns something that tests false when it succeeded.
    ASSERT_FALSE(Files::Write(file, Image(2, 2).EncodePng()));
    const std::pair<const char*, std::function<std::shared_ptr<Texture>()>> makers[] = {
        {"from pixels", [] { return std::make_shared<Texture>(Image(2, 2)); }},
        {"from a file", [&] { return std::make_shared<Texture>(file, Sampling{}); }},
        {"to draw into",
         [] {
             return std::make_shared<RenderTexture>(RenderTextureFormat{2, 2});
         }},
    };
    for (const auto& [kind, make] : makers) {
        SCOPED_TRACE(kind);
        const LogRecorder said;
        std::shared_ptr<Texture> texture = make();
        texture = nullptr;
        // Making and dropping on the main thread must log nothing, so both messages below come
        // from the threads.
        EXPECT_TRUE(said.errors.empty());

        // Joining at once keeps the two threads from touching the shared pointer at the same time.
        std::thread([&] { texture = make(); }).join();
        std::thread([&] { texture = nullptr; }).join();
        EXPECT_EQ(said.errors, (std::vector<std::string>{"A texture was made off the main thread",
                                                         "A texture was let go of off the main thread"}));
    }
}

// The software renderer keeps what a finished pass drew into until it runs another pass in that pass's place, so a
// burst of passes that outran it could hold their deleted targets for as long as no such burst came again.
TEST_F(Drawing, TargetsThatAreDrawnOneAfterAnotherAndDeletedGiveTheirMemoryBack) {
    constexpr int kTargets = 32;
    constexpr size_t kTargetBytes = 512 * 512 * 4;
    // Empties the store first, so that memory left from earlier work does not raise the starting
    // figure.
    RetiredTextures::FreeAll();
    const size_t before = Process::MeasureMemory().heapUsed;
    {
        std::vector<std::shared_ptr<RenderTexture>> targets;
        for (int index = 0; index < kTargets; ++index) {
            targets.push_back(std::make_shared<RenderTexture>(RenderTextureFormat{512, 512}));
            // Clearing makes each target one that was really drawn into.
            targets.back()->Clear(kRed);
        }
    }
    RetiredTextures::FreeAll();
    std::ignore = camera.target->Read();
    // The targets take 32 MiB together, at 1 MiB each; no more than 4 MiB of growth may be left.
    EXPECT_LT(Process::MeasureMemory().heapUsed, before + 4 * kTargetBytes);
}

TEST_F(Drawing, PicturesFromFilesThatGoUndrawnMakeRoomOneAFrameAndCanBeDrawnAgain) {
    constexpr int kSide = 2048;
    constexpr size_t kBytes = size_t(kSide) * kSide * 4;
    // As many pictures of 16 MiB as fit into the roomy limit, and two more, so the limit is surely
    // passed.
    constexpr int kCount = int(Texture::kRoomyBytes / kBytes) + 2;
    const std::string png = Image(kSide, kSide, kGreen).EncodePng();
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int index = 0; index < kCount; ++index) {
        const std::filesystem::path file = scratch.Path() / fmt::format("picture{}.png", index);
        ASSERT_FALSE(Files::Write(file, png));
        pictures.push_back(std::make_shared<Texture>(file, Sampling{}));
    }
    Step();
    const size_t before = Texture::TotalBytes();
    // A picture from a file takes its memory when its handle is first asked for, not when it is
    // made.
    for (const auto& picture : pictures)
        std::ignore = picture->Handle();
    ASSERT_EQ(Texture::TotalBytes(), before + kCount * kBytes);

    // The last one is drawn every frame; the others wait their while, then go one a frame until there is room.
    const auto drawLastFor = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            std::ignore = pictures.back()->Handle();
            Step();
        }
    };
    drawLastFor(Texture::kIdleFrames - 1);
    EXPECT_EQ(Texture::TotalBytes(), before + kCount * kBytes);
    drawLastFor(1);
    EXPECT_EQ(Texture::TotalBytes(), before + (kCount - 1) * kBytes);
    // At one a frame, this is more than enough frames to free all that must go.
    drawLastFor(kCount);
    EXPECT_LE(Texture::TotalBytes(), Texture::kRoomyBytes);
    // Freeing stops as soon as there is room, so the total ends less than one picture below the
    // limit.
    EXPECT_GT(Texture::TotalBytes(), Texture::kRoomyBytes - kBytes);

    // The first picture has gone undrawn throughout the wait; it must still show.
    Node::Create("sprite").Add<SpriteRenderer>(std::make_shared<Sprite>(pictures.front(), Vec2(2.0f)));
    ExpectColor(Seen(0.5f, 0.5f), kGreen);
}

TEST_F(Drawing, ASkinnedMeshFollowsItsBoneOnScreenAndUnderRays) {
    auto& skin = Square<SkinnedMeshRenderer>({}, kRed);
    Node& bone = Node::Create("bone");
    skin.bones = {&bone};
    // All four corners follow the one bone with full weight.
    skin.mesh->boneWeights.assign(4, {.weights = {1.0f}});
    // Binding comes before the bone moves, so the move counts as a shift from rest and carries the
    // mesh along.
    skin.BindAtRest();
    bone.SetLocalPosition({0, 0.6f, 0});
    ExpectColor(Seen(0.5f, 0.8f), kRed);
    ExpectColor(Seen(0.5f, 0.5f), kBlack);

    auto& collider = skin.GetNode().Add<MeshCollider>();
    collider.mesh = std::make_shared<Mesh>();
    // The collider gets the mesh as posed, so rays meet it where it is seen.
    skin.Bake(*collider.mesh);
    const auto hit = collider.Raycast(camera.ViewportRay({0.575f, 0.8f}));
    ASSERT_TRUE(hit);
    // The ray passes x = -0.15, a quarter of the width to the right of the middle, hence 0.5 +
    // 0.25. Its height is the moved square's middle.
    ExpectNear({hit->uv, 0.0f}, {0.75f, 0.5f, 0.0f});
}

TEST_F(Drawing, AParticleShowsAtOnceAndCarriesItsCustomValue) {
    auto& system = Node::Create("sparks").Add<ParticleSystem>();
    // Paints the custom value as red and green, so a y of 1 shows green.
    system.material = std::make_shared<Material>(std::make_shared<Shader>("custom", R"(
        varying vec2 vCustom;
        #ifdef VERTEX
        void main() { vCustom = aUv1; gl_Position = uMvp * vec4(aPosition, 1.0); }
        #else
        void main() { fragColor = vec4(vCustom, 0.0, 1.0); }
        #endif)"));
    system.Emit(1, {.position = Vec3(-0.5f, 0, 0), .size = 0.4f, .lifetime = 0.1f});
    system.particles[0].custom.y = 1.0f;
    ExpectColor(Seen(0.75f, 0.5f), kGreen);
    // Twice the particle's lifetime, so it must be gone.
    Play(0.2f);
    ExpectColor(Seen(0.75f, 0.5f), kBlack);
}

// A sheet's pictures run along its rows from the top left, as they are read.
TEST_F(Drawing, AParticleShowsItsOwnPictureOfTheSheet) {
    auto& system = Node::Create("stars").Add<ParticleSystem>();
    system.Configure(Json::Parse(R"({"sheet": [2, 2], "lifetime": 5})"));
    system.overrides.SetTexture("_MainTex", RedAtBottomLeft());
    system.Emit(1, {.position = Vec3(), .size = 0.4f});
    for (const int picture : {0, 1, 2, 3}) {
        system.particles[0].picture = picture;
        // Pictures 0 and 1 are the upper row, so picture 2 is the bottom left, the red one.
        ExpectColor(Seen(0.5f, 0.5f), picture == 2 ? kRed : kGreen);
    }
}

TEST_F(Drawing, NestedParticleSystemsPlayTogetherAndEnd) {
    auto& system = Node::Create("puff").Add<ParticleSystem>();
    system.Configure(
        Json::Parse(R"({"rate": 10, "lifetime": 0.5, "children": [{"bursts": [[0, 7]], "lifetime": 2}]})"));
    system.Play();
    Play(0.35f);
    // Due at 0.1, 0.2 and 0.3 seconds, and none has yet lived its half second.
    EXPECT_EQ(system.particles.size(), 3u) << "ten a second";
    Play(1.35f);
    EXPECT_TRUE(system.particles.empty());
    // The list begins with the system itself, so the nested one is at 1. At 1.7 seconds its burst
    // still has 0.3 to live, which keeps the whole system playing.
    EXPECT_EQ(system.GetNode().AllInChildren<ParticleSystem>()[1]->particles.size(), 7u);
    EXPECT_TRUE(system.IsPlaying());
    Play(0.5f);
    // At 2.2 seconds the child's particles are over as well.
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Drawing, ABrokenShaderIsNamedOnceAndDrawsNothing) {
    Square({}, kRed).material->shader = std::make_shared<Shader>("wonky", "nonsense");
    // Several frames pass and one more look is taken, yet the failure may be logged once.
    Step(3);
    ExpectColor(Seen(0.5f, 0.5f), kBlack);
    EXPECT_EQ(log.Count("The shader wonky does not compile"), 1);
}

TEST_F(Drawing, LayeredArtStandsAsItWasDrawn) {
    Node& scissors = AddArt(Node::Create("holder"), "art/tools/scissors");
    const Node& blade = scissors.Require("blade-front");
    const Bounds bounds = blade.Get<SpriteRenderer>()->WorldBounds();
    EXPECT_GT(blade.Position().y, 0.1f);
    // The node itself stands more than 0.1 up while its picture begins near 0, so the picture must
    // reach below the node's own point.
    EXPECT_NEAR(bounds.Min().y, 0.0f, 0.05f);
    EXPECT_NEAR(bounds.Max().y, 0.42f, 0.08f);
}

TEST_F(Drawing, RaysFindTheNearestLiveColliderOfTheirLayers) {
    auto& box = Node::Create("box").Add<BoxCollider>();
    // Flattened to 0.1, the box has its near face at z = 0.05, which is 1.95 from the ray's start;
    // the ball's is at 0.25, which is 1.75 away.
    box.GetNode().SetLocalScale({1, 1, 0.1f});
    auto& ball = Node::Create("ball").Add<SphereCollider>(0.25f);
    ball.GetNode().layer = 3;
    const Ray ray({0, 0, 2}, -kForward);

    EXPECT_FLOAT_EQ(Collider::RaycastScene(ray)->distance, 1.75f);
    // Limited to layer 0, the ray passes through the ball on layer 3.
    EXPECT_FLOAT_EQ(Collider::RaycastScene(ray, 10.0f, LayerBit(0))->distance, 1.95f);
    EXPECT_FALSE(Collider::RaycastScene(ray, 1.0f));
    // This ray starts inside both colliders, and neither counts as hit from within.
    EXPECT_FALSE(Collider::RaycastScene({{}, -kForward}));
    ball.SetEnabled(false);
    EXPECT_EQ(Collider::RaycastScene(ray)->collider, &box);
}
