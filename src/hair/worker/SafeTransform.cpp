/*
 * Copies both matrices, the position and the rotation out of a node in one go.
 */
#include "hair/worker/SafeTransform.h"

#include "engine/scene/Node.h"

void SafeTransform::Update(const Node& node) {
    localToWorldMatrix = node.LocalToWorld();
    worldToLocalMatrix = node.WorldToLocal();
    position = node.Position();
    rotation = node.Rotation();
}
