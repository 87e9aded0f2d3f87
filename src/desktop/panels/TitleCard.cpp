/*
 * Plays a timed card on unscaled time while the game's clock stands at 0, then closes its panel.
 */
#include "desktop/panels/TitleCard.h"

#include "desktop/panels/Panel.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/sound/SoundSource.h"

void TitleCard::OnCreate() {
    Time::SetScale(0.0f);
    _holdsClock = true;
    panel->closed.Add(this, &TitleCard::ReleaseClock);
    jingle->Play();
    Pose();
}

void TitleCard::OnFrame() {
    _age += Time::UnscaledDelta();
    Pose();
    if (_age >= seconds) panel->Close();
}

void TitleCard::Pose() {
    for (const Piece& piece : pieces) {
        piece.node->SetLocalScale(hop.Evaluate(_age - piece.delay));
    }
    mascot->SetLocalEuler({0.0f, 0.0f, nod.Evaluate(_age)});
}

void TitleCard::ReleaseClock() {
    // Reached both on closing and on destruction; the flag lets only the first of them restart the
    // clock.
    if (std::exchange(_holdsClock, false)) Time::SetScale(1.0f);
}
