#pragma once

#include "QRVCommon/TouchScreen/UIManagers/FaderImages.h"
#include "QRVCommon/TouchScreen/UIManagers/TextureImages.h"

#include <QImage>

#include <atomic>

// The touch screen's small fixed images, decoded once when the UI starts. Readers copy what they
// need; the copies share the pixel data. A picture that cannot be read stays a null image.
class cImageManager
{
public:
    static cImageManager* Instance();
    static void DeleteInstance();

    virtual ~cImageManager() = default;

    const cFaderImages& FaderImages() const { return mFaderImages; }
    const cTextureImages& TextureImages() const { return mTextureImages; }

    QImage mRTALogo;
    QImage mGEQConstQLogo;
    QImage mGEQNonConstQLogo;
    QImage mGEQDigiQLogo;
    QImage mGEQHybridLogo;
    QImage mRTALEDOff;
    QImage mRTALEDOn;
    QImage mGateDuckerLogo;

private:
    cImageManager();

    cFaderImages mFaderImages;
    cTextureImages mTextureImages;

    static std::atomic<cImageManager*> sInstance;
};
