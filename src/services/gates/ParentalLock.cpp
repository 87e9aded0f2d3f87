/*
 * Shows a card that asks for a two-finger swipe in a random direction, and reports the outcome
 * once its node is destroyed. Show makes the gate from a template and hands it the callback;
 * creation picks the direction and loads the texts, and enabling subscribes to the touch
 * recognizer. The back button or the lifting of the last finger starts a short closing routine,
 * which hides the card, then destroys the node and so leads to the callback. A shared flag allows
 * one gate at a time.
 */
#include "services/gates/ParentalLock.h"

#include <ranges>

#include "core/device/DeviceLockFilter.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "engine/task/Wait.h"
#include "engine/text/Bidi.h"
#include "render/transitions/FullscreenOverlay.h"
#include "render/widgets/FancyLabel.h"
#include "services/locale/LocaleService.h"
#include "services/sdk/Facade.h"

namespace {

using Size = ParentalLock::ParentalLockSize;

constexpr const char* kTextsName = "localization";
constexpr const char* kPlainColor = "#000000ff";
constexpr const char* kStressedColor = "#05c805ff";
constexpr Color kDimming{0.0f, 0.0f, 0.0f, 0.5f};
constexpr int kLargeAbove = 800;
constexpr int kMediumAbove = 600;
constexpr float kLingerSeconds = 0.1f;
constexpr float kDimmedSeconds = 0.3f;

// At the small size.
constexpr float kTitleSize = 20.0f;
// The sizes and heights from here on are multiplied by the card's scale when drawn.
constexpr float kMessageSize = 13.0f;
constexpr float kTitleHeight = 20.0f;
constexpr float kMessageHeight = 40.0f;
constexpr float kMessageDrop = 6.0f;
constexpr float kTitleRise = 0.32f;  // of the picture's height

Size SizeForScreen() {
    using enum DisplayMetricsUtil::ResolutionType;
    const auto density = DisplayMetricsUtil::GetResolutionType();
    // Large needs xhdpi and a shorter side above 800 pixels. An xhdpi screen of 720 by 1280 fails
    // that and gets Medium from the next line.
    if (density == xhdpi && std::min(Screen::Width(), Screen::Height()) > kLargeAbove) return Size::Large;
    return density >= hdpi || Screen::Width() > kMediumAbove ? Size::Medium : Size::Small;
}

int ContentScale(Size size) {
    return size == Size::Large ? 4 : size == Size::Medium ? 2 : 1;
}

// The label draws from left to right, so each row's coloured stretches change places as well as their letters.
std::string ToDisplayOrder(const std::string& text) {
    std::string shown;
    for (const FancyLabel::Row& row : FancyLabel::Parse(text)) {
        for (const FancyLabel::Run& run : std::views::reverse(row)) {
            const Color32 color(run.color);
            // Each run gets its own colour tag again, since in the new order it would otherwise
            // take the colour of the run now before it.
            shown += fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
            shown += Bidi::ToVisual(run.text);
        }
        shown += '\n';
    }
    return shown;
}

}  // namespace

void ParentalLock::Show(ParentalLockDelegate onComplete) {
    // While a gate is up, a further call is dropped and its callback is not called.
    if (visible) return;
    const auto gate = Resources<Template<ParentalLock>>::Load(kResourceName);
    if (!gate) {
        Log::Error("No {} has been registered", kResourceName);
        // Without a template the answer is an immediate false, and the flag stays down so that a
        // later call can try again.
        return onComplete(false);
    }
    gate->Instantiate()._onComplete = std::move(onComplete);
    visible = true;
}

void ParentalLock::OnCreate() {
    auto& overlay = GetNode().Add<FullscreenOverlay>();
    overlay.SetColor(kDimming);
    overlay.SetGUIDepth(1);
    GetNode().Add<ImmediateLayer>(Delegate<>(this, &ParentalLock::OnGUI));
    // The direction must be set before LoadTexts, which uses it to choose the message.
    _direction = SwipeDirection(Random::Range(0, int(SwipeDirection::Down) + 1));
    LoadTexts();
}

