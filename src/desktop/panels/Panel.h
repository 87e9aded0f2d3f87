#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

// Something that the desktop shows over the game, which gets no touches and no back key meanwhile.
// It runs on unscaled time.
class Panel : public Component {
public:
    // Raises `closed`, hands the input back, and fades away. Does nothing the second time.
    void Close();
    [[nodiscard]] bool IsOpen() const { return _capture.has_value(); }

    Event<> closed;
    Ui::Group* group = nullptr;
    Node* card = nullptr;  // pops up, if there is one
    float fadeInSeconds = 0.2f;
    float fadeOutSeconds = 0.15f;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Show(float amount);

    std::optional<Input::Capture> _capture;
    float _shown = 0.0f;
};
