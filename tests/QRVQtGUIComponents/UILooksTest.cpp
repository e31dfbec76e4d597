#include "QRVQtGUIComponents/ProjectLooks.h"

#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// What the font tables of the layers above were told, in order.
std::vector<std::string> sFontCalls;

void UpperInit(float scale)
{
    // The project's table is made first: a layer above builds on it.
    sFontCalls.push_back("upper init " + std::to_string(scale) + " over " +
                         std::to_string(cProjectFontManager::Instance()->Base()->GetScalingFactor()));
}
void UpperCleanup() { sFontCalls.push_back("upper cleanup"); }
void TopInit(float) { sFontCalls.push_back("top init"); }
void TopCleanup() { sFontCalls.push_back("top cleanup"); }

class UILooksTest : public ::testing::Test
{
protected:
    void SetUp() override { sFontCalls.clear(); }
};

TEST_F(UILooksTest, SetsUpEveryLookAndTakesItAllDownAgain)
{
    QPointer<cUISettings> settings;
    {
        cUILooks::sOptions options = ProjectLooks();
        options.mScaling = 1.5;
        options.mFonts.push_back({&UpperInit, &UpperCleanup});
        options.mFonts.push_back({&TopInit, &TopCleanup});
        cUILooks looks(options);
        ASSERT_TRUE(looks.IsSetUp());
        ASSERT_NE(gProjectGraphicsFactory, nullptr);
        ASSERT_NE(gProjectSwitchImageFactory, nullptr);
        ASSERT_NE(gDrawingUtility, nullptr);
        ASSERT_NE(gUISettings, nullptr);
        settings = gUISettings;
        EXPECT_EQ(cScreenScaling::GetScalingFactor(), 1.5);
        // The fonts take the scaling factor when no scale of their own is given.
        EXPECT_EQ(cProjectFontManager::Instance()->Base()->GetScalingFactor(), 1.5f);
        EXPECT_EQ(cGraphicsFactory::Instance()->GetPanel(QSize(30, 20), "PANEL").size(), QSize(30, 20));
        EXPECT_EQ(sFontCalls, (std::vector<std::string>{"upper init 1.500000 over 1.500000", "top init"}));
    }
    EXPECT_EQ(sFontCalls.back(), "upper cleanup") << "the layers above go first, the last made first";
    EXPECT_EQ(sFontCalls[2], "top cleanup");
    EXPECT_EQ(gProjectGraphicsFactory, nullptr);
    EXPECT_EQ(gProjectSwitchImageFactory, nullptr);
    EXPECT_EQ(gDrawingUtility, nullptr);
    EXPECT_EQ(gUISettings, nullptr);
    // The QML engine, stopped after the looks, may still hold the settings: they go when the
    // loop next picks deletions up.
    EXPECT_FALSE(settings.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(settings.isNull());
    EXPECT_EQ(cScreenScaling::GetScalingFactor(), 1.0);

    // Fonts made again at another scale: the old tables were freed.
    cUILooks::sOptions options = ProjectLooks();
    options.mFontScale = 0.5f;
    cUILooks again(options);
    EXPECT_EQ(cProjectFontManager::Instance()->Base()->GetScalingFactor(), 0.5f);
}

TEST_F(UILooksTest, TheDrawingUtilityIsMadeLastOverThePaintersAndSettings)
{
    cUILooks::sOptions options = ProjectLooks();
    const auto makeUtility = options.mMakeDrawingUtility;
    bool paintersAndSettingsFirst = false;
    options.mMakeDrawingUtility = [&] {
        paintersAndSettingsFirst =
            gProjectGraphicsFactory != nullptr && gProjectSwitchImageFactory != nullptr && gUISettings != nullptr;
        return makeUtility();
    };
    cUILooks looks(options);
    ASSERT_TRUE(looks.IsSetUp());
    EXPECT_TRUE(paintersAndSettingsFirst);
    EXPECT_NE(gDrawingUtility, nullptr);
}

TEST_F(UILooksTest, SecondLooksAreRefusedAndLeaveTheFirstIntact)
{
    cRecordingGraphicsFactory painter;
    // A widget test's looks: its own painter, the base fonts and settings, no switch images.
    cUILooks::sOptions options;
    options.mGraphicsFactory = &painter;
    options.mUISettings = true;
    cUILooks first(options);
    cDrawingUtility* utility = gDrawingUtility;
    cRecordingEventLogger logger;
    {
        cUILooks second(ProjectLooks());
        EXPECT_FALSE(second.IsSetUp());
        EXPECT_EQ(logger.CountErrors("already initialised"), 1);
        second.Rescale(2.0);
        EXPECT_EQ(logger.CountErrors("No looks to rescale"), 1);
    }
    EXPECT_EQ(gProjectGraphicsFactory, &painter) << "a test's own painter stands in for the project's";
    EXPECT_EQ(gDrawingUtility, utility);
    EXPECT_EQ(gProjectSwitchImageFactory, nullptr);
    EXPECT_NE(gUISettings, nullptr);
    EXPECT_EQ(cFontManager::Instance()->GetScalingFactor(), 1.0f);
}

TEST_F(UILooksTest, ARescaleDropsThePicturesAndRemakesTheFontsAtTheNewScale)
{
    cRecordingGraphicsFactory painter;
    cUILooks::sOptions options = ProjectLooks();
    options.mGraphicsFactory = &painter;
    options.mFonts.push_back({&UpperInit, &UpperCleanup});
    cUILooks looks(options);
    cGraphicsFactory::Instance()->GetButtonPixmap(QSize(60, 30), "RED_OVAL_BUTTON");
    cGraphicsFactory::Instance()->GetButtonPixmap(QSize(60, 30), "RED_OVAL_BUTTON");
    ASSERT_EQ(painter.mRequests.size(), 1);

    looks.Rescale(1.25);
    EXPECT_EQ(cScreenScaling::GetScalingFactor(), 1.25);
    cGraphicsFactory::Instance()->GetButtonPixmap(QSize(60, 30), "RED_OVAL_BUTTON");
    EXPECT_EQ(painter.mRequests.size(), 2) << "the cached look was dropped";
    EXPECT_EQ(cProjectFontManager::Instance()->Base()->GetScalingFactor(), 1.25f);
    EXPECT_EQ(sFontCalls, (std::vector<std::string>{"upper init 1.000000 over 1.000000", "upper cleanup",
                                                    "upper init 1.250000 over 1.250000"}));
}

} // namespace
