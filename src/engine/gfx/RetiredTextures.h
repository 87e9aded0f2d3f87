#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

// The memory of large textures whose owners have gone. A software renderer maps and unmaps such blocks at a cost that
// a page of the book, which lets go of a dozen pictures at once, cannot pay in one frame. So a new texture of the same
// shape takes over a retired GL texture, and the rest is freed a little each frame, and all of it at a change of scene.
// Main thread only.
class RetiredTextures {
public:
    struct Shape {
        Int2 size;
        bool mipmaps = false;
        bool operator==(const Shape&) const = default;
    };

    // Smaller ones are freed at once: the heap keeps them.
    static constexpr size_t kLargeBytes = 1 << 20;
    // How long a retired GL texture waits for a new one of its shape.
    static constexpr int kKeepFrames = 60;
    // Blocks freed by one Step.
    static constexpr int kFreedPerFrame = 2;

    // Takes over the GL texture, which is deleted at once when it is small, and the pixels.
    static void Retire(unsigned handle, Shape shape, size_t bytes);
    static void Retire(std::vector<Color32> pixels);
    // A retired GL texture of that shape, which the caller now owns, or 0.
    [[nodiscard]] static unsigned Take(Shape shape);
    static void Step();
    static void FreeAll();
    // Of the GL textures that wait.
    [[nodiscard]] static size_t Bytes();
};
