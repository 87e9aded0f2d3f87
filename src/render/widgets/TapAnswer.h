#pragma once

#include <memory>
#include <vector>

#include "core/touch/STTouch.h"
#include "engine/base/Name.h"
#include "engine/scene/Component.h"

class ParticleSystem;
class SAEffect;

// A prop that answers a finger put down on it: it plays a clip from the top, or bursts into sparkles, and a sound. It
// neither claims the finger nor minds who did, so a stroke of a tool that starts on the prop goes on as it would. A
// finger that lands on the character, an icon, a worn thing, scenery or another prop before the prop is theirs, not the
// prop's, and so is one on a button of the interface. It lives on the main thread and listens to the scene's touch
// router from its start to its destruction.
class TapAnswer : public Component {
public:
    Collider* target = nullptr;
    ClipPlayer* motion = nullptr;  // may be null
    Name clip = "Tapped";
    std::shared_ptr<SAEffect> sound;  // may be null
    // The layers, with all below them, whose ink is the prop's own; the prop itself when empty. Where the areas of two
    // props meet, the one whose ink is under the finger answers.
    std::vector<const Node*> inked;
    // For a frame round a hole: a finger that comes near its ink, but not onto it, passes through to what is behind.
    bool onInkAlone = false;
    // For a prop that is only printed and cannot move: they burst where the finger comes down. May be null.
    ParticleSystem* sparkles = nullptr;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnTouch(TouchList& touches);
    // Whether the ray meets another prop before this one: a nearer one, or one drawn over this in the same drawing.
    [[nodiscard]] bool BehindAnotherProp(const Ray& ray, float distance) const;
    [[nodiscard]] bool InkUnder(const Ray& ray) const;
    void Answer(const STTouch& touch, const Vec3& where) const;
};
