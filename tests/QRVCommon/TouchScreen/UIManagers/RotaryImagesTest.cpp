#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/UILooks.h"

#include <QPixmap>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

namespace {

// Draws every look as a filled square of the size asked, and writes down the styles.
class cSquareFactory : public cGraphicsFactoryInterface
{
public:
#define VANTOR_TEST_LOOK(name)                                                                                         \
    QPixmap name(QSize size, QString style) override                                                                   \
    {                                                                                                                  \
        mStyles.append(style);                                                                                         \
        QPixmap pixmap(size);                                                                                          \
        pixmap.fill(Qt::red);                                                                                          \
        return pixmap;                                                                                                 \
    }
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_TEST_LOOK)
#undef VANTOR_TEST_LOOK

    QStringList mStyles;
};

class RotaryImagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mScaling = cScreenScaling::GetScalingFactor();
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
    }
    void TearDown() override
    {
        mLooks.reset();
        cScreenScaling::SetScalingFactor(mScaling);
    }
    double mScaling = 1.0;
    cSquareFactory mFactory;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(RotaryImagesTest, ASetIsDrawnOnceInItsColoursStylesAndKept)
{
    cRotaryImages images;
    const sAffinePotImages* red = images.GetRedRotary(cRotaryWidget::ROTARY_SIZE_SMALL);
    EXPECT_EQ(images.GetRedRotary(cRotaryWidget::ROTARY_SIZE_SMALL), red);
    EXPECT_EQ(mFactory.mStyles, (QStringList{"RED*OFF*", "RED*ON*", "RED*DISABLED*", "DEFAULT"}));
    EXPECT_EQ(red->mConnectedImage.size(), QSize(35, 35));
    EXPECT_EQ(red->mNumberOfSteps, 135);
    EXPECT_EQ(red->mPointerStartAngle, 225);
    EXPECT_EQ(red->mDegreesPerStep, 2);
    EXPECT_NE(images.GetBlueRotary(cRotaryWidget::ROTARY_SIZE_SMALL), red);
}

TEST_F(RotaryImagesTest, SizesAndOffsetsFollowTheScalingRoundedHalvesUp)
{
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(cRotaryImages::GetStandardSize(cRotaryWidget::ROTARY_SIZE_TINY), QSize(36, 36));
    EXPECT_EQ(cRotaryImages::GetStandardOffset(cRotaryWidget::ROTARY_SIZE_SMALL_INSET), QPoint(5, 5));
    cRotaryImages images;
    const sAffinePotImages* inset = images.GetGreenRotary(cRotaryWidget::ROTARY_SIZE_SMALL_INSET);
    EXPECT_EQ(inset->mXOffset, 5);
    EXPECT_EQ(inset->mPointerImage.size(), QSize(53, 53)) << "35 x 1.5 = 52.5";

    // A size past the standard ones is drawn at the regular side and takes no standard slot.
    cScreenScaling::SetScalingFactor(1.0);
    const auto other = cRotaryWidget::eStandardRotarySizes(7);
    EXPECT_EQ(cRotaryImages::GetStandardSize(other), QSize(40, 40));
    const sAffinePotImages* odd = images.GetGreenRotary(other);
    EXPECT_EQ(odd->mConnectedImage.size(), QSize(40, 40));
    EXPECT_EQ(images.GetGreenRotary(other), odd);
    EXPECT_EQ(images.GetGreenRotary(cRotaryWidget::ROTARY_SIZE_SMALL_INSET), inset);
    EXPECT_NE(images.GetGreenRotary(cRotaryWidget::ROTARY_SIZE_REGULAR), odd);
}

} // namespace
