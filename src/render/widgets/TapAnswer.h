#pragma once

#include <memory>

#include "core/touch/STTouch.h"
#include "engine/base/Name.h"
#include "engine/scene/Component.h"

class SAEffect;

// A prop that answers a finger put down on it: it plays a clip from the top and a sound. It neither claims the finger
// nor minds who did, so a stroke of a tool that starts on the prop goes on as it would. A finger that lands on the
// character, an icon, a worn thing or scenery before the prop is theirs, not the prop's.
// It lives on the main thread and listens to the scene's touch router from its start to its destruction.
class TapAnswer : public Component {
public:
    Collider* target = nullptr;
    ClipPlayer* motion = nullptr;  // may be null
    Name clip = "Tapped";
    std::shared_ptr<SAEffect> sound;  // may be null

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTouch(TouchList& touches);
    void Answer(const STTouch& touch) const;
};
