#pragma once

#include <string>
#include <vector>

// One entry of the developers' parameter panel.
class Parameter {
public:
    explicit Parameter(std::string parameterName);
    virtual ~Parameter() = default;

    void Timestamp();
    // Inside a row of the panel's immediate-mode area.
    virtual void OnGUI(float /*panelWidth*/) {}

    std::string name;
    std::string displayName;
    int id;                   // equal for equal names
    float lastCalled = 0.0f;  // when it was last asked for
};

// A button that counts its presses, from `max` round to 0 unless that is 0.
class IntParameter : public Parameter {
public:
    IntParameter(std::string parameterName, std::string shownName, int startValue, int limit);
    void OnGUI(float panelWidth) override;

    int value;
    int max;
};

class FloatParameter : public Parameter {
public:
    FloatParameter(std::string parameterName, float startValue, float low, float high)
        : Parameter(std::move(parameterName)), min(low), max(high), value(startValue) {}
    void OnGUI(float panelWidth) override;
    [[nodiscard]] std::string Caption() const;

    float min;
    float max;
    float value;
};

class BoolParameter : public Parameter {
public:
    BoolParameter(std::string parameterName, bool startValue)
        : Parameter(std::move(parameterName)), value(startValue) {}
    void OnGUI(float panelWidth) override;

    bool value;
};

// A button that steps through some choices.
class ArrayParamater : public Parameter {
public:
    ArrayParamater(std::string parameterName, std::vector<std::string> values, int selectedIndex)
        : Parameter(std::move(parameterName)), _values(std::move(values)), _currentValueIndex(selectedIndex) {}
    void OnGUI(float panelWidth) override;
    [[nodiscard]] int value() const { return _currentValueIndex; }

protected:
    std::vector<std::string> _values;
    int _currentValueIndex;
};

// A button for each choice.
class ArrayParamaterList : public ArrayParamater {
public:
    using ArrayParamater::ArrayParamater;
    void OnGUI(float panelWidth) override;
};
