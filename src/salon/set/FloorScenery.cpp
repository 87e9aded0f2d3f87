/*
 * Compares the two sides of wallX late in the frame and switches the scenery only on a change.
 */
#include "salon/set/FloorScenery.h"

#include "engine/scene/Node.h"

void FloorScenery::OnLateFrame() {
    const bool sameFloor = (viewer->Position().x < wallX) == (GetNode().Position().x < wallX);
    if (scenery->ActiveSelf() != sameFloor) scenery->SetActive(sameFloor);
}
