#include "render/textures/RenderTextureExtensions.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/RenderTexture.h"

namespace {

bool SameSize(const Texture& a, const Texture& b) {
    return a.Width() == b.Width() && a.Height() == b.Height();
}

}  // namespace

std::shared_ptr<Texture> RenderTextureExtensions::ToTexture(RenderTexture& rt, std::shared_ptr<Texture> tex) {
    if (!tex) {
        tex = std::make_shared<Texture>(rt.Read());
        tex->name = "Temp texture for making render texture into png";
        return tex;
    }
    if (!SameSize(*tex, rt)) {
        Log::Error("Can't copy render texture into texture because of resolution miss match.");
        return nullptr;
    }
    Read(*tex, rt);
    return tex;
}

void RenderTextureExtensions::Read(Texture& texture, RenderTexture& rt) {
    if (!SameSize(texture, rt)) {
        throw std::invalid_argument(
            fmt::format("Texture2D cant read RenderTexture, size mitch match: texture:({},{}), texture:({},{})",
                        texture.Width(), texture.Height(), rt.Width(), rt.Height()));
    }
    texture.SetPixels(rt.Read());
}

std::string RenderTextureExtensions::EncodeToPNG(RenderTexture& rt) {
    return rt.Read().EncodePng();
}

void RenderTextureExtensions::SaveToPNG(RenderTexture& rt, const std::string& filename, const std::string& filepath) {
    const std::string path = (filepath.empty() ? "" : filepath + "/") + filename + ".png";
    if (const std::error_code error = Files::WriteAtomically(path, EncodeToPNG(rt))) {
        throw std::system_error(error, path);
    }
}
