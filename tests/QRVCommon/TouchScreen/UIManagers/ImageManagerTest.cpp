#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageManager, LoadsEveryImageOnceAtTheSizeThePaintersLayOutBy)
{
    cImageManager* manager = cImageManager::Instance();
    const cFaderImages& faders = manager->FaderImages();
    const struct
    {
        const char* mName;
        QImage mImage;
        QSize mSize;
    } cases[] = {
        {"RTA logo", manager->mRTALogo, {32, 235}},
        {"constant-Q logo", manager->mGEQConstQLogo, {67, 10}},
        {"non-constant-Q logo", manager->mGEQNonConstQLogo, {89, 14}},
        {"digital-Q logo", manager->mGEQDigiQLogo, {57, 10}},
        {"hybrid logo", manager->mGEQHybridLogo, {65, 7}},
        {"LED off", manager->mRTALEDOff, {5, 5}},
        {"LED on", manager->mRTALEDOn, {5, 5}},
        {"ducker logo", manager->mGateDuckerLogo, {200, 40}},
        {"overview knob", faders.mOverview, {9, 4}},
        {"FCS960 large", faders.mFCS960Large, {21, 33}},
        {"FCS960 small", faders.mFCS960Small, {7, 12}},
        {"dbx2231 large", faders.mDbx2231Large, {21, 40}},
        {"dbx2231 medium", faders.mDbx2231Medium, {14, 27}},
        {"dbx2231 small", faders.mDbx2231Small, {9, 16}},
        {"DN360 large", faders.mDN360Large, {21, 40}},
        {"DN360 medium", faders.mDN360Medium, {14, 27}},
        {"DN360 small", faders.mDN360Small, {9, 16}},
        {"MinorityReport large", faders.mMinorityReportLarge, {21, 30}},
        {"MinorityReport medium", faders.mMinorityReportMedium, {14, 20}},
        {"MinorityReport small", faders.mMinorityReportSmall, {9, 16}},
        {"BadScience large", faders.mBadScienceLarge, {21, 40}},
        {"BadScience medium", faders.mBadScienceMedium, {14, 27}},
        {"BadScience small", faders.mBadScienceSmall, {9, 16}},
        {"brushed aluminium", manager->TextureImages().mBrushedAluminium, {800, 410}},
        {"dark grey vinyl", manager->TextureImages().mDarkGreyVinyl, {800, 600}},
        {"specular vinyl", manager->TextureImages().mDarkGreyVinylSpecular, {800, 600}},
        {"green vinyl", manager->TextureImages().mGreenVinyl, {800, 400}},
        {"black foam", manager->TextureImages().mBlackFoam, {30, 260}},
        {"construction lines", manager->TextureImages().mRedConstructionLines, {364, 364}},
        {"reflective glass", manager->TextureImages().mDarkReflectiveGlass, {800, 250}},
        {"small reflective glass", manager->TextureImages().mDarkReflectiveGlassSmall, {130, 60}},
        {"blue powder coat", manager->TextureImages().mBluePowderCoat, {760, 235}},
        {"blue brushed aluminium", manager->TextureImages().mBlueBrushedAluminium, {800, 410}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.mImage.size(), c.mSize) << c.mName;
    EXPECT_NE(manager->mRTALEDOn.pixel(2, 2), manager->mRTALEDOff.pixel(2, 2));
    cImageManager::DeleteInstance();
}

TEST(TextureImages, AMissingTextureIsNullAndTheOthersStillLoad)
{
    cTextureImages::tResourcePaths paths = cTextureImages::kResourcePaths;
    paths[3] = ":/Textures/No_Such_Texture.png";
    const cTextureImages textures(paths);
    EXPECT_TRUE(textures.mGreenVinyl.isNull());
    EXPECT_EQ(textures.mBrushedAluminium.size(), QSize(800, 410));
    EXPECT_EQ(textures.mBlackFoam.size(), QSize(30, 260));
    EXPECT_EQ(textures.mBlueBrushedAluminium.size(), QSize(800, 410));
}

TEST(ImageManager, IsOneSharedObjectUntilDeletedThenLoadsAgain)
{
    cImageManager::DeleteInstance(); // nothing to delete is harmless
    cImageManager* first = cImageManager::Instance();
    EXPECT_EQ(cImageManager::Instance(), first);

    // Readers share the decoded pixels rather than copying them.
    const QImage copy = first->mGateDuckerLogo;
    EXPECT_EQ(copy.constBits(), first->mGateDuckerLogo.constBits());

    cImageManager::DeleteInstance();
    cImageManager* second = cImageManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->mGateDuckerLogo.size(), QSize(200, 40));
    // The copy taken before outlives the manager it came from.
    EXPECT_EQ(copy.size(), QSize(200, 40));
    cImageManager::DeleteInstance();
}

} // namespace
