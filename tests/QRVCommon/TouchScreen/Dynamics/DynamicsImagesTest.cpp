#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"
#include "tests/support/RecordingEventLogger.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using tImageGetter = QImage (cDynamicsImages::*)();
using tSwitchGetter = cSwitchImages* (cDynamicsImages::*)();

const tImageGetter kImageGetters[] = {
    &cDynamicsImages::GetTessaLogo,
    &cDynamicsImages::GetTessaLogoSmall,        &cDynamicsImages::GetTessaLogoTiny,
    &cDynamicsImages::GetPelmoBackground,       &cDynamicsImages::GetPelmoOverviewSidePanel,
    &cDynamicsImages::GetPelmoMBC4LowerPanel,   &cDynamicsImages::GetPelmoMBC3LowerPanel,
    &cDynamicsImages::GetPelmoDynEQLowerPanel,  &cDynamicsImages::GetPelmoSideChain,
    &cDynamicsImages::GetPelmoSideChainActive,  &cDynamicsImages::GetTessaMasterTrim,
    &cDynamicsImages::GetDynEQFreqTFTActive,    &cDynamicsImages::GetDynEQFreqTFTInactive,
    &cDynamicsImages::GetDynEQGainTFTActive,    &cDynamicsImages::GetDynEQGainTFTInactive,
    &cDynamicsImages::GetPelmoTFTHollowCentre16,
};

const struct
{
    tSwitchGetter mGetter;
    int mStates;
} kSwitchGetters[] = {
    {&cDynamicsImages::GetPelmoBypassSwitch, 2},       {&cDynamicsImages::GetPelmoSelfExtSideChainSwitch, 2},
    {&cDynamicsImages::GetPelmoWideSplitSideChainSwitch, 2}, {&cDynamicsImages::GetPelmoOverallModeSwitch, 2},
    {&cDynamicsImages::GetPelmoDynEQModeSwitch, 2},    {&cDynamicsImages::GetPelmoMBC4ModeSwitch, 2},
    {&cDynamicsImages::GetPelmoMBC3ModeSwitch, 2},     {&cDynamicsImages::GetPelmoLFSwitch, 2},
    {&cDynamicsImages::GetPelmoLMSwitch, 2},           {&cDynamicsImages::GetPelmoMFSwitch, 2},
    {&cDynamicsImages::GetPelmoHMSwitch, 2},           {&cDynamicsImages::GetPelmoHFSwitch, 2},
    {&cDynamicsImages::GetPelmoLinkSwitch, 2},         {&cDynamicsImages::GetPelmoRelSwitch, 2},
    {&cDynamicsImages::GetPelmoSlopeSwitch, 3},        {&cDynamicsImages::GetPelmoKneeSwitch, 2},
    {&cDynamicsImages::GetPelmoMBCTypeSwitch, 6},      {&cDynamicsImages::GetPelmoAboveBelowSwitch, 2},
    {&cDynamicsImages::GetDynEQBalisticsSwitch, 2},
};

bool Same(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage().convertToFormat(QImage::Format_ARGB32) ==
                              b.toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DynamicsImagesTest, EveryPictureIsBundledAndReadOnce)
{
    cDynamicsImages images;
    for (tImageGetter getter : kImageGetters) {
        const QImage first = (images.*getter)();
        EXPECT_FALSE(first.isNull()) << &getter - kImageGetters;
        const int loads = images.LoadCount();
        EXPECT_EQ((images.*getter)().cacheKey(), first.cacheKey());
        EXPECT_EQ(images.LoadCount(), loads) << "a second request reads nothing";
    }
    EXPECT_EQ(images.GetPelmoBackground().size(), QSize(790, 560));
    EXPECT_EQ(images.GetPelmoOverviewSidePanel().size(), QSize(116, 308));
    EXPECT_EQ(images.GetPelmoDynEQLowerPanel().size(), QSize(790, 212));
    EXPECT_EQ(images.GetTessaLogo().size(), QSize(120, 40));

    for (const auto& entry : kSwitchGetters) {
        cSwitchImages* set = (images.*entry.mGetter)();
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->NumberOfStates(), entry.mStates);
        EXPECT_EQ((images.*entry.mGetter)(), set) << "a set is built once";
        for (int state = 0; state < entry.mStates; ++state)
            EXPECT_FALSE(set->GetUpPixmap(UBYTE(state)).isNull());
    }
    const sValueWidgetImages* threshold = images.GetMBCThresholdTFTControlImages();
    EXPECT_EQ(images.GetMBCThresholdTFTControlImages(), threshold);
    EXPECT_FALSE(threshold->mActiveImage.isNull());
    const QImage* attack = images.GetMBCAttackTFTControlImages();
    EXPECT_FALSE(attack[2].isNull()) << "the third image of a set is its disabled face";
}

TEST(DynamicsImagesTest, SideChainSwitchShowsItsOnPictureWhenDisabled)
{
    cDynamicsImages images;
    cSwitchImages* sideChain = images.GetPelmoSelfExtSideChainSwitch();
    EXPECT_TRUE(Same(sideChain->GetDisabledPixmap(0), sideChain->GetUpPixmap(0)));
    EXPECT_FALSE(Same(sideChain->GetDownPixmap(0), sideChain->GetUpPixmap(0)));
    cSwitchImages* link = images.GetPelmoLinkSwitch();
    EXPECT_FALSE(link->GetDisabledPixmap(1).isNull()) << "derived from the up picture";
    EXPECT_FALSE(Same(link->GetDisabledPixmap(1), link->GetUpPixmap(1)));
}

TEST(DynamicsImagesTest, MissingPicturesAreTriedAgainButSetsAreNot)
{
    cRecordingEventLogger log;
    cDynamicsImages images(QStringLiteral(":/NoSuchFolder/"));
    EXPECT_TRUE(images.GetPelmoBackground().isNull());
    const int loads = images.LoadCount();
    EXPECT_TRUE(images.GetPelmoBackground().isNull());
    EXPECT_EQ(images.LoadCount(), loads + 1) << "a missing picture is read again";
    EXPECT_GT(log.CountErrors("Missing picture :/NoSuchFolder/Background.png"), 0);

    cSwitchImages* bypass = images.GetPelmoBypassSwitch();
    const int afterSet = images.LoadCount();
    EXPECT_EQ(images.GetPelmoBypassSwitch(), bypass);
    EXPECT_EQ(images.LoadCount(), afterSet) << "a set of empty pixmaps is kept";
}

TEST(DynamicsImagesTest, HolderMakesAFreshCacheWithEveryTouchScreen)
{
    cDynamicsImages::InstallInUIManagerHolder();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->RecreateImageCaches();
    cDynamicsImages* first = cDynamicsImages::Instance();
    ASSERT_NE(first, nullptr);
    first->GetPelmoBackground();
    EXPECT_EQ(first->LoadCount(), 1);
    holder->RecreateImageCaches();
    cDynamicsImages* second = cDynamicsImages::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->LoadCount(), 0) << "the new cache starts empty";
    cUIManagerHolder::SetDynamicsImagesMaker(nullptr);
    holder->RecreateImageCaches();
    EXPECT_EQ(cDynamicsImages::Instance(), nullptr);
}

} // namespace
