/*
 * Builds the keypad gate, with a portrait and a landscape layout under one node. Both layouts come
 * from AddLayout and differ just in their Arrangement, and their buttons all report to the same
 * ParentalLockGUI by id. ParentalLockView is added last; it gets that GUI, the clips that show and
 * hide each layout, the sounds and the localized texts.
 */
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Template.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "scenes/gates/Gates.h"
#include "scenes/ui/Widgets.h"
#include "services/gates/ParentalLockView.h"
#include "services/locale/Locale.h"

namespace {

using Vosk::UI::ParentalLockGUI;
using Vosk::UI::ParentalLockView;
using ButtonId = ParentalLockGUI::ButtonId;

// Where things stand, from the middle of the card.
struct Arrangement {
    const char* name;
    Vec2 cardSize;
    Vec2 padlock;
    Vec2 title;
    Vec2 instructions;
    Vec2 slots;
    Vec2 information;
    // The key "2" is the keypad's origin: the other keys are placed in whole steps of kKeyPitch
    // from it.
    Vec2 keyTwo;
};

// A single column: the keys' lowest row is centred at 95 - 3 * 186 = -463 and ends at -550.5,
// above the information, which starts at -585. The padlock's middle is 10 below the card's upper
// edge, so half of it stands out.
constexpr Arrangement kPortrait{.name = "portrait",
                                .cardSize = {920, 1580},
                                .padlock = {0, 780},
                                .title = {0, 610},
                                .instructions = {0, 485},
                                .slots = {0, 310},
                                .information = {0, -655},
                                .keyTwo = {0, 95}};
// Two columns. The texts, 750 wide around x = -390, end at -15, and the keys around x = 390 begin
// at 44.
constexpr Arrangement kLandscape{.name = "landscape",
                                 .cardSize = {1680, 900},
                                 .padlock = {-390, 420},
                                 .title = {-390, 240},
                                 .instructions = {-390, 105},
                                 .slots = {-390, -80},
                                 .information = {-390, -290},
                                 .keyTwo = {390, 275}};

constexpr int kCanvasOrder = 90;
constexpr int kYearDigits = 4;
constexpr Color kDenim = Color::Hex(0x3f5d8c);
constexpr Vec2 kSlotSize{136, 175};
constexpr float kSlotPitch = 156;
constexpr Vec2 kKeySize{220, 175};
// The y step is negative, so that row numbers grow downwards.
constexpr Vec2 kKeyPitch{236, -186};
constexpr float kKeyBorder = 68;
constexpr Vec2 kKeyFace{0, 8};  // the middle of a key's top
constexpr float kTextWidth = 750;

Ui::Picture& AddPicture(Ui::Box& box, std::string_view art) {
    return box.GetNode().Add<Ui::Picture>(Texture::Load(art));
}

ParentalLockGUI::FittedText AddText(Node& card, std::string name, Vec2 position, float height, Vec2 sizeLimits,
                                    const Color& color) {
    // The label starts at the upper limit, and both limits go to the GUI along with it, as the
    // range for fitting the text.
    Ui::Box& box = Ui::AddBox(card, std::move(name), position, {kTextWidth, height});
    return {&Widgets::AddLabel(box, "", sizeLimits.y, color), sizeLimits};
}

ParentalLockGUI::Digits AddSlots(Node& card, Vec2 middle) {
    ParentalLockGUI::Digits digits;
    for (int i = 0; i < kYearDigits; ++i) {
        // Centres the row on its middle: four slots stand at -234, -78, 78 and 234, with gaps of
        // 20 between them.
        const Vec2 offset{(float(i) - (kYearDigits - 1) / 2.0f) * kSlotPitch, 0};
        Node& slot = AddPicture(Ui::AddBox(card, "slot", middle + offset, kSlotSize), "art/ui/digit-slot").GetNode();
        digits.UiTexts.push_back(&Widgets::AddLabel(Ui::AddFill(slot, "digit"), "", 112));
    }
    return digits;
}

ParentalLockGUI::Button Bind(Ui::Button& button, ParentalLockGUI& gui, ButtonId id) {
    // The id is captured by value, as it is a parameter that ends with this call. The GUI is
    // captured by reference, and its node is the ancestor of the layouts that hold the buttons.
    button.clicked.Add(&gui, [&gui, id] { gui.OnButtonPressed(int(id)); });
    return {&button};
}

// As on a telephone. The digits come first, each at its own index.
ParentalLockGUI::Keypad AddKeys(Node& card, ParentalLockGUI& gui, Vec2 keyTwo) {
    ParentalLockGUI::Keypad keypad;
    for (int digit = 0; digit <= 9; ++digit) {
        // Columns run from -1 to 1 around the key "2". Digit 7 gives 6 % 3 - 1 = -1 and 6 / 3 = 2,
        // so it stands at (-236, -372) from that key. Zero would break the formula and has its own
        // cell below 8.
        const Vec2 cell = digit == 0 ? Vec2(0, 3) : Vec2((digit - 1) % 3 - 1, (digit - 1) / 3);
        Ui::Box& box = Ui::AddBox(card, fmt::format("digit{}", digit), keyTwo + cell * kKeyPitch, kKeySize);
        Ui::Button& key = Widgets::AddPictureButton(box, "art/ui/keypad-key");
        auto& face = *box.GetNode().Get<Ui::Picture>();
        // The key's picture is stretched to the key's size instead of keeping its shape, and the
        // border is set for that. AddPictureButton has to put the picture on the box's own node
        // for this lookup to work.
        face.keepAspect = false;
        face.border = kKeyBorder;
        Widgets::AddLabel(Ui::AddBox(box.GetNode(), "label", kKeyFace, kKeySize), std::to_string(digit), 92);
        // The id is the digit's own number, so the enum's first ten values must stay 0 to 9.
        keypad.UiButtons.push_back(Bind(key, gui, ButtonId(digit)));
    }
    Ui::Box& box = Ui::AddBox(card, "backspace", keyTwo + Vec2(1, 3) * kKeyPitch, {kKeySize.x, 140});
    // Added after the digits, so it has index 10 and leaves theirs alone.
    keypad.UiButtons.push_back(Bind(Widgets::AddPictureButton(box, "art/ui/backspace"), gui, ButtonId::Delete));
    return keypad;
}

// The clips move "sheet" and the shake moves the card on it, so that neither undoes the other.
ParentalLockGUI::Layout AddLayout(ParentalLockGUI& gui, const Arrangement& at) {
    ParentalLockGUI::Layout layout;
    layout.root = &gui.GetNode().AddChild(at.name);
    layout.UiCanvas = &layout.root->Add<Ui::Canvas>();
    layout.UiCanvas->order = kCanvasOrder;
    layout.UiCanvas->readsRawInput = true;
    // The scrim is made before the sheet, so it lies behind the card. It is outside the sheet and
    // therefore doesn't move with it.
    layout.UiOverlay = &Widgets::AddScrim(*layout.root).GetNode();

    Node& sheet = Ui::AddFill(*layout.root, "sheet").GetNode();
    sheet.Add<Ui::Group>();
    Node& card = Widgets::AddCard(Ui::AddBox(sheet, "card", {0, -20}, at.cardSize)).GetNode();
    layout.BackgroundRectTransform = &card;
    AddPicture(Ui::AddBox(card, "padlock", at.padlock, Vec2(200)), "art/ui/padlock");
    layout.TitleUiText = AddText(card, "title", at.title, 100, {40, 76}, Widgets::kCoral);
    layout.InstructionsUiText = AddText(card, "instructions", at.instructions, 134, {30, 52}, Widgets::kInk);
    layout.InformationUiText = AddText(card, "information", at.information, 140, {24, 36}, kDenim);
    layout.UiDigits = AddSlots(card, at.slots);
    layout.UiKeypad = AddKeys(card, gui, at.keyTwo);
    // Hung from the card's upper right corner: the middle is 30 inside and half a side is 80, so
    // it stands out by 50.
    Ui::Box& close = Ui::AddBox(card, "cancel", {-30, -30}, Vec2(160), {1, 1});
    layout.CancelButton = Bind(Widgets::AddPictureButton(close, "art/ui/close-button"), gui, ButtonId::Cancel);
    return layout;
}

ParentalLockView& BuildKeypadGate(Node& node) {
    node.Add<SoundSource>();
    auto& gui = node.Add<ParentalLockGUI>();
    // The GUI must exist before its layouts, because their nodes go below its node and their
    // buttons call it.
    gui.PortraitLayout = AddLayout(gui, kPortrait);
    gui.LandscapeLayout = AddLayout(gui, kLandscape);

    auto& view = node.Add<ParentalLockView>();
    view.ParentalLockGui = &gui;
    // These names have to match the clips in clips/keypad, which holds a pair for each layout.
    view.ParentalLockAnimation = &node.Add<ClipPlayer>("clips/keypad");
    view.ShowClipPortrait = "showPortrait";
    view.HideClipPortrait = "hidePortrait";
    view.ShowClipLandscape = "showLandscape";
    view.HideClipLandscape = "hideLandscape";
    view.SetAudio(SoundClip::Load("sounds/ui/keypad-tap"), SoundClip::Load("sounds/ui/keypad-wrong"));

    using namespace Vosk::Locale;
    // Looked up once, while the gate is built. A later change of language needs another SetTexts
    // or a new gate.
    view.SetTexts(GetLocalizedString("PARENTAL_LOCK_TITLE"), GetLocalizedString("PARENTAL_LOCK_INSTRUCTIONS_TEXT"),
                  GetLocalizedString("PARENTAL_LOCK_INFO_TEXT"), IsCurrentLanguageRTL());
    return view;
}

}  // namespace

ParentalLockView& AddKeypadGate(Node& parent) {
    return Template<ParentalLockView>("KeypadGate", BuildKeypadGate).Instantiate(&parent);
}
