/*
 * Glides the capture camera's node each tick toward the tool picked by an index, which the keys
 * step and the number of tools bounds.
 */
#include "devtools/capture/MarketingToolCapture.h"

#include "devtools/capture/MarketingSpawnTools.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"

void MarketingToolCaptureCamera::Setup() {
    _spawnTools = MarketingToolCapture::Instance()->spawnTools;
    _currentIndex = 0;
}

void MarketingToolCaptureCamera::Tick() {
    const std::vector<Node*>& tools = _spawnTools->tools();
    if (tools.empty()) return;

    if (Input::KeyPressed(Key::S) || Input::KeyPressed(Key::Down)) {
        --_currentIndex;
    } else if (Input::KeyPressed(Key::W) || Input::KeyPressed(Key::Up)) {
        ++_currentIndex;
    }
    // Clamped after the step, so the ends don't wrap: with 5 tools, W at index 4 gives 5, which
    // becomes 4 again.
    _currentIndex = Clamp(_currentIndex, 0, int(tools.size()) - 1);
    trans->SetPosition(Lerp(trans->Position(), tools[size_t(_currentIndex)]->Position(), Time::Delta() * speed));
}
