#pragma once

#include "salon/tools/ToolGUI.h"

class PhotoStudioSubAnimationController;

// A press makes the character strike its next pose. It selects no tool.
class ToolGUIPhotoFaceChanger : public ToolGUI {
public:
    void Setup() override;
    void Press(STTouch* touch) override;

private:
    PhotoStudioSubAnimationController* _photoCharacterAnimationController = nullptr;
};
