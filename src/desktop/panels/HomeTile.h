#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

// A button of the desktop's own, at the edge of the start screen. It pops in and out.
class HomeTile : public Component {
public:
    void SetShown(bool shown);
    // Shows the tile once that picture has arrived.
    void ShowPicture(const std::string& address);
    [[nodiscard]] bool IsShown() const { return _shown; }

    Ui::Button* button = nullptr;
    Ui::Picture* picture = nullptr;
    Ui::Group* group = nullptr;
    Curve pop;  // the scale, over the time that appearing takes
    // Brings a picture from the web for the node that wants it, or fails with a std::runtime_error. Without it, every
    // picture is one of the game's own.
    std::function<Task<std::shared_ptr<Texture>>(std::string address, Ref<Node> wanting)> fetchFromWeb;

protected:
    void OnCreate() override { Pose(); }
    void OnFrame() override;

private:
    Task<> FetchPicture(std::string address);
    void Pose();

    bool _shown = false;
    float _popTime = 0.0f;
};
