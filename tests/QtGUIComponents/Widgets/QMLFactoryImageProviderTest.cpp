#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "WidgetTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

// Draws its rotary dials only when the test lets it, so a draw can be held open.
class cGatedGraphicsFactory : public cRecordingGraphicsFactory
{
public:
    QPixmap GetRotaryDial(QSize size, QString style) override
    {
        mDrawing.set_value();
        mRelease.get_future().wait();
        return cRecordingGraphicsFactory::GetRotaryDial(size, style);
    }

    std::promise<void> mDrawing;
    std::promise<void> mRelease;
};

class QMLFactoryImageProviderTest : public ::testing::Test
{
protected:
    void SetUp() override { gProjectGraphicsFactory = &mFactory; }
    void TearDown() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }

    cRecordingGraphicsFactory mFactory;
    cQMLFactoryImageProvider mProvider;
};

TEST_F(QMLFactoryImageProviderTest, IdsReachTheirLooksByTheFirstMatchingRule)
{
    const struct
    {
        const char* mId;
        const char* mCall; // the factory call, or "" for none
    } cases[] = {
        {"ICON_TICK", "GetIcon 30x10 ICON_TICK"},
        {"CELL_STEREO_ON", "GetCell 30x10 CELL_STEREO_ON"},
        {"CELL_ON", "GetCell 30x10 CELL_ON"},
        {"SLIDER_DEFAULT", "GetListboxSlider 40x20 SLIDER_DEFAULT"},
        {"METER_STYLE_GR_METER", "GetMeterGradient 30x10 METER_STYLE_GR_METER"},
        {"X_TINY_METER", "GetMeterGradient 30x10 X_TINY_METER"},
        {"METER_STYLE_A", "GetScaledMeter 30x10 METER_STYLE_A"},
        {"METER_STEREO_STYLE_A", "GetScaledStereoMeter 30x10 METER_STEREO_STYLE_A"},
        {"METER_SCALE_L", "GetSeparateMeterScale 30x10 METER_SCALE_L"},
        {"BUTTON_SYSTEM_STATUS_PANEL_BUTTON_ON", "GetButtonPixmap 30x10 SYSTEM_STATUS_PANEL_BUTTON_ON"},
        {"TAB_ACTIVE_X", "GetTabBackground 30x10 TAB_ACTIVE_X"},
        {"ROTARY_DIAL", "GetRotaryDial 30x10 ROTARY_DIAL"},
        {"ROTARY_RED", "GetRotary 30x10 ROTARY_RED"},
        {"VALUE_ACTIVE", "GetValueWidgetBase 30x10 VALUE_ACTIVE"},
        {"PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER",
         "GetPanel 30x10 PANEL_POPUP_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"},
        {"PAN_DEFAULT", "GetPanWidgetBase 30x10 PAN_DEFAULT"},
        {"LIST_SELECTION_HANDLE", "GetListSelectionWidgetHandle 30x10 LIST_SELECTION_HANDLE"},
        {"LIST_SELECTION_BASE", "GetListSelectionWidgetBase 30x10 LIST_SELECTION_BASE"},
        {"LIST_ITEM_SELECTED", "GetListboxItemBackground 30x10 LIST_ITEM_SELECTED"},
        {"LIST_BOX_BACKGROUND", "GetListboxBackground 30x10 LIST_BOX_BACKGROUND"},
        {"FX_BUTTON_LOGO_OFF", "GetIcon 30x10 FX_BUTTON_LOGO_OFF"},
        {"COPY_INDICATOR_ICON", "GetIcon 30x10 COPY_INDICATOR_ICON"},
        {"PASTE_INDICATOR_ICON", "GetIcon 30x10 PASTE_INDICATOR_ICON"},
        {"RESET_INDICATOR_ICON", "GetIcon 30x10 RESET_INDICATOR_ICON"},
        {"WHITE_LOCK", "GetIcon 30x10 WHITE_LOCK"},
        {"LISTEN_INDICATOR_ICON", "GetIcon 30x10 LISTEN_INDICATOR_ICON"},
        {"FADER_STYLE_KNOB", "GetFaderKnob 30x10 FADER_STYLE_KNOB"},
        {"FADER_STYLE_BACKGROUND", "GetFaderBackground 30x10 FADER_STYLE_BACKGROUND"},
        {"FADER_STYLE_SLOT", ""},
        {"EDITOR_ARROW_UP", "GetCustomWidget 30x10 EDITOR_ARROW_UP"},
        {"GLOW_EFFECT", "GetCustomWidget 30x10 GLOW_EFFECT"},
        {"LED_RED", "GetCustomWidget 30x10 LED_RED"},
        {"RADIO_BUTTON_ON", "GetCustomWidget 30x10 RADIO_BUTTON_ON"},
        {"PROGRESS_BAR", "GetCustomWidget 30x10 PROGRESS_BAR"},
    };
    cRecordingEventLogger logger;
    for (const auto& c : cases) {
        const int before = mFactory.CallCount();
        QSize size(-1, -1);
        const QPixmap pixmap = mProvider.requestPixmap(c.mId, &size, QSize(30, 10));
        if (QString(c.mCall).isEmpty()) {
            EXPECT_EQ(mFactory.CallCount(), before) << c.mId;
            EXPECT_TRUE(pixmap.isNull()) << c.mId;
            EXPECT_EQ(size, QSize(0, 0)) << c.mId;
        } else {
            ASSERT_EQ(mFactory.CallCount(), before + 1) << c.mId;
            EXPECT_EQ(mFactory.Calls().last(), QString(c.mCall));
            EXPECT_EQ(size, pixmap.size()) << c.mId;
        }
    }
    EXPECT_EQ(logger.ErrorCount(), 0);
}

