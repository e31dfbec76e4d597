#pragma once

#include <QImage>

#include <array>

// The ten surface textures the painters lay under fader slots, panels and screens, loaded once by
// the image manager. A texture that cannot be read stays a null image; the others still load.
class cTextureImages
{
public:
    static constexpr int kNumberOfTextures = 10;
    using tResourcePaths = std::array<const char*, kNumberOfTextures>;
    // In the order of the members below.
    static const tResourcePaths kResourcePaths;

    cTextureImages();
    // From other resources, in the members' order.
    explicit cTextureImages(const tResourcePaths& paths);
    virtual ~cTextureImages() = default;

    QImage mBrushedAluminium;
    QImage mDarkGreyVinyl;
    QImage mDarkGreyVinylSpecular;
    QImage mGreenVinyl;
    QImage mBlackFoam;
    QImage mRedConstructionLines;
    QImage mDarkReflectiveGlass;
    QImage mDarkReflectiveGlassSmall;
    QImage mBluePowderCoat;
    QImage mBlueBrushedAluminium;
};
