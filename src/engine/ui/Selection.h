#pragma once

#include "engine/Forward.h"

// The screen UI's selected object: the control that was pressed last. The selection ends with a press on anything else,
// and when that control is hidden or destroyed.
namespace Ui {

Node* Selected();
void Select(Node* node);

}  // namespace Ui
