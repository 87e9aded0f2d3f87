#pragma once

#include "engine/base/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

// Reports clicks on its node's graphic, without becoming selected.
class SimpleOnClick : public Ui::PointerHandler {
public:
    using TriggerEvent = Event<const Ui::Pointer&>;

    void OnClick(const Ui::Pointer& pointer) override { onClickEvent(pointer); }

    TriggerEvent onClickEvent;
};

// The plain graphic catches fingers and draws nothing.
using RayCastTargetNoGraphics = Ui::Graphic;
using NonDrawingGraphic = Ui::Graphic;
