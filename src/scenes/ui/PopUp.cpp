/*
 * Builds the message pop-up as a scrim with a panel over it, the panel holding a tinted plate, a
 * card with icon and text, and a close button. Taps on the pop-up's node and on the close button
 * both end in OnClick(false). Two faders work apart from each other: one fades the whole node
 * while it scales the panel, the other handles the close button alone.
 */
#include "scenes/ui/PopUp.h"

#include "core/sound/SoundDefinitions.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Group.h"
#include "engine/ui/Picture.h"
#include "render/popup/MessagePopUp.h"
#include "render/transitions/SimpleFader.h"
#include "render/widgets/Catchers.h"
#include "scenes/ui/Widgets.h"

namespace {

using MessageType = MessagePopUp::MessageType;

constexpr int kCanvasOrder = 100;
constexpr float kFadeSeconds = 0.3f;

// The group that fades and the box that scales are passed separately, so the scrim can fade
// without growing along with the panel. Alpha 0 and `show` false go together: the fader starts out
// hidden, with nothing to animate.
SimpleFader& AddFader(Node& faded, Ui::Box& scaled) {
    auto& fader = faded.Add<FadeAndScale>();
    fader.group = &faded.Add<Ui::Group>();
    fader.group->alpha = 0.0f;
    fader.show = false;
    fader.fadeDuration = kFadeSeconds;
    fader.fadeCurve = Curve::Load("curves/ui#fade");
    fader.scaleRoot = &scaled;
    fader.sacaleCurve = Curve::Load("curves/ui#popIn");
    return fader;
}

void AddIcon(MessagePopUp& popUp, Node& card) {
    Node& node = Ui::AddBox(card, "icon", {0.0f, -170.0f}, Vec2(220.0f), Ui::kTop).GetNode();
    auto& icon = node.Add<Ui::Picture>();
    // The order fixes the index of each picture in `frames`, from 0 for waiting to 4 for the
    // spinner. Whatever picks a frame by its index depends on it, so add new art at the end.
    for (const char* art : {"art/ui/message-waiting", "art/ui/message-success", "art/ui/message-fail",
                            "art/ui/message-error", "art/ui/spinner"}) {
        icon.frames.push_back(Texture::Load(art));
    }
    icon.texture = icon.frames.front();
    popUp.messageIconImage = &icon;
    popUp.messageIconAnimator = &node.Add<ClipPlayer>("clips/message-icon");
}

void AddCloseButton(MessagePopUp& popUp, Node& panel) {
    Ui::Box& holder = Ui::AddBox(panel, "close", {-50.0f, -50.0f}, Vec2(170.0f), {1.0f, 1.0f});
    // The holder takes the fader's scale and its child the button's press motion. On a single node
    // the two would write over each other's scale.
    popUp.closeButtonFader = &AddFader(holder.GetNode(), holder);
    Ui::Button& button = Widgets::AddPictureButton(Ui::AddFill(holder.GetNode(), "button"), "art/ui/close-button");
    button.clicked.Add(&popUp, [&popUp] { popUp.OnClick(false); });
    // AddPictureButton puts its picture on the same node as the button, which is why Get finds it
    // here.
    popUp.closeButtonBackground = button.GetNode().Get<Ui::Picture>();
}

}  // namespace

MessagePopUp& AddMessagePopUp(Node& parent) {
    Node& node = parent.AddChild("MessagePopUp");
    auto& popUp = node.Add<MessagePopUp>();
    popUp.canvas = &node.Add<Ui::Canvas>();
    popUp.canvas->order = kCanvasOrder;
    popUp.canvas->SetEnabled(false);
    node.Add<SimpleOnClick>().onClickEvent.Add(&popUp, [&popUp](const Ui::Pointer&) { popUp.OnClick(false); });
    Widgets::AddScrim(node);

    popUp.root = &Ui::AddBox(node, "panel", {}, {900.0f, 760.0f});
    // The panel must exist by now, as it is what the fader scales. The group is taken from the
    // fader on the next line, so both work on one alpha.
    popUp.fader = &AddFader(node, *popUp.root);
    popUp.group = popUp.fader->group;
    popUp.background = &Widgets::AddPlate(*popUp.root, Color::Hex(0x3f5d8c));
    popUp.background->borderScale = 2.0f;
    // Three message types have a colour of their own here. The plate starts out in the blue given
    // above.
    popUp.messageBackgroundColors = {{MessageType::Success, Color::Hex(0x2f8263)},
                                     {MessageType::Error, Color::Hex(0xc2414d)},
                                     {MessageType::Fail, Color::Hex(0x7a55a3)}};

    Node& card = Widgets::AddCard(Ui::AddFill(popUp.root->GetNode(), "card", {44.0f, 52.0f})).GetNode();
    Ui::Box::Of(card).SetPosition({0.0f, 10.0f});
    AddIcon(popUp, card);
    // Empty until a message is set. A long one can shrink from 58 to 29, the half that AddLabel
    // allows.
    popUp.messageText = &Widgets::AddLabel(Ui::AddBox(card, "text", {0.0f, -120.0f}, {700.0f, 300.0f}), "", 58.0f);
    AddCloseButton(popUp, popUp.root->GetNode());

    popUp.successSound = SAEffect::Load("audio/ui#success");
    popUp.errorSound = SAEffect::Load("audio/ui#error");
    return popUp;
}
