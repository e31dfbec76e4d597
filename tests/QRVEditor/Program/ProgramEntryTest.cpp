#include "QRVEditor/ProgramEntry.h"

#include <QApplication>
#include <QLabel>
#include <QMetaType>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTimer>
#include <QtQml>

#include <gtest/gtest.h>

namespace {

TEST(ProgramEntryTest, TheSettingsStoreIsNamedAfterTheVersionWithoutItsV)
{
    EXPECT_EQ(ProgramApplicationName(), "Orvex Vantor 1.71");
}

// QML files and queued signals find these by name.
TEST(ProgramEntryTest, TheProgramsTypesAreRegisteredByName)
{
    RegisterMetaTypes();
    for (const char* name : {"eSurfaceApplicationState", "eSurfaceConnectionFailedSubTypes",
                             "eIPCtlrContinuousControllerFunction",
                             "QQmlObjectListModel<cQtSignalSlotContinuousControllerDriver>*",
                             "QQmlObjectListModel<cQtSignalSlotSwitchDriver>*",
                             "QQmlObjectListModel<cQtSignalSlotSwitchNonPollingDriver>*", "eUnitType"}) {
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
    }
    // The types the screens own, in the touch screen's one registration.
    for (const char* name :
         {"eUSBAudioState", "eUSBAudioPlaybackMode", "eUSBAudioPlaybackFolder", "QQmlObjectListModel<cSouthMeterBackend>*",
          "QQmlObjectListModel<cMultiChannelWidgetChannelContainer>*", "RoutingModel*",
          "QQmlObjectListModel<cRoutingGroup>*", "QQmlObjectListModel<cIPCtlrStripBackend>*", "cSouthConfigModel*",
          "QQmlObjectListModel<cSouthConfigBase>*", "QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>*", "TabModel*",
          "cRoutingType::eRoutingType", "QQmlObjectListModel<cSouthAMMMeterBackend>*",
          "cSouthMeterConfig::eSouthMeterBankClone", "eLumvelModeSwitch", "QQmlObjectListModel<cFollowPanSetting>*"}) {
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
    }
    const struct
    {
        const char* mModule;
        const char* mName;
    } screenQmlTypes[] = {{"KVQml", "MultiChannelDCAStripBackEnd"},   {"KVQml", "MultiChannelInputStripBackEnd"},
                          {"KVQml", "MultiChannelMixOutputStripBackEnd"}, {"KVQml", "MultiChannelMonitorStripBackEnd"},
                          {"KVQml", "MultiChannelFXStripBackEnd"},    {"KVItems", "SceneSafesContentObject"},
                          {"KVItems", "IOPatchingContentObject"},     {"KVQml", "TabInfo"}};
    for (const auto& type : screenQmlTypes)
        EXPECT_GE(qmlTypeId(type.mModule, 1, 0, type.mName), 0) << type.mName;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.0\nimport KVDrivers 1.0\nItem {\n"
                      "    property var a: QtSignalSlotSwitchNonPollingDriver {}\n"
                      "    property var b: QtSignalSlotStringDriver {}\n}\n",
                      QUrl());
    EXPECT_TRUE(component.errors().isEmpty()) << component.errorString().toStdString();
}

TEST(ProgramEntryTest, AnErrorShowsOverTheSplashUntilTheLoopEnds)
{
    QSize picture;
    QString text;
    QTimer::singleShot(100, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* label = qobject_cast<QLabel*>(window);
            if (label == nullptr || !label->isVisible())
                continue;
            picture = label->size();
            if (auto* message = label->findChild<QLabel*>())
                text = message->text();
        }
        QCoreApplication::exit(3);
    });
    EXPECT_TRUE(DisplayErrorSplash("The rack could not start", *qApp));
    EXPECT_EQ(picture, QSize(800, 480));
    EXPECT_EQ(text, "The rack could not start");

    QTimer::singleShot(50, [] { QCoreApplication::exit(0); });
    EXPECT_FALSE(DisplayErrorSplash("Nothing wrong", *qApp));
}

} // namespace
