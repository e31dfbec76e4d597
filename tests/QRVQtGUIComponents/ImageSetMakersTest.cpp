#include "QRVQtGUIComponents/ImageSetMakers.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Pictures told apart by their sizes, in a folder of the test's own.
class ImageSetMakersTest : public ::testing::Test
{
protected:
    QString Picture(const char* name, int width, int height)
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(Qt::red);
        const QString path = mFolder.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QTemporaryDir mFolder;
};

TEST_F(ImageSetMakersTest, ASwitchHasAStateAFileWithItsDownAndDisabledLooksFromIt)
{
    const std::unique_ptr<cSwitchImages> images = ImageSetMakers::MakeSwitch(
        {Picture("up.png", 20, 10), Picture("mid.png", 21, 11), mFolder.filePath(QStringLiteral("missing.png"))});
    ASSERT_EQ(images->NumberOfStates(), 3);
    EXPECT_EQ(images->GetUpPixmap(0).size(), QSize(20, 10));
    EXPECT_EQ(images->GetUpPixmap(1).size(), QSize(21, 11));
    for (UBYTE state = 0; state < 2; ++state) {
        EXPECT_EQ(images->GetDownPixmap(state).size(), images->GetUpPixmap(state).size());
        EXPECT_EQ(images->GetDisabledPixmap(state).size(), images->GetUpPixmap(state).size());
    }
    EXPECT_TRUE(images->GetUpPixmap(2).isNull()) << "a file that does not load leaves its look null";
}

TEST_F(ImageSetMakersTest, ARotaryAndAnLEDTakeTheirFilesAndTurn)
{
    Picture("base.png", 40, 40);
    Picture("selected.png", 41, 41);
    Picture("pointer.png", 12, 12);
    const ImageSetMakers::sRotaryFiles files{"base.png", "selected.png", "pointer.png", 5, 15, 30};
    const std::unique_ptr<sAffinePotImages> rotary = ImageSetMakers::MakeRotary(files, mFolder.path() + '/');
    EXPECT_EQ(rotary->mBaseImage.size(), QSize(40, 40));
    EXPECT_EQ(rotary->mDisabledOverlayImage.size(), QSize(40, 40)) << "the base is also the disabled look";
    EXPECT_EQ(rotary->mConnectedImage.size(), QSize(41, 41));
    EXPECT_EQ(rotary->mPointerImage.size(), QSize(12, 12));
    EXPECT_EQ(rotary->mNumberOfSteps, 5);
    EXPECT_EQ(rotary->mPointerStartAngle, 15);
    EXPECT_EQ(rotary->mDegreesPerStep, 30);
    EXPECT_EQ(rotary->mXOffset, 0);
    EXPECT_EQ(rotary->mYOffset, 0);

    const std::unique_ptr<sLEDImages> led =
        ImageSetMakers::MakeLED(Picture("off.png", 8, 8), Picture("on.png", 9, 9));
    EXPECT_EQ(led->mOffImage.size(), QSize(8, 8));
    EXPECT_EQ(led->mOnImage.size(), QSize(9, 9));
}

} // namespace
