/*
 * Builds the pages of the book: a still right page, a still left page, and the leaf that turns
 * between them. Press prints every page from the same markers in the layout drawing, as flat
 * meshes for still pages and as meshes weighted to a chain of bones for the leaf, so a leaf at
 * rest matches the page below it. BuildPages loads the paper first, because both the leaf's
 * factory and the still pages take their materials from the book. A separate little studio with
 * its own camera holds the text of the page number.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/text/TextRenderer.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/pages/CharacterSelectBookPage.h"
#include "mainmenu/pages/PageDarkening.h"
#include "mainmenu/pages/PageNumberRendering.h"
#include "scenes/common/Stage.h"
#include "scenes/common/TapAnswers.h"
#include "scenes/mainmenu/MenuParts.h"

namespace {

constexpr Vec2 kPageSize{1.2f, 1.68f};
constexpr int kBones = 12;  // the clips name them
constexpr float kBoneLength = kPageSize.x / kBones;
// Two columns to a bone put the page's vertices at the joints and at the middles of the bones,
// which is where the weights change direction.
constexpr float kColumnWidth = kBoneLength / 2.0f;
constexpr Rect kFlatPolaroid{-0.28f, -0.34f, 0.56f, 0.66f};
constexpr Vec2 kNumberSize{0.22f, 0.08f};
constexpr float kNumberEm = 0.08f;
// Far off to the side, so that the menu's camera doesn't see the text.
constexpr Vec3 kNumberStudio{-60.0f, 0.0f, 0.0f};
constexpr Color kCream = Color::Hex(0xfff8ec);
// Less than that of what is printed on the leaf, in materials/book.json.
constexpr float kLeafPush = -0.01f;

Rect Centred(Vec2 size) {
    return {-size.x / 2.0f, -size.y / 2.0f, size.x, size.y};
}

// The same paper seen from behind.
void TurnOver(Mesh& mesh) {
    // Reversing the whole list flips the winding of each triangle: 0,1,2, 2,1,3 becomes 3,1,2,
    // 2,1,0. The faces then point the other way while the vertices stay put.
    std::vector<int> triangles = mesh.Triangles();
    std::ranges::reverse(triangles);
    mesh.SetTriangles(triangles);
    std::vector<Vec2> uvs = mesh.Uvs();
    for (Vec2& uv : uvs) {
        // From behind, left and right change places, so u is mirrored to keep the picture
        // readable.
        uv.x = 1.0f - uv.x;
    }
    mesh.SetUvs(0, uvs);
}

// Each bone carries its own length of paper, and shares its joints with its neighbours.
BoneWeights WeightsAt(float fromSpine) {
    // Measured in bones from the middle of the first one. At 0.35 from the spine this is 3, so
    // bone 3 carries the point alone; at 0.3, the joint, it is 2.5 and bones 2 and 3 share it
    // equally. The clamp gives the outer halves of the first and last bones to those bones alone.
    const float along = Clamp(fromSpine / kBoneLength - 0.5f, 0.0f, float(kBones - 1));
    // Capped at 10 so that inner + 1 is still a bone. At the page's edge, along is 11, which gives
    // bone 10 nothing and bone 11 everything.
    const int inner = std::min(int(along), kBones - 2);
    const float outerShare = along - float(inner);
    return {{inner, inner + 1}, {1.0f - outerShare, outerShare}};
}

// Prints things on one page, whose node stands on the spine. With bones they bend along with it.
class Press {
public:
    Press(Node& page, const Node& layout, std::vector<Ref<Node>> bones)
        : _page(page), _layout(layout), _bones(std::move(bones)) {}

    // Fills in a page's renderers. Having bones is what marks a turning leaf, and its sort orders
    // (382 and 383 for the print) lie above those of the still page (322 and 323), so a leaf
    // covers the page, its polaroids and its buttons.
    void PrintPage(CharacterSelectBookPage& page, const PageMaterials& paper) const {
        const bool turns = !_bones.empty();
        const int order = turns ? MenuOrder::Leaves : MenuOrder::Page;
        const int onTop = turns ? MenuOrder::LeafPrint : MenuOrder::PagePrint;
        page.pageFrontMeshRenderer = &Print("page-centre", Centred(kPageSize), paper.front, order);
        SkinnedMeshRenderer& back = Print("page-centre", Centred(kPageSize), paper.back, order);
        // Has to follow Print, which makes the mesh. The back lies in the same place as the front
        // and differs only in the side it faces.
        TurnOver(*back.mesh);
        page.pageBackMeshRenderer = &back;

        const auto picture = Material::Load("materials/book#printedPicture");
        const auto frame = Material::Load("materials/book#printedFrame");
        for (int i = 0; i < kPicturesPerPage; ++i) {
            const std::string slot = fmt::format("slot-{}", i);
            FlipPageCharacterRenderer& polaroid = page.characterRenderers[i];
            polaroid.meshRenderer = &Print(slot, Centred(kPictureSize), picture, onTop, kSlotTilts[i]);
            // One above the picture, so that the frame covers the picture's edges; both take the
            // same tilt to stay aligned.
            polaroid.polaroidFrameRenderer = &Print(slot, kFlatPolaroid, frame, onTop + 1, kSlotTilts[i]);
        }
        page.pageNumberRenderer.meshRenderer = &Print("number-place", Centred(kNumberSize), picture, onTop);
        page.pageArrowRenderers = {PrintArrow("next", paper.arrow, onTop), PrintArrow("previous", paper.arrow, onTop)};
    }

    SkinnedMeshRenderer& Print(const std::string& marker, const Rect& area, std::shared_ptr<Material> material,
                               int order, float tilt = 0.0f) const {
        auto& renderer = _page.AddChild(marker).Add<SkinnedMeshRenderer>();
        renderer.material = std::move(material);
        renderer.sortOrder = order;
        // Without bones nothing bends and one column will do. With them the page gets 24 columns,
        // a picture 9 and the number 4. An area on a leaf has to be at least 0.025 wide, or it
        // rounds to no columns.
        renderer.mesh = Mesh::Grid(area, _bones.empty() ? 1 : RoundToInt(area.width / kColumnWidth), 1);

        // Both positions are local, so the marker and the spine need the same parent in the
        // layout. Their depth is dropped: everything printed lies in the plane of the page.
        const Vec2 centre = _layout.Require(marker).LocalPosition() - _layout.Require("spine").LocalPosition();
        std::vector<Vec3> positions = renderer.mesh->Positions();
        for (Vec3& position : positions) {
            // The tilt turns the area about its own origin before it is moved to the marker. The
            // result is baked into the vertices, so the node itself stays on the spine and all
            // prints can share the same bones.
            position = Vec3(centre, 0.0f) + AngleAxis(tilt, kForward) * position;
            // The page runs from the spine towards -x, so the distance from the spine is -x.
            renderer.mesh->boneWeights.push_back(WeightsAt(-position.x));
        }
        renderer.mesh->SetPositions(positions);
        renderer.bones = _bones;
        // Comes after the positions and bones are set, while the bones still lie straight along
        // the page.
        renderer.BindAtRest();
        return renderer;
    }

private:
    [[nodiscard]] PageArrowRenderer PrintArrow(const std::string& way, std::shared_ptr<Material> plate,
                                               int order) const {
        const std::shared_ptr<Sprite> arrow = Sprite::Load("art/book/arrow-" + way);
        // Each arrow sets a texture of its own, and without the copy that would change the
        // material that the polaroid frames use.
        const std::shared_ptr<Material> ink = Material::Load("materials/book#printedFrame")->Copy();
        ink->SetMainTexture(arrow->texture);
        const Rect plateArea = Sprite::Load("art/book/arrow-plate-saved")->area;
        return {&Print(way + "-place", arrow->area, ink, order + 1),
                &Print(way + "-place", plateArea, std::move(plate), order)};
    }

    // Held by reference, so a Press must not outlive its page or the layout; it is needed only
    // while building.
    Node& _page;
    const Node& _layout;
    std::vector<Ref<Node>> _bones;
};

PageMaterials LoadPaper(const std::string& section) {
    const auto load = [&](const char* part) { return Material::Load("materials/book#" + section + part); };
    return {load("Front"), load("Back"), load("Arrow")};
}

Vec3 SpineOf(const Node& layout) {
    return {Vec2(layout.Require("spine").LocalPosition()), 0.0f};
}

CharacterSelectBookPageAnimated& BuildLeaf(const Node& layout, const PageMaterials& paper, Node& node) {
    node.SetLocalPosition(SpineOf(layout));
    // Each bone is the child of the one before, 0.1 further out, so turning one carries all the
    // paper beyond it. The last starts at 1.1 and carries the page to its edge at 1.2.
    std::vector<Ref<Node>> bones{&node.AddChild("bone-0")};
    for (int i = 1; i < kBones; ++i) {
        bones.emplace_back(&bones.back()->AddChild(fmt::format("bone-{}", i), -kRight * kBoneLength));
    }
    auto& leaf = node.Add<CharacterSelectBookPageAnimated>();
    leaf.flipPageAnimation = &node.Add<ClipPlayer>("clips/book-page");
    Press(node, layout, std::move(bones)).PrintPage(leaf, paper);
    return leaf;
}

void AddStillPages(CharacterSelectBook& book, const Node& layout) {
    Node& right = book.GetNode().AddChild("Right Page", SpineOf(layout));
    const Press press(right, layout, {});
    book.staticPage = &right.Add<CharacterSelectBookPageStatic>();
    press.PrintPage(*book.staticPage, book.baseContentMaterials);

    auto& darkening = right.Add<PageDarkening>();
    // A second sheet the size of the page. Its order, 350, shades the page and the polaroids (340)
    // but leaves the buttons (360) and the turning leaf (380) bright.
    darkening.meshRenderer =
        &press.Print("page-centre", Centred(kPageSize), Material::Load("materials/book#shadow"), MenuOrder::Darkening);
    darkening.meshRenderer->tint = kPlum;
    darkening.fadeNextPageCurve = Curve::Load("curves/menu#shadowLifts");
    darkening.fadePreviousPageCurve = Curve::Load("curves/menu#shadowGathers");
    book.staticPageDarkening = &darkening;

    // Print places the paper as for a right page, so the node stands one page width beyond the
    // spine to bring it to the left side.
    Node& left = book.GetNode().AddChild("Left Page", SpineOf(layout) + kRight * kPageSize.x);
    book.staticPageBack = &left.Add<CharacterSelectBookPageBack>();
    // The back paper is not turned over here: a leaf's mirrored back, once it has swung across the
    // spine, shows the same way round as this plain sheet.
    SkinnedMeshRenderer& back =
        Press(left, layout, {})
            .Print("page-centre", Centred(kPageSize), book.baseContentMaterials.back, MenuOrder::Page);
    book.staticPageBack->pageRenderer = &back;
    // Nothing printed on it can move, so it scatters stars where a finger comes down on it.
    const Bounds paper = back.mesh->LocalBounds();
    const Rect area{paper.Min().x, paper.Min().y, paper.Size().x, paper.Size().y};
    ScatterStarsUnderTaps(back.GetNode(), area, "particles/effects#tapStars", "audio/book#pageTap", MenuOrder::Effects);
}

PageNumberRendering& AddNumberStudio() {
    Node& node = Node::Create("Page Number");
    node.SetLocalPosition(kNumberStudio);
    auto& studio = node.Add<PageNumberRendering>();
    studio.textMesh = &node.Add<TextRenderer>("", kNumberEm);
    studio.textMesh->style.font = Font::Get(Font::Style::Bold);
    studio.textMesh->tint = kPlum;

    Camera& camera = AddFlatCamera(node, "Camera");
    // The size is half the height, 0.04, and the aspect is 0.22 / 0.08 = 2.75, so the picture
    // covers exactly the area that the number takes up on a page.
    camera.orthographicSize = kNumberSize.y / 2.0f;
    camera.fixedAspect = kNumberSize.x / kNumberSize.y;
    camera.clearColor = kCream;
    camera.layers = LayerBit(node.layer);
    camera.SetEnabled(false);
    studio.pageNumberCamera = &camera;
    return studio;
}

}  // namespace

void BuildPages(CharacterSelectBook& book, const Node& layout) {
    book.baseContentMaterials = LoadPaper("preMade");
    book.savedMaterials = LoadPaper("saved");
    book.animatedPagePushZ = kLeafPush;
    book.pageFlipPreviousName = "PageTurnBack";
    // The factory keeps a reference to the layout, which must live as long as leaves are made, but
    // a copy of the materials as they are now. So baseContentMaterials has to be loaded before
    // this.
    book.flipPage = {"Leaf", std::bind_front(BuildLeaf, std::cref(layout), book.baseContentMaterials)};
    book.pageNumberRendering = &AddNumberStudio();
    AddStillPages(book, layout);
}
