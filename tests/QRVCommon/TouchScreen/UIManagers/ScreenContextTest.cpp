#include "BindableWidget.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UISetupSwitchManager.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QPointer>

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(ControlDataTest, ApplyPrefixNamesObjectsPerScreen)
{
    const std::string seventy(70, 'n');
    struct
    {
        int mType;
        std::string mName;
        std::string mExpected;
        const char* mTrace;
    } const cases[] = {
        {TOUCH_SCREEN_PROCESSING, "Meter", "Pr Meter", nullptr},
        {TOUCH_SCREEN_SETTINGS, "Meter", "Se Meter", nullptr},
        {TOUCH_SCREEN_UNIFIED, "TouchScreen Setup Switch Manager", "Un TouchScreen Setup Switch Manager", nullptr},
        {TOUCH_SCREEN_EXTERNAL, "Meter", "Ex Meter", nullptr},
        {TOUCH_SCREEN_NONE, "Meter", " Meter", "Unknown touchscreen type"},
        {-1, "Meter", " Meter", "Unknown touchscreen type"},
        {TOUCH_SCREEN_UNIFIED, seventy, "Un " + seventy.substr(0, 60), "cut to"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mExpected);
        cRecordingEventLogger log;
        const sScreenObjectName name = cControlData::ApplyPrefix(eTouchScreenType(c.mType), c.mName.c_str());
        EXPECT_EQ(std::string(name.mName), c.mExpected);
        if (c.mTrace != nullptr)
            EXPECT_EQ(log.CountErrors(c.mTrace), 1);
        else
            EXPECT_EQ(log.ErrorCount(), 0);
    }
}

TEST(ControlDataTest, CopiesShareOneRecordWhichOwnsTheScreensManagers)
{
    // The setup switch manager is a net object: it is named by the registry.
    cKVNetTestSystem system;
    auto* manager = new cExternalControllerManager(TOUCH_SCREEN_UNIFIED);
    auto* setup = new cUISetupSwitchManager(
        cControlData::ApplyPrefix(TOUCH_SCREEN_UNIFIED, "TouchScreen Setup Switch Manager").mName);
    QPointer<QObject> managerAlive(manager);
    QPointer<QObject> setupAlive(setup);
    cControlData screen(new cControlData::cControlDataInternal(
        manager, cControlData::CONTROL_FLAG_MOUSE_CONTROL, TOUCH_SCREEN_UNIFIED, setup));

    cControlData form(screen);
    cControlData widget;
    widget = form;
    for (const cControlData* data : {&screen, &form, &widget}) {
        EXPECT_EQ(data->GetExternalControllerManager(), manager);
        EXPECT_EQ(data->GetSetupSwitchManager(), setup);
        EXPECT_EQ(data->GetControlFlags(), QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_MOUSE_CONTROL));
        EXPECT_EQ(data->GetTouchScreenType(), TOUCH_SCREEN_UNIFIED);
        EXPECT_EQ(data->GetCursor(), nullptr);
    }
    EXPECT_STREQ(setup->GetName(), "Un TouchScreen Setup Switch Manager");

    screen.DestroyControlData();
    EXPECT_TRUE(managerAlive.isNull());
    EXPECT_TRUE(setupAlive.isNull());
}

TEST(ControlDataTest, AControlDataOfNoScreenHasNoManagersAndIsNeverFreed)
{
    cRecordingEventLogger log;
    cControlData none;
    EXPECT_EQ(none.GetExternalControllerManager(), nullptr);
    EXPECT_EQ(none.GetSetupSwitchManager(), nullptr);
    EXPECT_EQ(none.GetControlFlags(), QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL));
    EXPECT_EQ(none.GetTouchScreenType(), TOUCH_SCREEN_NONE);

    none.DestroyControlData();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(cControlData().GetTouchScreenType(), TOUCH_SCREEN_NONE);

    // A record without managers frees only itself.
    cControlData empty(new cControlData::cControlDataInternal(nullptr, {}, TOUCH_SCREEN_PROCESSING, nullptr));
    empty.DestroyControlData();
}

TEST(ExternalControllerManagerTest, EachScreenNamesItsRotaryBehindTheSurfacesHostPrefix)
{
    EXPECT_STREQ(cExternalControllerManager(TOUCH_SCREEN_PROCESSING, "Surface/").GetExternalControlNetObjectName(),
                 "Surface/Control Surface Processing TFT Rotary");
    EXPECT_STREQ(cExternalControllerManager(TOUCH_SCREEN_SETTINGS, "Surface/").GetExternalControlNetObjectName(),
                 "Surface/Control Surface Settings TFT Rotary");
    EXPECT_STREQ(cExternalControllerManager(TOUCH_SCREEN_UNIFIED).GetExternalControlNetObjectName(),
                 "Control Surface Settings TFT Rotary");
}

TEST(ExternalControllerManagerTest, AScreenOfNoKnownTypeIsTracedAndNamesNoRotary)
{
    cRecordingEventLogger log;
    for (eTouchScreenType type : {TOUCH_SCREEN_NONE, eTouchScreenType(-1), eTouchScreenType(7)}) {
        cExternalControllerManager manager(type, "Surface/");
        EXPECT_STREQ(manager.GetExternalControlNetObjectName(), "") << type;
        cBindableWidget widget;
        manager.ConnectWidget(&widget, "Un Gain", 0x1000, 0x1002, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
        EXPECT_EQ(widget.mConnects, 0) << type;
        EXPECT_EQ(manager.ConnectedWidget(), nullptr) << type;
    }
    EXPECT_EQ(log.CountErrors("Unknown touch screen app type"), 3);
    EXPECT_EQ(log.ErrorCount(), 3);
}

TEST(ExternalControllerManagerTest, TheExternalScreenHasNoRotaryAndBindsNothing)
{
    cRecordingEventLogger log;
    cExternalControllerManager manager(TOUCH_SCREEN_EXTERNAL, "Surface/");
    cBindableWidget widget;
    EXPECT_STREQ(manager.GetExternalControlNetObjectName(), "");
    manager.ConnectWidget(&widget, "Ex Gain", 0x1000, 0x1002, cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
    manager.DisconnectWidget(&widget);
    EXPECT_EQ(widget.mConnects, 0);
    EXPECT_EQ(manager.ConnectedWidget(), nullptr);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace

#include "moc_BindableWidget.cpp"
