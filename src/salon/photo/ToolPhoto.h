#pragma once

#include "salon/tools/Tool.h"

// Base of the studio's tools, whose icons do all the work: choosing one shows, plays and reports nothing.
class StudioTool : public Tool {
public:
    void Select(bool /*playerSelected*/) override { _isSelected = false; }
};

// Takes the picture, and holds the camera's sounds.
class ToolPhoto : public StudioTool {
public:
    void Init() override;
    void Unsetup() override;

    // Renders into `screenshot`, stamps it and puts it in the album.
    void CapturePhoto(Camera& captureCamera);
    // The last picture. Every photo uses the same texture.
    [[nodiscard]] const std::shared_ptr<Texture>& screenshot() const { return _screenshot; }
    static bool PhotoSavingEnabled();

    Int2 photoSize{1024, 1024};
    bool useWaterMark = true;
    std::shared_ptr<Texture> watermarkTexture;
    int LogoBorderX = 42;  // pixels from the right edge
    int LogoBorderY = 6;   // and from the bottom
    std::shared_ptr<SAEffect> touchInSound;
    std::shared_ptr<SAEffect> touchOutSound;
    std::shared_ptr<SAEffect> takePhotoSound;
    std::shared_ptr<SAEffect> printPolaroidSound;
    std::shared_ptr<SAEffect> polaroidBigAppearSound;
    std::shared_ptr<SAEffect> polaroidBigRemoveSound;

private:
    [[nodiscard]] Image RenderPicture(Camera& captureCamera) const;

    std::shared_ptr<Texture> _screenshot;
};

// Holds the backdrop machine's sounds.
class ToolPhotoBackgroundSelector : public StudioTool {
public:
    std::shared_ptr<SAEffect> touchInSound;
    std::shared_ptr<SAEffect> touchOutSound;
    std::shared_ptr<SAEffect> changeBackgroundSound;
};

class ToolPhotoFaceChanger : public StudioTool {};
