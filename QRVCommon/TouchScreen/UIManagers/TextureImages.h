#pragma once

#include <QImage>

// The surface textures the painters lay under fader slots and panels, loaded once by the image
// manager.
class cTextureImages
{
public:
    cTextureImages();
    virtual ~cTextureImages() = default;

    QImage mBlackFoam;
    QImage mRedConstructionLines;
};
