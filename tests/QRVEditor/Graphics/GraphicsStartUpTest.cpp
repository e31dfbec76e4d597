#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/Graphics/RenderPath.h"
#include "QRVEditor/Graphics/TouchScreenScaling.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "tests/support/RecordingEventLogger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The sizes the rest of the program derives from one screen: the touch screen, the windowed side
// panels and the I/O matrix cells.
TEST(TouchScreenScalingTest, OneScreenGivesEveryDerivedSize)
{
    using namespace TouchScreenScaling;
    EXPECT_NEAR(RequiredTouchScreenHeight(1080), 727.2, 0.01);
    EXPECT_NEAR(ScreenRatio(1080), 1.2796, 0.0001);
    EXPECT_NEAR(DefaultSizeFraction(1080, 1080), 0.5734, 0.0005);
    const float factor = Factor(DefaultSizeFraction(1080, 1080), 1080);
    EXPECT_NEAR(factor, 0.947, 0.001);
    const float quantised = Quantise(factor);
    EXPECT_FLOAT_EQ(quantised, 0.94f);
    EXPECT_EQ(TouchScreenWidth(quantised), 962);
    EXPECT_EQ(TouchScreenHeight(quantised), 721);
    EXPECT_EQ(CellSize(quantised), 47);
    EXPECT_EQ(SidePanelWidth(962), 93);
}

TEST(TouchScreenScalingTest, TheFractionRunsFromHalfToTheScreensRatio)
{
    using namespace TouchScreenScaling;
    const struct
    {
        float mFraction;
        int mScreenHeight;
        float mFactor;
    } cases[] = {
        {1.0f, 1080, 1080 / 844.0f},
        {0.0f, 1080, 0.5f},
        {0.5f, 1440, 0.5f * (1440 / 844.0f - 0.5f) + 0.5f},
        {-1.0f, 1080, 0.5f},          // never below half the design size
        {7.0f, 1080, 1080 / 844.0f},  // nor above what the screen holds
        {0.5f, 400, 400 / 844.0f},    // a screen too low for half the design size
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Factor(c.mFraction, c.mScreenHeight), c.mFactor) << c.mFraction << " " << c.mScreenHeight;
    EXPECT_FLOAT_EQ(FactorToFraction(FractionToFactor(0.25f, 1080), 1080), 0.25f);
    EXPECT_EQ(FactorToFraction(3.0f, 1080), 1.0f);
    EXPECT_EQ(FactorToFraction(0.9f, 400), 0.0f);
}

class GraphicsStartUpTest : public ::testing::Test
{
protected:
    void SetUp() override { mSettings = std::make_unique<QSettings>(mDir.filePath("Vantor.ini"), QSettings::IniFormat); }
    void TearDown() override
    {
        UnInitGraphicsGlobals();
        cProjectFontManager::Cleanup();
        cQMLEngineManager::Instance()->Cleanup();
        cDrawingUtility::mAllowUpdates = true;
        cScreenScaling::SetScalingFactor(1.0);
    }

    QTemporaryDir mDir;
    std::unique_ptr<QSettings> mSettings;
};

TEST_F(GraphicsStartUpTest, GlobalsComeAndGoInOrder)
{
    InitGraphicsGlobals();
    ASSERT_NE(gProjectGraphicsFactory, nullptr);
    ASSERT_NE(gProjectSwitchImageFactory, nullptr);
    ASSERT_NE(gUISettings, nullptr);
    ASSERT_NE(cDrawingUtility::Instance(), nullptr);
    EXPECT_EQ(cGraphicsFactory::Instance()->GetPanel(QSize(30, 20), "PANEL").size(), QSize(30, 20));
    cRecordingEventLogger logger;
    InitGraphicsGlobals();
    EXPECT_EQ(logger.CountErrors("already initialised"), 1);
    UnInitGraphicsGlobals();
    EXPECT_EQ(gProjectGraphicsFactory, nullptr);
    EXPECT_EQ(gProjectSwitchImageFactory, nullptr);
    EXPECT_EQ(gUISettings, nullptr);
    EXPECT_EQ(gDrawingUtility, nullptr);
}

TEST_F(GraphicsStartUpTest, TheQmlEngineOffersTheFactoryLooksAndSettings)
{
    InitGraphicsGlobals();
    cQMLEngineManager::Instance()->Init();
    QQmlComponent component(cQMLEngineManager::Instance()->Engine());
    component.setData("import QtQuick 2.0\nimport UISettingsSingleton 1.0\n"
                      "Image { property bool look: UISettings.enableDisplayAsConnected; asynchronous: true;"
                      " sourceSize.width: 16; sourceSize.height: 8; source: \"image://graphicsfactory/LED_RED\" }",
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_TRUE(image) << component.errorString().toStdString();
    EXPECT_TRUE(image->property("look").toBool());
    QTRY_COMPARE(image->property("status").toInt(), 1);
    EXPECT_EQ(image->property("implicitWidth").toInt(), 16);
}

// The scene graph for what the graphics system offers: OpenGL only on a real driver, the
// software renderer (with one line saying why) where there is none or where the driver draws on
// the processor, and what QT_QUICK_BACKEND asks for whatever is there.
TEST(RenderPathTest, TheSoftwarePathIsChosenWhereOpenGLWouldDrawOnTheProcessor)
{
    using RenderPath::ePath;
    const struct
    {
        bool mContext;
        const char* mRenderer;
        const char* mEnvironment;
        ePath mPath;
        const char* mSays;
        bool mDevice = true;
    } cases[] = {
        {true, "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "", ePath::OpenGL, ""},
        {true, "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "", ePath::OpenGL, ""},
        {true, "llvmpipe (LLVM 15.0.6, 256 bits)", "", ePath::Software, "software rasteriser \"llvmpipe"},
        {true, "Software Rasterizer", "", ePath::Software, "software rasteriser"},
        {true, "softpipe", "", ePath::Software, "software rasteriser"},
        {false, "", "", ePath::Software, "No OpenGL context could be made"},
        {false, "", "software", ePath::Software, "QT_QUICK_BACKEND"},
        {true, "AMD Radeon RX 6600", "software", ePath::Software, "QT_QUICK_BACKEND"},
        {true, "llvmpipe (LLVM 15.0.6, 256 bits)", "opengl", ePath::OpenGL, ""},
        {false, "", "", ePath::Software, "No graphics device", false},
        {false, "", "opengl", ePath::OpenGL, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mRenderer) + " / " + c.mEnvironment);
        const RenderPath::sChoice choice = RenderPath::Choose(c.mContext, c.mRenderer, c.mEnvironment, c.mDevice);
        EXPECT_EQ(choice.path, c.mPath);
        if (*c.mSays == '\0')
            EXPECT_TRUE(choice.line.isEmpty()) << choice.line.toStdString();
        else
            EXPECT_TRUE(choice.line.contains(QString::fromUtf8(c.mSays))) << choice.line.toStdString();
    }
}

// Without a graphics device the window system loads no OpenGL, unless the person chose a
// backend or an integration of their own.
TEST(RenderPathTest, OpenGLIsLeftUnloadedOnlyWhereNothingCouldDrawWithIt)
{
    EXPECT_TRUE(RenderPath::LoadsNoOpenGL("", "", false));
    EXPECT_FALSE(RenderPath::LoadsNoOpenGL("", "", true));
    EXPECT_FALSE(RenderPath::LoadsNoOpenGL("opengl", "", false));
    EXPECT_FALSE(RenderPath::LoadsNoOpenGL("", "xcb_egl", false));
}

} // namespace
