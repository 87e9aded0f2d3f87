#pragma once

#include <memory>

#include "core/update/MasterBehaviour.h"

class TextRenderer;

// Draws "2/5" into a texture, on request only, so that it can be printed on a leaf and bend with it.
class PageNumberRendering : public MasterBehaviour {
public:
    void Setup() override;
    void SetPageNumber(int currentPage, int totalPages) const;
    void RenderPageNumberCamera() const;
    [[nodiscard]] std::shared_ptr<Texture> GetPageNumberTexture() const;

    TextRenderer* textMesh = nullptr;
    Camera* pageNumberCamera = nullptr;
};
