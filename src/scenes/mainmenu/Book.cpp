/*
 * Puts together the book in which the player picks a character: table, cover, pages, picture
 * slots, buttons, tabs and the puff of a deletion. The cover's art doubles as the layout, since
 * named markers in it give the places of slots and buttons. AddSlots makes the slots first and
 * then the paths between them, which read the slots' positions. BuildBook runs the steps, passes
 * the sounds to the menu's GUI, which must exist by then, and gives the finished book to the menu
 * last.
 */
#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "mainmenu/MainMenuManager.h"
#include "mainmenu/book/CharacterSelectBook.h"
#include "mainmenu/book/CharacterSelectGUI.h"
#include "mainmenu/buttons/CharacterSelectDeleteButton.h"
#include "mainmenu/buttons/CharacterSelectSaveButton.h"
#include "mainmenu/buttons/CharacterSelectSectionTabButton.h"
#include "mainmenu/pictures/CharacterPicturePosition.h"
#include "render/mesh/CircularMesh.h"
#include "render/spline/BezierSpline.h"
#include "scenes/common/Buttons.h"
#include "scenes/common/TapAnswers.h"
#include "scenes/mainmenu/MenuParts.h"

namespace {

// Keeps things clear of the surface below them: markers are raised by this much, and the table
// lies as far behind the cover.
constexpr float kAbovePage = 0.005f;
constexpr Vec3 kPolaroidHitArea{0.52f, 0.6f, 0.02f};
constexpr Vec3 kPolaroidHitCentre{0.0f, -0.03f, 0.0f};
constexpr Vec3 kDeleteButtonOffset{-0.215f, 0.225f, 0.02f};
constexpr float kRingRadius = 0.125f;
constexpr float kRingWidth = 0.05f;
constexpr Vec3 kPageButtonHitArea{0.36f, 0.32f, 0.02f};
constexpr Vec3 kTabsHitArea{0.8f, 0.34f, 0.02f};
constexpr Color32 kUnselectedTabShade{226, 218, 226};
constexpr float kSaveArc = 0.7f;
constexpr float kCloseUpArc = 0.25f;
// Offset from the last slot to the place where its path begins, since no further slot follows on
// the page.
constexpr Vec3 kFromNextPage{-0.9f, 0.0f, 0.2f};

// Takes x and y from the marker and drops its depth. The result is used as a position inside the
// book, so the cover and the book must keep the same origin under their common parent.
Vec3 PlaceOf(const Node& layout, const std::string& marker) {
    return {Vec2(layout.Require(marker).LocalPosition()), kAbovePage};
}

std::shared_ptr<SAEffect> Sound(const std::string& name) {
    return SAEffect::Load("audio/book#" + name);
}

// The book decides when its buttons come and go.
template <class T>
T& AddBookButton(Node& parent, std::string_view art, const Vec3& place) {
    T& button = parent.AddChild("Button", place).Add<T>();
    DressCurveButton(button, art);
    button.removeByPress = false;
    // Covers the parts that the button has so far. A part added later, such as the delete ring,
    // needs its own order, and AddPageButton replaces this one.
    SortLayers(button.GetNode(), MenuOrder::Buttons);
    return button;
}

CharacterSelectDeleteButton& AddDeleteButton(Node& slot) {
    auto& button = AddBookButton<CharacterSelectDeleteButton>(slot, "art/book/delete-button", kDeleteButtonOffset);
    // Silent at these three moments, since progress, abort and deletion have sounds of their own
    // below.
    button.appearSound = button.pressSound = button.outSound = nullptr;
    button.timeWeight = Curve::Load("curves/menu#deleteRingWeight");
    button.progressSound = Sound("deleteProgress");
    button.progressAbortSound = Sound("deleteAbort");
    button.onDeleteSound = Sound("delete");

    auto& lid = button.GetNode().Add<ClipPlayer>("clips/menu");
    // Starting a deletion opens the lid; breaking it off blends to the shut clip over 0.1 instead
    // of jumping there.
    button.onDeleteStart.Add(&lid, [&lid] { lid.Play("LidOpen"); });
    button.onDeleteAbort.Add(&lid, [&lid] { lid.CrossFade("LidShut", 0.1f); });
    lid.autoPlay = "LidShut";

    auto& ring = button.buttonTransform->AddChild("Ring").Add<CircularMesh>();
    ring.ccMeshRenderer = &ring.GetNode().Add<MeshRenderer>();
    // Set directly, because the ring is added after AddBookButton has sorted the button's parts.
    ring.ccMeshRenderer->sortOrder = MenuOrder::Buttons;
    ring.material = Material::Load("materials/book#deleteRing");
    ring.circleSize = kRingRadius;
    ring.circleWidth = kRingWidth;
    // Starts with none of the circle drawn; the button gets hold of the ring through circularMesh.
    ring.circleAmount = 0.0f;
    button.circularMesh = &ring;
    return button;
}

// The index runs from 0 to kSideSlot, and for each value the layout needs a marker and kSlotTilts
// an entry.
CharacterPicturePosition& AddSlot(Node& book, const Node& layout, int index) {
    const std::string marker = index == kSideSlot ? "slot-side" : fmt::format("slot-{}", index);
    Node& node = book.AddChild(marker, PlaceOf(layout, marker));
    node.SetLocalEuler({0.0f, 0.0f, kSlotTilts[index]});
    auto& slot = node.Add<CharacterPicturePosition>();
    slot.touchCollider = &node.Add<BoxCollider>(kPolaroidHitArea, kPolaroidHitCentre);
    // The side slot gets no delete button and no empty-slot art. Both pointers keep their defaults
    // there, and code that goes through the slots must allow for that.
    if (index == kSideSlot) return slot;

    slot.deleteButton = &AddDeleteButton(node);
    slot.emptySlot = &AddArt(node, "art/book/empty-slot");
    SortLayers(*slot.emptySlot, MenuOrder::EmptySlots);
    return slot;
}

// A polaroid is lifted towards the viewer on its way.
BezierSpline& AddArc(Node& book, const Vec3& from, const Vec3& to, float height) {
    // On a way from x = 0 to x = 1 the points lie at 0, 0.2, 0.8 and 1, with the middle two raised
    // by the full height and the ends left where they are.
    const Vec3 lift = kForward * height;
    return book.AddChild("Path").Add<BezierSpline>(
        std::vector{from, Lerp(from, to, 0.2f) + lift, Lerp(from, to, 0.8f) + lift, to});
}

void AddSlots(CharacterSelectBook& book, const Node& layout) {
    Node& node = book.GetNode();
    // The list is filled in index order with the side slot last, so that a slot's number is also
    // its place in the list. The lookup by `at` depends on this, and on all slots being there
    // before the first path.
    for (int i = 0; i <= kSideSlot; ++i) {
        book.characterPicturePositions.push_back(&AddSlot(node, layout, i));
    }
    const auto at = [&](int slot) { return book.characterPicturePositions[slot]->GetNode().LocalPosition(); };
    for (int i = 0; i < kPicturesPerPage; ++i) {
        // With four pictures on a page, slots 0 to 2 would take slots 1 to 3 as the start, and
        // slot 3 its own place plus kFromNextPage.
        const Vec3 after = i + 1 < kPicturesPerPage ? at(i + 1) : at(i) + kFromNextPage;
        // Both sets of paths are indexed by the slot where they end: savePath comes from the side
        // slot, toFromPaths from the neighbouring place.
        book.savePath[i] = &AddArc(node, at(kSideSlot), at(i), kSaveArc);
        book.toFromPaths[i] = &AddArc(node, after, at(i), kCloseUpArc);
    }
}

// Its arrow is printed on the page. The button itself is a halo, which swells out from behind that under a finger.
UiAnimationCurveButton& AddPageButton(Node& book, const Vec3& place) {
    auto& button = AddBookButton<UiAnimationCurveButton>(book, "art/book/arrow-halo", place);
    button.appearSound = button.pressSound = nullptr;
    // A fixed touch area, which does not depend on the size of the halo's art.
    button.GetNode().Get<BoxCollider>()->size = kPageButtonHitArea;
    SortLayers(button.GetNode(), MenuOrder::PageButtons);
    return button;
}

CharacterSelectSaveButton& AddSaveButton(Node& book, const Vec3& place) {
    auto& button = AddBookButton<CharacterSelectSaveButton>(book, "art/book/save-button", place);
    button.pressSound = nullptr;
    button.GetNode().Add<ClipPlayer>("clips/menu").autoPlay = "SaveArrow";
    BobToMusic(button);
    return button;
}

// One name leads to all parts of a tab: the marker is the name plus "-place", the art file bears
// the name itself, and the card and icon are its "tab" and "icon".
CharacterSelectSectionTabButton::Tab AddTab(Node& tabs, const Node& layout, const std::string& name,
                                            BookSelectionMode type) {
    Node& node = tabs.AddChild(name, PlaceOf(layout, name + "-place"));
    const std::shared_ptr<Sprite> card = Sprite::Load("art/book/" + name + "#tab");
    const Art::Layer icon = Art::Load("art/book/" + name)->GetLayer("icon");
    AddArt(node, "art/book/" + name + "#icon", icon.pivot);

    CharacterSelectSectionTabButton::Tab tab;
    tab.transform = &node;
    tab.tabType = type;
    tab.meshRenderer = &node.Add<MeshRenderer>();
    tab.meshRenderer->material = Material::Showing(card->texture);
    // Both meshes have the same shape and differ in vertex colour, so a switch between them needs
    // no second material. Neither is put on the renderer here.
    tab.selectedMesh = Mesh::Grid(card->area, 1, 1);
    tab.unselectedMesh = tab.selectedMesh->Copy();
    tab.unselectedMesh->SetColors(std::vector(tab.selectedMesh->VertexCount(), kUnselectedTabShade));
    // Comes after the icon and the renderer have been added, so that the order reaches both.
    SortLayers(node, MenuOrder::Tabs);
    return tab;
}

CharacterSelectSectionTabButton& AddTabs(Node& book, const Node& layout) {
    Node& node = book.AddChild("Tabs");
    auto& button = node.Add<CharacterSelectSectionTabButton>();
    button.tabs = {AddTab(node, layout, "tab-pre-made", BookSelectionMode::PreMadeContent),
                   AddTab(node, layout, "tab-saved", BookSelectionMode::Saved)};
    const Vec3 between = Lerp(PlaceOf(layout, "tab-pre-made-place"), PlaceOf(layout, "tab-saved-place"), 0.5f);
    // One box takes the touches for both tabs. It is centred between the markers and raised by
    // half its height, 0.34 / 2 = 0.17, so its lower edge lies level with their midpoint.
    button.collider = &node.Add<BoxCollider>(kTabsHitArea, between + kUp * kTabsHitArea.y / 2.0f);

    button.tabSelectCurve = Curve::Load("curves/menu#tabSelect");
    button.tabUnselectCurve = Curve::Load("curves/menu#tabUnselect");
    // A touch works against the resting place: the selected tab rests 0.05 up and has -0.02 for a
    // touch, the unselected one rests 0.015 down and has 0.03.
    button.selectedLocalPosition = kUp * 0.05f;
    button.unselectedLocalPosition = kUp * -0.015f;
    button.onTouchSelectedLocalPosition = kUp * -0.02f;
    button.onTouchUnselectedLocalPosition = kUp * 0.03f;
    button.touchInSound = SAEffect::Load("audio/ui#buttonIn");
    button.touchOutSound = SAEffect::Load("audio/ui#buttonOut");
    button.touchPressSound = Sound("tab");
    return button;
}

// One system for the whole book, made at the book's origin and not at a slot.
ParticleSystem& AddDeletePuff(Node& book) {
    auto& puff = book.AddChild("Puff", kForward * kAbovePage).Add<ParticleSystem>();
    puff.Configure("particles/book#delete");
    SortLayers(puff.GetNode(), MenuOrder::Effects);
    return puff;
}

// The things on the table around the book. The side picture keeps fingers off the doily under it.
constexpr PropAnswer kTableProps[] = {
    {"crayons", "clips/props#Jiggle", "audio/book#crayonTap"},  {"cocoa", "clips/props#Hop", "audio/book#cupTap"},
    {"scissors", "clips/props#Tilt", "audio/book#scissorsTap"}, {"comb", "clips/props#Jiggle", "audio/book#combTap"},
    {"bow", "clips/props#Flutter", "audio/book#clothTap"},      {"buttons", "clips/props#Hop", "audio/book#buttonsTap"},
    {"ribbon", "clips/props#Sag", "audio/book#clothTap"},       {"plant", "clips/props#Rustle", "audio/book#plantTap"},
    {"mirror", "clips/props#Tilt", "audio/book#mirrorTap"},     {"doily", "clips/props#Tilt", "audio/book#clothTap"},
};

void EnlivenTable(Node& table) {
    AnswerTapsOfAll(table, kTableProps);
}

// These come from the book's own set of sounds, but the GUI holds them, not the book.
void AddSounds(CharacterSelectGUI& gui) {
    gui.polaroidInSound = Sound("polaroidIn");
    gui.polaroidOutSound = Sound("polaroidOut");
    gui.polaroidPressSound = Sound("polaroidPress");
    gui.characterSaveSound = Sound("save");
    gui.pictureLandInBookSound = Sound("polaroidLand");
    gui.turnPageForwardSound = Sound("pageForward");
    gui.turnPageBackwardSound = Sound("pageBackward");
}

}  // namespace

void BuildBook(MainMenuManager& menu, Node& place) {
    Node& table = AddArt(place, "art/book/table", -kForward * kAbovePage);
    SortLayers(table, MenuOrder::Table);
    EnlivenTable(table);
    // Must be loaded before the book's parts, because the slots, tabs and buttons look up their
    // places in it.
    Node& layout = AddArt(place, "art/book/cover");
    SortLayers(layout, MenuOrder::Cover);
    AnswerTaps(layout.Require("bookmark"), {"clips/props#Dangle", "audio/book#clothTap"});

    Node& node = place.AddChild("Book");
    auto& book = node.Add<CharacterSelectBook>();
    BuildPages(book, layout);
    AddSlots(book, layout);
    book.buttonNextPage = &AddPageButton(node, PlaceOf(layout, "next-place"));
    book.buttonPreviousPage = &AddPageButton(node, PlaceOf(layout, "previous-place"));
    book.buttonBookmarkSection = &AddTabs(node, layout);
    book.saveCharacterButton = &AddSaveButton(node, PlaceOf(layout, "save-place"));
    book.deleteCharacterParticleEffect = &AddDeletePuff(node);
    AddSounds(*menu.characterSelectGui);
    menu.characterSelectBook = &book;
}
