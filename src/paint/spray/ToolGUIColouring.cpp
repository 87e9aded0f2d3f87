/*
 * Lets a can icon set the size of the shared spray tool, show stripes on its own materials and
 * play its sounds. Since the cans share one tool, an icon counts as selected only while the tool
 * also has its size. That size is set before the base class handles a press or selection.
 */
#include "paint/spray/ToolGUIColouring.h"

#include "core/device/LockFilterManager.h"
#include "core/game/Game.h"
#include "core/inject/VoskInjector.h"
#include "core/sound/AudioManager.h"
#include "core/touch/STTouch.h"
#include "engine/base/Time.h"
#include "engine/gfx/Material.h"
#include "salon/tools/ToolManager.h"

namespace {

constexpr float kUnselectSoundPause = 0.4f;
constexpr float kUnselectSoundPan = 0.4f;

}  // namespace

void ToolGUIColouring::Setup() {
    ToolGUI::Setup();
    const LockFilterManager& device = *Vosk::Inject::VoskInjector::Resolve<LockFilterManager>();
    for (Renderer* renderer : canRenderers) {
        // Each renderer gets its own copy, so colouring this can leaves the shared material
        // unchanged.
        renderer->material = _canMaterials.emplace_back(device.finalSprayCanMaterial->Copy());
    }
}

void ToolGUIColouring::Press(STTouch* touch) {
    // This has to come before SetSpraySize, which makes the sizes equal. Pressing the can already
    // in use stays silent, as does a call without a touch.
    if (touch && Spray().paintSize() != paintSize) {
        AudioManager::PlayEffect(canSelectSound, AudioManager::GetPan(touch->Position.x));
    }
    SetSpraySize();
    ToolGUI::Press(touch);
}

void ToolGUIColouring::AnimateSelectGUI() {
    SetSpraySize();
    ToolGUI::AnimateSelectGUI();
}

void ToolGUIColouring::AnimateUnselectGUI() {
    // After a sound at 0 s, a call at 0.3 s is silent and one at 0.5 s plays again.
    if (Time::Now() - _lastTimePlayedUnselectSound >= kUnselectSoundPause) {
        AudioManager::PlayEffect(canUnselectSound,
                                 paintSize == PaintSizeType::Big ? -kUnselectSoundPan : kUnselectSoundPan);
        _lastTimePlayedUnselectSound = Time::Now();
    }
    ToolGUI::AnimateUnselectGUI();
}

bool ToolGUIColouring::IsSelectedTool(ToolType type) const {
    return type == ToolType::Paint && Spray().paintSize() == paintSize;
}

void ToolGUIColouring::SetSpraySize() {
    Spray().SetPaintSize(paintSize);
}

void ToolGUIColouring::SetCanColors(const ColorStripes& colors) {
    for (const std::shared_ptr<Material>& material : _canMaterials) {
        ShowStripes(*material, colors);
    }
}

ToolPaint& ToolGUIColouring::Spray() {
    // A cast to a reference throws std::bad_cast if the tool is of another type, instead of giving
    // null.
    return dynamic_cast<ToolPaint&>(*Game::Instance()->toolManager->ToolTypeToTool(ToolType::Paint));
}
