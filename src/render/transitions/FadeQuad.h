#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

// Lays a colour over what its node's camera has drawn, and fades that colour.
class FadeQuad : public Component {
public:
    // The one made last.
    static FadeQuad* Instance() { return _instance; }

    // Both stop a running fade, and return the seconds that theirs will take.
    float FadeInColor(const Color& color, bool stopDrawAfterFade);
    // When it interrupts a fade, it heads for the hue that that one had reached, whatever `fromCurrentColor` says.
    float FadeOutColor(const Color& color, bool stopDrawAfterFade, bool fromCurrentColor = false);
    void SetColor(const Color& color);
    [[nodiscard]] Color GetCurrentColor() const;
    [[nodiscard]] bool IsFading() const { return !_fade.Done(); }

    Curve fadeCurve = Curve::Linear(0, 0, 1, 1);
    std::shared_ptr<Material> material;  // it works on a copy; the default material when null
    Delegate<> onFinishFading;
    static inline Color lastFadeColor = kWhite;  // of the latest fade-in

protected:
    void OnCreate() override;

private:
    float StartFade(const Color& from, const Color& to, bool stopDrawAfterFade);
    Task<> Fade(Color from, Color to, bool stopDrawAfterFade);
    void Draw();

    static inline Ref<FadeQuad> _instance;
    bool _draw = true;
    Task<> _fade;
};
