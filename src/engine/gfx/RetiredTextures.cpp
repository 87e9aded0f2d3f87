/*
 * Retired textures wait in a queue with the oldest at the front, and leave it in three ways: Take
 * hands one to a new owner, Step deletes a few expired ones, and FreeAll deletes them all. Pixel
 * blocks only wait to be freed. retiredBytes follows the GL textures alone, so each way out of the
 * queue subtracts what Retire added.
 */
#include "engine/gfx/RetiredTextures.h"

#include <deque>

#include "engine/base/Time.h"
#include "engine/gfx/Gl.h"

namespace {

struct Retired {
    unsigned handle;
    RetiredTextures::Shape shape;
    size_t bytes;
    int frame;
};

// At namespace scope, so that they outlast every texture that a function's static holds.
std::deque<Retired> textures;
std::deque<std::vector<Color32>> pixelBlocks;
size_t retiredBytes = 0;

void Delete(const Retired& texture) {
    retiredBytes -= texture.bytes;
    if (Gl::Running()) glDeleteTextures(1, &texture.handle);
}

}  // namespace

void RetiredTextures::Retire(unsigned handle, Shape shape, size_t bytes) {
    if (bytes < kLargeBytes) {
        glDeleteTextures(1, &handle);
        return;
    }
    textures.push_back({handle, shape, bytes, Time::Frame()});
    retiredBytes += bytes;
}

void RetiredTextures::Retire(std::vector<Color32> pixels) {
    if (pixels.capacity() * sizeof(Color32) < kLargeBytes) return;
    pixelBlocks.push_back(std::move(pixels));
}

unsigned RetiredTextures::Take(Shape shape) {
    const auto found = std::ranges::find(textures.rbegin(), textures.rend(), shape, &Retired::shape);
    if (found == textures.rend()) return 0;
    const unsigned handle = found->handle;
    retiredBytes -= found->bytes;
    // A reverse iterator's base is one element further on, so stepping once first gives the found
    // element itself.
    textures.erase(std::next(found).base());
    return handle;
}

void RetiredTextures::Step() {
    int freed = 0;
    // Pixels first: nothing takes them over.
    for (; freed < kFreedPerFrame && !pixelBlocks.empty(); ++freed) {
        pixelBlocks.pop_front();
    }
    // The count carries on from the pixels, so two blocks freed above leave no texture deletion
    // for this Step. Frames rise along the queue, so the first texture that is too young ends the
    // loop.
    for (; freed < kFreedPerFrame && !textures.empty() && Time::Frame() - textures.front().frame >= kKeepFrames;
         ++freed) {
        Delete(textures.front());
        textures.pop_front();
    }
}

void RetiredTextures::FreeAll() {
    for (const Retired& texture : textures) {
        Delete(texture);
    }
    textures.clear();
    pixelBlocks.clear();
}

size_t RetiredTextures::Bytes() {
    return retiredBytes;
}
