#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

class Panel;

// The maker's card, shown in place of the intro movie. It stops the game's clock, as a phone's movie player would:
// otherwise the menu's own opening would play unseen behind it.
class TitleCard : public Component {
public:
    struct Piece {
        Node* node;
        float delay;
    };

    Panel* panel = nullptr;
    SoundSource* jingle = nullptr;
    float seconds = 0.0f;
    std::vector<Piece> pieces;  // each hops in
    Curve hop;                  // a piece's scale, from its delay on
    Node* mascot = nullptr;
    Curve nod;  // the mascot's turn

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override { ReleaseClock(); }

private:
    void Pose();
    void ReleaseClock();

    float _age = 0.0f;
    bool _holdsClock = false;
};
