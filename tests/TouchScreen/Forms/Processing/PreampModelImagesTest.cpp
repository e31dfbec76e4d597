#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QSize>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The holder's preamp model cache, made by the maker the program installs, on the suite's offline
// system; every case starts on new image caches and leaves them without the maker.
class PreampModelImagesTest : public cOfflineSuiteTest
{
protected:
    PreampModelImagesTest()
    {
        cPreampModelImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
    }
    ~PreampModelImagesTest() override
    {
        cUIManagerHolder::SetPreampModelImagesMaker(nullptr);
        Holder().RecreateImageCaches();
    }
};

TEST_F(PreampModelImagesTest, EveryPictureLoadsAtItsSize)
{
    cPreampModelImages* cache = cPreampModelImages::Instance();
    ASSERT_NE(cache, nullptr);
    const struct
    {
        std::function<QImage()> mGet;
        QSize mSize;
    } images[] = {
        {[cache] { return cache->GetSkinnedBackground(); }, {280, 404}},
        {[cache] { return cache->GetTSVSkinnedBackground(); }, {280, 404}},
        {[cache] { return cache->GetDualStageValveMiniLogo(); }, {24, 16}},
        {[cache] { return cache->GetSingleStageValveMiniLogo(); }, {24, 16}},
        {[cache] { return cache->GetTSVCompressionLabel(); }, {83, 15}},
        {[cache] { return cache->GetTSVThickLabel(); }, {83, 15}},
        {[cache] { return cache->GetTSVBiasLabel(); }, {83, 15}},
        {[cache] { return cache->GetTSVDriveLabel(); }, {83, 15}},
    };
    for (const auto& image : images)
        EXPECT_EQ(image.mGet().size(), image.mSize);
    // A second copy shares the first's data.
    EXPECT_EQ(cache->GetSkinnedBackground().constBits(), cache->GetSkinnedBackground().constBits());

    const struct
    {
        sAffinePotImages* mSet;
        int mSide;
        UWORD mSteps;
    } rotaries[] = {
        {cache->GetDuckRotary(), 68, 135},  {cache->GetBigRotary(), 70, 135}, {cache->GetSmallRotary(), 56, 135},
        {cache->GetTSVTypeRotary(), 80, 5}, {cache->GetTSVRotary(), 64, 135},
    };
    for (const auto& rotary : rotaries) {
        ASSERT_NE(rotary.mSet, nullptr);
        EXPECT_EQ(rotary.mSet->mPointerImage.size(), QSize(rotary.mSide, rotary.mSide));
        EXPECT_EQ(rotary.mSet->mConnectedImage.size(), QSize(rotary.mSide, rotary.mSide));
        EXPECT_EQ(rotary.mSet->mNumberOfSteps, rotary.mSteps);
    }
    EXPECT_EQ(cache->GetTSVTypeRotary()->mDegreesPerStep, 30);
    EXPECT_EQ(cache->GetRedLED()->mOnImage.size(), QSize(40, 40));
    EXPECT_EQ(cache->GetTSVRedLED()->mOffImage.size(), QSize(52, 52));
    EXPECT_EQ(cache->GetVerticalThreeStateSwitch()->GetUpPixmap(1).size(), QSize(32, 54));
    EXPECT_FALSE(cache->GetVerticalThreeStateSwitch()->GetDisabledPixmap(2).isNull());
    EXPECT_EQ(cache->GetTSVVerticalTwoStateSwitch()->GetDownPixmap(1).size(), QSize(26, 41));
}

TEST_F(PreampModelImagesTest, ASecondRequestGivesTheSameSetUntilTheCachesAreMadeAgain)
{
    cPreampModelImages* cache = cPreampModelImages::Instance();
    ASSERT_NE(cache, nullptr);
    cSwitchImages* toggle = cache->GetVerticalTwoStateSwitch();
    sAffinePotImages* knob = cache->GetBigRotary();
    EXPECT_EQ(cache->GetVerticalTwoStateSwitch(), toggle);
    EXPECT_EQ(cache->GetBigRotary(), knob);
    QImage background = cache->GetSkinnedBackground();
    EXPECT_FALSE(background.isDetached()) << "the cache keeps it";

    Holder().RecreateImageCaches();
    EXPECT_TRUE(background.isDetached()) << "the old cache and its pictures are gone";
    cPreampModelImages* again = cPreampModelImages::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->GetSkinnedBackground().constBits(), background.constBits()) << "loaded anew";
    EXPECT_EQ(again->GetBigRotary()->mBaseImage.size(), QSize(70, 70));
}

} // namespace
