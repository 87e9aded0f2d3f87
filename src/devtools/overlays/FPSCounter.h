#pragma once

#include <string>
#include <vector>

#include "engine/base/Process.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

// The overlay of frame rate and memory. The first one made outlives the scenes, and any other removes its own node.
class FPSCounter : public Component {
public:
    struct Line {
        std::string text;
        Color color;
    };

    static constexpr Color kGood{0.0f, 1.0f, 0.0f};
    static constexpr Color kBad{1.0f, 0.0f, 0.0f};
    static constexpr Color kCrawling{1.0f, 0.92f, 0.02f};

    static FPSCounter* Instance() { return _instance; }

    void Init();
    void Show(bool show);
    void Toggle();
    void StartFPS();
    void StopFPS();

    // What it shows, from the top.
    [[nodiscard]] std::vector<Line> Lines() const;
    // Of the two heap lines: red once more than three quarters of the heap's whole megabytes are in use.
    static Color HeapColor(size_t usedBytes, size_t heapBytes);

    Rect startRect{10, 10, 75, 10};
    bool updateColor = true;
    float frequency = 0.5f;  // seconds between samples
    int nbDecimal = 1;

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override { StartFPS(); }
    void OnDisable() override { StopFPS(); }
    void OnFrame() override;
    void OnFixedStep() override;

private:
    // Averages the rates of the steps between two samples.
    struct Rate {
        void Count(float stepSeconds);
        // An interval without steps keeps the last figure.
        void Sample();

        float accum = 0.0f;
        int frames = 0;
        float perSecond = 0.0f;  // 0 until there has been a sample
    };

    Task<> SampleForEver();
    [[nodiscard]] std::string TextOf(const Rate& rate) const;
    [[nodiscard]] Color ColorOf(const Rate& rate) const;
    void OnGUI() const;

    static inline Ref<FPSCounter> _instance;
    Rate _frameRate;
    Rate _fixedRate;
    Process::Memory _memory;
    size_t _textureBytes = 0;
    Task<> fpsRoutine;
    bool inited = false;
};
