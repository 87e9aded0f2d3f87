#pragma once

#include <memory>
#include <optional>

#include "engine/gfx/Texture.h"
#include "engine/math/Geometry.h"

// Small pictures packed into one texture, shelf by shelf. What has been added never moves.
class GlyphAtlas {
public:
    static constexpr int kSide = 1024;

    // Where it went, in UVs; none when there is no room.
    std::optional<Rect> Add(const Image& picture);
    // Shows what has been added only after a Flush.
    [[nodiscard]] const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void Flush();

private:
    std::shared_ptr<Texture> _texture = std::make_shared<Texture>(Image(1, 1));
    Image _image;
    Int2 _pen{1, 1};
    int _shelfHeight = 0;
    bool _changed = false;
};