void ParentalLock::LoadTexts() {
    const Json languages = Json::Load(kTextsName);
    std::string language = VoskSprout::Facade::DeviceInfo()["Language"].String("");
    // The "default" texts stand in for a language that the file lacks, and then also decide the
    // reading direction.
    if (!languages.Has(language)) {
        Log::Info("No language found for {}", language);
        language = "default";
    }
    const Json texts = languages[language];
    const auto load = [&](const std::string& key) {
        // The texts hold format fields for the two colours, plain first and stressed second. They
        // come from data, so the format is checked only at run time.
        const std::string text = fmt::format(fmt::runtime(texts[key].String()), kPlainColor, kStressedColor);
        return Vosk::LocaleService::IsLanguageRTL(language) ? ToDisplayOrder(text) : text;
    };
    _title = load("parental-lock-title");
    _message = load(fmt::format("parental-lock-direction-{}", ToString(_direction)));
    _font = Font::Get(texts["parental-lock-font"].OneOf<Font::Style>(
        {{"regular", Font::Style::Regular}, {"bold", Font::Style::Bold}, {"italic", Font::Style::Italic}}));
    _fontPadding = std::stoi(texts["parental-lock-font-padding"].String());
}

void ParentalLock::OnEnable() {
    // OnFingerUp compares against this to ignore touches that began before the gate was enabled.
    _startTime = Time::Now();
    _capture.emplace();
    recognizer->twoFingerSwipe.Add(this, &ParentalLock::OnSwipe);
    recognizer->fingerDown.Add(this, &ParentalLock::OnFingerDown);
    recognizer->fingerUp.Add(this, &ParentalLock::OnFingerUp);
}

void ParentalLock::OnDisable() {
    // Undoes each step of OnEnable, so that a disabled gate gets no touch events.
    _capture.reset();
    recognizer->twoFingerSwipe.Remove(this, &ParentalLock::OnSwipe);
    recognizer->fingerDown.Remove(this, &ParentalLock::OnFingerDown);
    recognizer->fingerUp.Remove(this, &ParentalLock::OnFingerUp);
}

void ParentalLock::OnFrame() {
    if (Input::RawBackPressed()) StartClosing();
}

// Also when the scene ends under it, or no gate could ever be shown again.
void ParentalLock::OnDestroy() {
    // The flag is lowered before the callback runs, so that the callback may itself show a new
    // gate.
    visible = false;
    _onComplete(_result);
}

Rect ParentalLock::Card() const {
    const Vec2 room = Screen::Size() / backgroundSize;
    // The picture grows by the size's scale unless the screen is too small. At scale 2, a 300 by
    // 200 picture on a 500 by 800 screen has room for only 500 / 300 = 1.67, so the card is 500
    // wide and 333 high.
    const Vec2 size = backgroundSize * std::min({float(ContentScale(SizeForScreen())), room.x, room.y});
    const Vec2 corner = (Screen::Size() - size) / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

void ParentalLock::OnGUI() const {
    if (!_guiActive) return;
    const Rect card = Card();
    // Taken from the card as fitted, so the text shrinks along with the picture on a small screen.
    const float scale = card.width / backgroundSize.x;
    // The drop is in screen pixels from the card's centre, already scaled, while the height and
    // font size are scaled here.
    const auto write = [&](const std::string& text, float drop, float height, float fontSize) {
        FancyLabel::DrawTextWithSize({card.x, card.Center().y + drop, card.width, height * scale}, text, _font, nullptr,
                                     nullptr, int(fontSize * scale), TextAlign::Center, float(_fontPadding) * scale);
    };
    Immediate::Picture(card, background);
    // On a card 400 pixels high, the title's box starts 128 pixels above the centre.
    write(_title, -kTitleRise * card.height, kTitleHeight, kTitleSize);
    write(_message, kMessageDrop * scale, kMessageHeight, kMessageSize);
}

void ParentalLock::OnFingerDown() {
    // The count is raised inside the log call, so the line can't be removed without losing the
    // count. OnFingerUp lowers it in the same way.
    Log::Info("OnFingerDown -> Fingers down: {}", ++_fingersDown);
}

void ParentalLock::OnFingerUp(float secondsHeld) {
    // The finger went down before the gate was listening, so its release must not close the gate.
    if (_fingersDown == 0) return Log::Info("Finger up without being down");
    Log::Info("OnFingerUp -> Fingers down: {}", _fingersDown--);
    // The touch must have begun after the gate was enabled. If it was enabled at 10.0 and a finger
    // held for 0.6 seconds lifts at 10.4, the gate stays. It also stays while another finger is
    // still down.
    if (Time::Now() - _startTime >= secondsHeld && recognizer->TouchCount() == 0) StartClosing();
}

void ParentalLock::StartClosing() {
    // Several events can ask for closing, and only the first starts the routine.
    if (!_closing) _closing = Close();
}

Task<> ParentalLock::Close() {
    co_await Wait::Seconds(kLingerSeconds);
    // This hides only the card; the dimming overlay stays until the node is destroyed.
    _guiActive = false;
    co_await Wait::Seconds(kDimmedSeconds);
    GetNode().Destroy();
}
