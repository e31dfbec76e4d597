#include "QRVQtGUIComponents/ProjectDrawingUtility.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSet>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(ProjectGraphicsFactoryTest, EveryLookIsExactlyTheRequestedSizeOrNone)
{
    cProjectFontManager::Init(1.0f);
    cProjectGraphicsFactory factory;
    QList<QPixmap (cProjectGraphicsFactory::*)(QSize, QString)> looks = {
#define VANTOR_LOOK_POINTER(name) &cProjectGraphicsFactory::name,
        VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_LOOK_POINTER)
#undef VANTOR_LOOK_POINTER
    };
    ASSERT_EQ(looks.size(), 33);
    int painted = 0;
    cRecordingEventLogger logger;
    for (int i = 0; i < looks.size(); ++i) {
        for (const char* style : {"DEFAULT", "METER_STYLE_DEFAULT Mono Min:**-15360** Max:**4608** ACTIVE"}) {
            const QPixmap pixmap = (factory.*looks[i])(QSize(37, 23), style);
            if (pixmap.isNull())
                continue;
            EXPECT_EQ(pixmap.size(), QSize(37, 23)) << i << " " << style;
            ++painted;
        }
    }
    EXPECT_GT(painted, 40);
    cProjectFontManager::Cleanup();
}

TEST(ProjectGraphicsFactoryTest, ASizeNoLookCanHaveIsRefusedWithATrace)
{
    cProjectGraphicsFactory factory;
    cRecordingEventLogger logger;
    EXPECT_TRUE(factory.GetTabPane(QSize(-3, 10), "PANEL").isNull());
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST(ProjectDrawingUtilityTest, SliderFillsTheLowerStripToThePosition)
{
    cProjectDrawingUtility utility;
    const QSize size(200, 40);
    const QRectF strip = utility.GetValueWidgetClipPath(size).boundingRect();
    EXPECT_NEAR(strip.left(), 2.5, 1e-9);
    EXPECT_NEAR(strip.right(), 197.5, 1e-9);
    EXPECT_NEAR(strip.bottom(), 40 - 2.5, 1e-9);
    EXPECT_NEAR(strip.top(), 40 - 9 + 2.5, 1e-9);

    const struct
    {
        bool mActive;
        bool mCentred;
        int mLitX;
        int mDarkX;
        QColor mColour;
    } cases[] = {{true, false, 90, 110, QColor(247, 173, 52)}, {false, true, 100, 40, QColor(189, 189, 189)}};
    for (const auto& c : cases) {
        QPixmap slider(size);
        utility.PaintValueWidgetSlider(slider, size, 0.5f, c.mActive, c.mCentred);
        const QImage image = slider.toImage();
        EXPECT_EQ(image.pixelColor(c.mLitX, 35), c.mColour);
        EXPECT_EQ(image.pixelColor(c.mDarkX, 35).alpha(), 0);
        EXPECT_EQ(image.pixelColor(c.mLitX, 10).alpha(), 0); // above the strip
    }
    cRecordingEventLogger logger;
    QPixmap slider(size);
    utility.PaintValueWidgetSlider(slider, size, 7.0f, true, false);
    EXPECT_EQ(slider.toImage().pixelColor(190, 35), QColor(247, 173, 52));
    EXPECT_EQ(logger.ErrorCount(), 1);
}

TEST(ProjectFontManagerTest, InitsTheBaseTableFirstAndCleansItUpLast)
{
    cProjectFontManager::Init(1.0f);
    EXPECT_EQ(cProjectFontManager::Instance()->Base(), cFontManager::Instance());
    cProjectFontManager::Init(0.5f);
    EXPECT_EQ(cFontManager::Instance()->mArial6.mFont.pointSize(), 8);
    cProjectFontManager::Cleanup();
    cProjectFontManager::Cleanup();
    EXPECT_DEATH(cFontManager::Instance(), "Cannot use fonts before Init");
    EXPECT_DEATH(cProjectFontManager::Instance(), "Cannot use fonts before Init in main e.g. globals");
}

TEST(ProjectSwitchImageFactoryTest, StatesByStyle)
{
    cProjectSwitchImageFactory factory;
    struct sCase
    {
        const char* mStyle;
        int mStates;
    };
    const sCase cases[] = {{"MOMENTARY_GREEN", 2}, {"LATCHING_RED", 2}, {"ROUND_ICON_PLAY", 2},
                           {"LF_EQ_TYPE_SWITCH", 3}, {"HF_EQ_TYPE_SMALL_SWITCH", 3},
                           {"TRANSPORT_SKIP_FORWARD_BUTTON", 1}, {"TRANSPORT_SKIP_BACKWARD_BUTTON", 1}};
    cRecordingEventLogger logger;
    for (const sCase& c : cases)
        EXPECT_EQ(factory.GetDefaultNumberOfSwitchStates(c.mStyle), c.mStates) << c.mStyle;
    EXPECT_EQ(logger.ErrorCount(), 0);
    EXPECT_EQ(factory.GetDefaultNumberOfSwitchStates("NO_SUCH_LOOK"), 1);
    EXPECT_EQ(logger.CountErrors("Unhandled Style: NO_SUCH_LOOK"), 1);
}

} // namespace