TEST_F(QMLFactoryImageProviderTest, UnknownStyleIsMagentaOfTheRequestedSize)
{
    cRecordingEventLogger logger;
    QSize size;
    const QPixmap pixmap = mProvider.requestPixmap("NO_SUCH_LOOK", &size, QSize(30, 10));
    EXPECT_EQ(size, QSize(30, 10));
    EXPECT_EQ(pixmap.size(), QSize(30, 10));
    EXPECT_EQ(pixmap.toImage().pixelColor(0, 0), QColor(255, 0, 255));
    EXPECT_EQ(logger.CountErrors("Unhandled style in cQMLFactoryImageProvider: NO_SUCH_LOOK"), 1);
    EXPECT_EQ(mFactory.CallCount(), 0);
}

TEST_F(QMLFactoryImageProviderTest, SizesAreCheckedUnlessBareImage)
{
    QSize size(7, 7);
    EXPECT_TRUE(mProvider.requestPixmap("ICON_TICK", &size, QSize(0, 10)).isNull());
    EXPECT_EQ(size, QSize(7, 7));
    EXPECT_TRUE(mProvider.requestPixmap("BI_ICON_TICK", &size, QSize(0, 10)).isNull());
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_EQ(mFactory.CallCount(), 0); // the cache refuses the zero width
    EXPECT_EQ(mProvider.requestPixmap("BI_ICON_TICK", &size, QSize(12, 10)).size(), QSize(12, 10));
    EXPECT_EQ(mFactory.Calls().last(), QString("GetIcon 12x10 ICON_TICK"));

    cRecordingEventLogger logger;
    EXPECT_TRUE(mProvider.requestPixmap("ICON_TICK", &size, QSize(100000, 10)).isNull());
    EXPECT_EQ(logger.CountErrors("too large"), 1);
}

// The GUI thread tears the cache down while the image loader is inside a draw: the cache must
// outlive the draw, whose result the loader still stores in it.
TEST_F(QMLFactoryImageProviderTest, TheCacheIsFreedOnlyOnceTheLoadersDrawHasEnded)
{
    cGatedGraphicsFactory gated;
    gProjectGraphicsFactory = &gated;
    std::future<void> drawing = gated.mDrawing.get_future();
    QPixmap loaded;
    std::thread loader([&] { loaded = mProvider.requestPixmap("ROTARY_DIAL", nullptr, QSize(20, 10)); });
    drawing.wait();

    std::atomic<bool> deleted{false};
    std::thread gui([&] {
        cGraphicsFactory::DeleteInstance();
        deleted = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(deleted.load());
    gated.mRelease.set_value();
    loader.join();
    gui.join();
    EXPECT_TRUE(deleted.load());
    EXPECT_EQ(loaded.size(), QSize(20, 10));
    gProjectGraphicsFactory = nullptr;
}

TEST_F(QMLFactoryImageProviderTest, QmlLoadsLooksAsynchronouslyAndReadsTheSettingsSingleton)
{
    static bool registered = false;
    if (!registered) {
        cUISettings::RegisterQmlSingleton();
        registered = true;
    }
    cUISettings settings;
    gUISettings = &settings;
    {
        QQmlEngine engine;
        engine.addImageProvider("graphicsfactory", new cQMLFactoryImageProvider);
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.0\n"
                          "import UISettingsSingleton 1.0\n"
                          "Image {\n"
                          "  property bool connectedLook: UISettings.enableDisplayAsConnected\n"
                          "  property color listColour: UISettings.listboxBackGroundColour\n"
                          "  asynchronous: true\n"
                          "  sourceSize.width: 24; sourceSize.height: 12\n"
                          "  source: \"image://graphicsfactory/ROTARY_DIAL\"\n"
                          "}\n",
                          QUrl());
        std::unique_ptr<QObject> image(component.create());
        ASSERT_TRUE(image) << component.errorString().toStdString();
        EXPECT_TRUE(image->property("connectedLook").toBool());
        EXPECT_EQ(image->property("listColour").value<QColor>(), QColor(0, 0, 0));
        QTRY_COMPARE(image->property("status").toInt(), 1); // Image.Ready
        EXPECT_EQ(mFactory.Calls(), QStringList({"GetRotaryDial 24x12 ROTARY_DIAL"}));
    }
    // The engine is gone and the settings object is still the program's.
    EXPECT_EQ(gUISettings, &settings);
    EXPECT_TRUE(settings.enableDisplayAsConnected);
    gUISettings = nullptr;
}

} // namespace
