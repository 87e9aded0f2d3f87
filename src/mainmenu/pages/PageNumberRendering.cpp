/*
 * Draws the page number through a camera of its own into a texture that the leaves can show.
 */
#include "mainmenu/pages/PageNumberRendering.h"

#include "core/device/LockFilterManager.h"
#include "core/inject/VoskInjector.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderTexture.h"
#include "engine/text/TextRenderer.h"

void PageNumberRendering::Setup() {
    const LockFilterManager& device = *Vosk::Inject::VoskInjector::Resolve<LockFilterManager>();
    pageNumberCamera->target = device.renderTextureFactory.GetCharacterSelectPageNumberTexture();
    pageNumberCamera->target->name = "pageNumber_" + GetNode().name;
}

void PageNumberRendering::SetPageNumber(int currentPage, int totalPages) const {
    // The texture keeps the old number until RenderPageNumberCamera runs, so set the text first.
    // Page 2 of 7 reads "2/7".
    textMesh->text = fmt::format("{}/{}", currentPage, totalPages);
}

void PageNumberRendering::RenderPageNumberCamera() const {
    pageNumberCamera->Render();
}

std::shared_ptr<Texture> PageNumberRendering::GetPageNumberTexture() const {
    // Shares the camera's target, not a copy, so a later render changes it for its holders too.
    return pageNumberCamera->target;
}
