#pragma once

#include <vector>

#include "engine/ui/Box.h"

// A box's world is the screen, in pixels. Normalised positions are fractions of the screen's width or of its height.
namespace RectTransformExtensions {

enum class NormalizeDimention { width, heigth };

void SetNormalizeDimention(NormalizeDimention dimension);
float GetNormalizationFactor(NormalizeDimention dimension);
Vec3 GetWorldNormalisedPos(const Vec3& position);
Vec3 GetWorldPos(const Vec3& normalized);
Vec3 GetNormalizedWorldPos(const Ui::Box& rect);
// Returns the position in pixels.
Vec3 SetNormalizedWorldPos(Ui::Box& rect, const Vec3& normalized);

// From the screen's top left.
Rect RectTransformToScreenSpace(const Ui::Box& rect);
bool IsOnScreen(const Ui::Box& rect);

}  // namespace RectTransformExtensions

class IOnRectEnterExitScreen {
public:
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

protected:
    ~IOnRectEnterExitScreen() = default;
};

// Tells the listeners on its node when its box comes onto the screen or leaves it.
class RectTransformIsOnScreenTracker : public Component {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    std::vector<Ref<Component>> _listeners;
    bool _isOnScreen = false;
};
