#include "QRVCommon/TouchScreen/UIManagers/QMLEngineManager.h"
#include "QRVEditor/Graphics/GraphicsGlobals.h"
#include "QRVEditor/Graphics/TouchScreenScaling.h"
#include "QRVEditor/Graphics/TouchscreenSettings.h"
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

namespace {

TEST(TouchScreenScalingTest, FactorsForATableOfScreens)
{
    const struct
    {
        int mScreenHeight;
        int mAvailableHeight;
        QVariant mStoredSize;
        double mFactor;
    } cases[] = {
        {1080, 1040, QVariant(), 0.9},  // default size: 0.6733 x 1040 / 768 = 0.911...
        {1080, 1040, 1.0, 1.26},        // the largest window: 1080 / 844 = 1.2796 -> 1.26
        {1080, 1040, 0.0, 0.5},
        {1440, 1400, 0.5, 1.1},         // 0.5 x (1.7062 - 0.5) + 0.5 = 1.1031
        {768, 728, QVariant(), 0.62},
        {400, 380, 1.0, 0.46},          // too low a screen: at most H / 844
        {1080, 1040, 7.0, 1.26},        // a stored size above 1 is taken as 1
    };
    cRecordingEventLogger logger;
    for (const auto& c : cases) {
        EXPECT_NEAR(cTouchScreenScaling::CalculateFactor(c.mScreenHeight, c.mAvailableHeight, c.mStoredSize),
                    c.mFactor, 1e-9)
            << c.mScreenHeight << " " << c.mStoredSize.toString().toStdString();
    }
    EXPECT_EQ(logger.ErrorCount(), 1);
    EXPECT_EQ(cTouchScreenScaling::CalculateFactor(422, 400, QVariant()), 0.5);
    EXPECT_EQ(cTouchScreenScaling::CalculateFactor(0, 0, QVariant()), 1.0);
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

TEST_F(GraphicsStartUpTest, TouchscreenSettingsGateRepaintsAndRebuildOnANewSize)
{
    InitGraphicsGlobals();
    cProjectFontManager::Init(1.0f);
    QStringList steps;
    cTouchscreenSettings touchscreen(*mSettings, {[&] { steps << "delete"; }, [&] {
                                                      steps << QString("build %1").arg(cFontManager::Instance()->mArial6.mFont.pointSize());
                                                  }});
    EXPECT_FALSE(cDrawingUtility::mAllowUpdates); // "Windowed Touchscreen" defaults to false

    cGraphicsFactory::Instance()->GetIcon(QSize(10, 10), "ICON_A");
    const qint64 before = cGraphicsFactory::Instance()->GetIcon(QSize(10, 10), "ICON_A").cacheKey();
    touchscreen.setTouchscreenSettings(true, 0.0f);
    EXPECT_TRUE(cDrawingUtility::mAllowUpdates);
    EXPECT_TRUE(mSettings->value("Windowed Touchscreen").toBool());
    EXPECT_FLOAT_EQ(mSettings->value("Windowed Touchscreen Size").toFloat(), 0.0f);
    EXPECT_NE(cGraphicsFactory::Instance()->GetIcon(QSize(10, 10), "ICON_A").cacheKey(), before);
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps.first(), QString("delete"));
    EXPECT_DOUBLE_EQ(cScreenScaling::GetScalingFactor(), 0.5);
    EXPECT_EQ(steps.last(), QString("build 5")); // 6 x 0.5 + 2

    touchscreen.setTouchscreenSettings(true, 0.0f); // nothing changed
    EXPECT_EQ(steps.size(), 2);
    touchscreen.setTouchscreenSettings(false, 0.0f);
    EXPECT_FALSE(cDrawingUtility::mAllowUpdates);
    EXPECT_EQ(steps.size(), 2);

    cRecordingEventLogger logger;
    touchscreen.setTouchscreenSettings(false, 1.5f);
    EXPECT_EQ(steps.size(), 2);
    EXPECT_EQ(logger.ErrorCount(), 1);
}

} // namespace
