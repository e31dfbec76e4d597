#include "QRVCommon/TouchScreen/UIManagers/TextureImages.h"

#include "QRVCommon/TouchScreen/UIManagers/internal/ImageCacheResources.h"

cTextureImages::cTextureImages()
{
    RegisterImageCacheResources();
    mBlackFoam = QImage(QStringLiteral(":/Textures/Black_Foam_30x260.png"));
    mRedConstructionLines = QImage(QStringLiteral(":/Textures/Red_Construction_Lines_Tilable_364x364.png"));
}
