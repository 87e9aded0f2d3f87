/*
 * Builds the desktop's title card, settings screen and web panel in code, with looks read from
 * product/desktop. Each public function wraps a Fill function in a Template and instantiates it at
 * once; the Fill function puts a canvas, a Panel and the contents on the new node. The settings
 * screen and the web panel go through AddDialog, which makes the card and its closing button,
 * while the title card takes the bare AddPanel and lays art layers on it. Closing runs through
 * Panel::Close in all three. Offsets have y upwards, so what hangs from the card's top has a
 * negative y.
 */
#include "core/device/VoskSetting.h"
#include "desktop/DesktopLayer.h"
#include "desktop/device/Address.h"
#include "desktop/panels/Panel.h"
#include "desktop/panels/TitleCard.h"
#include "engine/base/Files.h"
#include "engine/gfx/Art.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture.h"
#include "engine/scene/Template.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "scenes/desktop/Desktop.h"
#include "services/locale/Locale.h"

namespace {

constexpr int kPanelOrder = 1000;
constexpr Color kPlum = Color::Hex(0x3b2a4d);
constexpr Color kCoral = Color::Hex(0xf0725c);
constexpr Color kDenim = Color::Hex(0x3f5d8c);
constexpr Color kMint = Color::Hex(0xa9dccd);
constexpr float kShadeAlpha = 0.7f;

// In the canvas's units.
constexpr float kCardWidth = 940.0f;
constexpr float kCardBorder = 64.0f;
constexpr float kInnerWidth = 780.0f;
constexpr float kHeadHeight = 210.0f;
constexpr float kFootHeight = 130.0f;
constexpr float kRowHeight = 165.0f;
constexpr float kIconSide = 128.0f;
constexpr float kButtonSide = 180.0f;
constexpr Vec2 kTrackSize{176.0f, 96.0f};
// Half of the track's spare length: the knob is as wide as the track is high, so (176 - 96) / 2 =
// 40 from the middle brings it flush with the end.
constexpr float kKnobTravel = 40.0f;
constexpr float kTitleUnitsPerMetre = 900.0f;

constexpr size_t kLongestAddressShown = 300;

Ui::Picture& AddPicture(Node& parent, const char* name, std::shared_ptr<Texture> texture, Vec2 position, Vec2 size,
                        Vec2 anchor = Ui::kCenter) {
    return Ui::AddBox(parent, name, position, size, anchor).GetNode().Add<Ui::Picture>(std::move(texture));
}

// It shrinks to fit its box.
Ui::Label& AddLabel(Ui::Box& box, std::string text, float size, Color color) {
    auto& label = box.GetNode().Add<Ui::Label>(std::move(text), size);
    label.minSize = size / 2.0f;
    label.color = color;
    label.style.font = Font::Get(Font::Style::Bold);
    return label;
}

// The text is looked up while the panel is being built, so an open panel keeps the language it was
// made in.
Ui::Label& AddLocalized(Ui::Box& box, const std::string& key, float size, Color color) {
    Ui::Label& label = AddLabel(box, Vosk::Locale::GetLocalizedString(key), size, color);
    label.style.rightToLeft = Vosk::Locale::IsCurrentLanguageRTL();
    return label;
}

// A canvas that is filled with one colour.
Panel& AddPanel(Node& node, Color ground) {
    auto& canvas = node.Add<Ui::Canvas>();
    canvas.order = kPanelOrder;
    canvas.readsRawInput = true;
    auto& panel = node.Add<Panel>();
    panel.group = &node.Add<Ui::Group>();
    Ui::AddFill(node, "ground").GetNode().Add<Ui::Picture>().color = ground;
    return panel;
}

// A card over the shaded game, with a title above room of that height and a closing button on its lower edge.
Panel& AddDialog(Node& node, const std::string& titleKey, float room, const char* buttonArt) {
    Panel& panel = AddPanel(node, kPlum.WithAlpha(kShadeAlpha));
    const Vec2 size{kCardWidth, kHeadHeight + room + kFootHeight};
    // A wide window has little height.
    Node& holder = Ui::AddBox(node, "holder", {}, size).GetNode();
    // The card is centred and its button reaches 80 below the lower edge (centre 10 above it, half
    // a side of 90). The 1.5 button sides add 270, or 135 above and below, which covers that. With
    // three switches the card is 210 + 495 + 130 = 835 high, so it shrinks once the window has
    // less than 1105 units. The scale is worked out once, from the size at building.
    holder.SetLocalScale(std::min(1.0f, Ui::Box::Of(node).Size().y / (size.y + 1.5f * kButtonSide)));

    Ui::Picture& card = AddPicture(holder, "card", Texture::Load("art/ui/card"), {}, size);
    card.border = kCardBorder;
    panel.card = &card.GetNode();
    AddLocalized(Ui::AddBox(*panel.card, "title", {0.0f, -120.0f}, {kInnerWidth, 130.0f}, Ui::kTop), titleKey, 84.0f,
                 kCoral);

    Ui::Picture& face =
        AddPicture(*panel.card, "close", Texture::Load(buttonArt), {0.0f, 10.0f}, Vec2(kButtonSide), Ui::kBottom);
    face.keepAspect = true;
    auto& button = face.GetNode().Add<Ui::Button>();
    button.face = &face;
    button.clicked.Add(&panel, &Panel::Close);
    return panel;
}

// All of the row answers to a tap.
void AddSwitchRow(Node& row, const SettingsSwitch& setting) {
    const bool mirrored = Vosk::Locale::IsCurrentLanguageRTL();
    // The sign of the reading direction. Left to right, the icon stands at x = -326 and the track
    // at 302; for a mirrored language both change sides, and the text's offset and alignment
    // follow.
    const float ahead = mirrored ? -1.0f : 1.0f;
    const Json look = Json::Load("product/desktop#switches")[setting.key];
    row.Add<Ui::Graphic>();
    if (look.Has("icon")) {
        AddPicture(row, "icon", Texture::Load(look["icon"].String()), {-ahead * (kInnerWidth - kIconSide) / 2.0f, 0.0f},
                   Vec2(kIconSide));
    }
    Ui::Box& text = Ui::AddBox(row, "text", {-ahead * 20.0f, 0.0f}, {420.0f, kIconSide});
    // A switch whose entry names no text uses its own key as the key of the text.
    AddLocalized(text, look["text"].String(setting.key), 50.0f, kPlum).style.align =
        mirrored ? TextAlign::Right : TextAlign::Left;

    Node& track = AddPicture(row, "track", Texture::Load("art/ui/toggle-track-off"),
                             {ahead * (kInnerWidth - kTrackSize.x) / 2.0f, 0.0f}, kTrackSize)
                      .GetNode();
    auto& toggle = row.Add<Ui::Toggle>();
    toggle.mark = &AddPicture(track, "on", Texture::Load("art/ui/toggle-track-on"), {}, kTrackSize);
    toggle.face = &AddPicture(track, "knob", Texture::Load("art/ui/toggle-knob"), {}, Vec2(kTrackSize.y));
    toggle.knob = &Ui::Box::Of(toggle.face->GetNode());
    toggle.knobTravel = kKnobTravel;
    // The state is set before the listener is added, so that showing the stored value can't write
    // it back through Store. The listener holds its own copy of the setting, because the caller's
    // list may be gone by the time of a tap.
    toggle.SetOn(setting.IsOn());
    toggle.changed.Add([setting](bool on) { setting.Store(on); });
}

// The game's own pages name the texts that they show.
Json ReadOwnPage(const std::string& address) {
    // An address that isn't one of the game's own, a file that can't be read and a text that
    // doesn't parse all end as an empty Json. FillWebPanel then finds no "text" in it and shows
    // the bare address.
    const std::optional<std::filesystem::path> file = Address::OwnFile(address);
    return file ? Json::TryParse(Files::Read(*file).value_or("")).value_or(Json()) : Json();
}

// The layer's x axis runs against the canvas's, so x changes sign while y stays. A layer pivot at
// x = 0.2 lands at -180.
Node& AddLayer(Node& parent, const Art::Layer& layer) {
    const Rect area = layer.sprite->area;
    const Vec2 pivot = Vec2(-layer.pivot.x, layer.pivot.y) * kTitleUnitsPerMetre;
    Node& node = AddPicture(parent, layer.name.c_str(), layer.sprite->texture, pivot, area.Size() * kTitleUnitsPerMetre)
                     .GetNode();
    // Puts the box's pivot on the sprite's own origin, with x mirrored as above. An area from x =
    // -0.1 to 0.3 has the fraction 0.3 / 0.4 = 0.75, where the unmirrored one would be 0.25.
    Ui::Box::Of(node).pivot = Vec2(area.Max().x, -area.y) / area.Size();
    return node;
}

Panel& FillTitleCard(Node& node) {
    Panel& panel = AddPanel(node, kPlum);
    // The button sits on the panel's root and not on a picture, so the whole card is the closing
    // button.
    node.Add<Ui::Button>().clicked.Add(&panel, &Panel::Close);
    const Json timing = Json::Load("product/desktop#titleCard");
    panel.fadeOutSeconds = timing["fadeOut"].Float();

    auto& card = node.Add<TitleCard>();
    card.panel = &panel;
    card.seconds = timing["seconds"].Float();
    card.hop = Curve::Load("product/desktop#pop");
    card.nod = Curve::FromJson(timing["nod"]);
    const std::shared_ptr<Art> art = Art::Load("art/ui/title-card");
    // The delays decide which layers of the art are used and in what order their nodes are made. A
    // layer without an entry here isn't shown.
    for (const auto& [layer, delay] : timing["delays"].Members()) {
        card.pieces.push_back({&AddLayer(node, art->GetLayer(layer)), delay.Float()});
    }
    // Looked up by node name, so it has to follow the loop, and the delays must list a layer of
    // that name.
    card.mascot = &node.Require("fox");

    using namespace Vosk::Settings;
    card.jingle = &node.Add<SoundSource>();
    card.jingle->clip = SoundClip::Load("music/intro-jingle");
    // The source is made with the music off too and is merely muted, so the card's jingle is set
    // in either case.
    card.jingle->mute = !VoskSettingExtensions::IsEnabled(VoskSetting::Music);
    return panel;
}

Panel& FillSettingsScreen(Node& node, const std::vector<SettingsSwitch>& switches) {
    Panel& panel = AddDialog(node, "SETTINGS_TITLE", float(switches.size()) * kRowHeight, "art/ui/tick-button");
    // The middle of the first row. With three switches the rows stand at -292.5, -457.5 and
    // -622.5, and the last one ends at -705, just where the card's foot of 130 begins. AddDialog
    // gets the same count times kRowHeight as its room, so the two must change together.
    float y = -kHeadHeight - kRowHeight / 2.0f;
    for (const SettingsSwitch& setting : switches) {
        AddSwitchRow(Ui::AddBox(*panel.card, setting.key, {0.0f, y}, {kInnerWidth, kRowHeight}, Ui::kTop).GetNode(),
                     setting);
        y -= kRowHeight;
    }
    return panel;
}

Panel& FillWebPanel(Node& node, const std::string& address) {
    constexpr float kTextHeight = 520.0f;
    constexpr float kPlateHeight = 220.0f;
    const Json page = ReadOwnPage(address);
    // A page of the game's own gives keys for its text and, if it likes, its title; the address
    // goes in small print above the text. Anything else gets a plate that shows the address
    // itself.
    const bool own = page.Has("text");
    Panel& panel = AddDialog(node, page["title"].String("WEB_PAGE_TITLE"), own ? kTextHeight : kPlateHeight,
                             "art/ui/close-button");
    if (own) {
        Ui::Box& text = Ui::AddBox(*panel.card, "text", {0.0f, -kHeadHeight - kTextHeight / 2.0f},
                                   {kInnerWidth, kTextHeight}, Ui::kTop);
        AddLocalized(text, page["text"].String(), 48.0f, kPlum);
        AddLabel(Ui::AddBox(*panel.card, "address", {0.0f, -kHeadHeight + 10.0f}, {kInnerWidth, 40.0f}, Ui::kTop),
                 address, 26.0f, kDenim);
        return panel;
    }
    Ui::Picture& plate = AddPicture(*panel.card, "plate", Texture::Load("art/ui/button-plate-white"),
                                    {0.0f, -kHeadHeight - kPlateHeight / 2.0f}, {kInnerWidth, kPlateHeight}, Ui::kTop);
    plate.border = 56.0f;
    plate.color = kMint;
    // The address goes through AddLabel, since it is no key to look up. The cut bounds what the
    // label has to lay out.
    AddLabel(Ui::AddFill(plate.GetNode(), "address", {36.0f, 24.0f}), address.substr(0, kLongestAddressShown), 44.0f,
             kDenim);
    return panel;
}

}  // namespace

Panel& BuildTitleCard() {
    return Template<Panel>("TitleCard", FillTitleCard).Instantiate();
}

Panel& BuildSettingsScreen(const std::vector<SettingsSwitch>& switches) {
    // The builder captures by reference, which holds because the template is instantiated in this
    // same statement, while the caller's list still exists.
    return Template<Panel>("SettingsScreen", [&](Node& node) -> Panel& { return FillSettingsScreen(node, switches); })
        .Instantiate();
}

Panel& BuildWebPanel(const std::string& address) {
    return Template<Panel>("WebPanel", [&](Node& node) -> Panel& { return FillWebPanel(node, address); }).Instantiate();
}
