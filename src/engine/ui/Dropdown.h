#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Control.h"

namespace Ui {

// Shows one of several options. A click opens the list of them over everything else, and a press beside that closes it.
class Dropdown : public Control {
public:
    // -1 when none is chosen.
    [[nodiscard]] int Value() const { return _value; }
    // A change raises `changed`, whoever made it.
    void SetValue(int index);

    [[nodiscard]] bool IsOpen() const { return _list != nullptr; }
    void Close();
    void OnClick(const Pointer& pointer) override;

    std::vector<std::string> options;
    Event<int> changed;
    Label* caption = nullptr;
    Template<Button> item;  // a row of the list, with a box that gives its height and a label

protected:
    void OnLateFrame() override;
    void OnDisable() override { Close(); }

private:
    void Open();
    void AddRows(Node& rows);

    int _value = -1;
    Ref<Node> _list;
};

}  // namespace Ui
