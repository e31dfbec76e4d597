#include "QRVCommon/TouchScreen/UIManagers/TextureImages.h"

#include "QRVCommon/TouchScreen/UIManagers/internal/ImageCacheResources.h"

const cTextureImages::tResourcePaths cTextureImages::kResourcePaths = {
    ":/Textures/Brushed_Aluminium_800x410.png",
    ":/Textures/Dark_Grey_Vinyl_800x600.png",
    ":/Textures/Dark_Grey_Vinyl_Specular_800x600.png",
    ":/Textures/Green_Vinyl_800x400.png",
    ":/Textures/Black_Foam_30x260.png",
    ":/Textures/Red_Construction_Lines_Tilable_364x364.png",
    ":/Textures/Dark_Reflective_Glass_800x250.png",
    ":/Textures/Dark_Reflective_Glass_130x60.png",
    ":/Textures/Blue_Powder_Coat_760x235.png",
    ":/Textures/Blue_Brushed_Aluminium_800x410.png",
};

cTextureImages::cTextureImages()
    : cTextureImages(kResourcePaths)
{
}

cTextureImages::cTextureImages(const tResourcePaths& paths)
{
    RegisterImageCacheResources();
    QImage* const images[kNumberOfTextures] = {&mBrushedAluminium,   &mDarkGreyVinyl,       &mDarkGreyVinylSpecular,
                                               &mGreenVinyl,         &mBlackFoam,           &mRedConstructionLines,
                                               &mDarkReflectiveGlass, &mDarkReflectiveGlassSmall, &mBluePowderCoat,
                                               &mBlueBrushedAluminium};
    for (int i = 0; i < kNumberOfTextures; ++i)
        *images[i] = QImage(QString::fromLatin1(paths[size_t(i)]));
}
