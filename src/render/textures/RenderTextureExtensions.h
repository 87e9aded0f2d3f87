#pragma once

#include <memory>
#include <string>

#include "engine/Forward.h"

// Getting pixels back from the graphics side. All of these wait for the drawing to finish.
namespace RenderTextureExtensions {

// Fills `tex`, or a new texture. Logs an error and gives null when the sizes differ.
std::shared_ptr<Texture> ToTexture(RenderTexture& rt, std::shared_ptr<Texture> tex = nullptr);
// Throws std::invalid_argument when the sizes differ.
void Read(Texture& texture, RenderTexture& rt);
std::string EncodeToPNG(RenderTexture& rt);
// Adds ".png" to the name. Throws std::system_error.
void SaveToPNG(RenderTexture& rt, const std::string& filename, const std::string& filepath = {});

}  // namespace RenderTextureExtensions
