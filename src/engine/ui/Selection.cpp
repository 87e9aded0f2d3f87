/*
 * Keeps one node reference for the whole UI and reads it as null while the node is inactive.
 */
#include "engine/ui/Selection.h"

#include "engine/scene/Node.h"

namespace Ui {
namespace {

Ref<Node> selected;

}  // namespace

Node* Selected() {
    return selected && selected->ActiveInHierarchy() ? selected.Get() : nullptr;
}

void Select(Node* node) {
    selected = node;
}

}  // namespace Ui
