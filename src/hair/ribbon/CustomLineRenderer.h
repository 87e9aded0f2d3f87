#pragma once

#include <array>
#include <span>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class HairRenderer;

struct CustomLineVertex {
    Vec3 position;  // in the strand's space; z lifts it over the hair that it lies on
    Color32 color;
};

// One strand's window into the ribbon arrays: a pair of vertices for each of its points. Usable on the hair worker.
class CustomLineRenderer : public Component {
public:
    static constexpr int vertexCount = 18;  // points, that is
    static constexpr int kMeshVertices = 2 * vertexCount;

    CustomLineRenderer();

    // This strand's part of the renderer's arrays. Whoever writes to them tells the renderer.
    [[nodiscard]] std::span<Color32, kMeshVertices> Colors() const;
    [[nodiscard]] std::span<Vec3, kMeshVertices> Vertices() const;

    void HideVerts(float z);
    void SetRootColor(Color32 color);
    void SetRootFilter(float filter);
    // Stretches the colours of the part that is left over the whole ribbon.
    void RemapColorDueToCutAtPercentage(float percentage);
    void RemapColorGrowthAtPercentage(float percentage, std::span<const Color32> meshColors, float lerp);

    // Frames count the atlas's cells, row by row from the top. Both take a negative frame as 0.
    void SetCurlFrame(int frame);
    [[nodiscard]] int CurlFrame() const { return _index; }
    void UpdateCurls();
    void SetShavedFrame(int frame);
    void UpdateShadow(float shadowStrength);

    void SetWidthMultiplier(float multiplier) { widthMultiplier = multiplier; }
    [[nodiscard]] float GetWidthMultiplierWithMinMaxWidthOf(float multiplier, float minWidth, float maxWidth) const;

    HairRenderer* hairRenderer = nullptr;
    std::array<CustomLineVertex, vertexCount> points;
    int indexOffset = 0;
    int rootColorIndexOffset = 0;
    bool isInvisible = false;
    bool flipped = false;

    float width = 0.0f;  // half of it
    float widthMultiplier = 1.0f;
    float animateSinusoidalGrowFactor = 0.0f;
    float randomWidthGrow01;
    int puffFolds = 0;  // 0 to 2: how often a long afro strand repeats the middle of its picture
    float hairHighlightChannelFactor = 0.0f;
    float stubbleTypeUVOffset = 0.0f;
    float hairTypeVarietyUVOffset = 0.0f;  // the braid's column: plaits 0-4, twists 5-9, bubbles 10-14, over 32

private:
    template <class T>
    [[nodiscard]] std::span<T, kMeshVertices> SliceOf(std::vector<T>& all) const {
        return std::span<T, kMeshVertices>(all.data() + indexOffset, kMeshVertices);
    }

    int _index = 0;
    int _uvHighlightRandom;
};
