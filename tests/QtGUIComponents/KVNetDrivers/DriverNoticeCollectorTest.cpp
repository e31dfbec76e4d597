#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/DriverNoticeCollector.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/KVDriversQmlTypes.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Sees, before the collector, every driver notice that arrives.
class cNoticeWatcher : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall && cDriverNoticeCollector::IsDriverNotice(watched))
            mArrived.push_back(watched);
        return false;
    }
    std::vector<QPointer<QObject>> mArrived;
};

// A switch bound in QML that changes on another thread has Qt post a notice to this thread. The
// switch is taken down before it arrives: the collector frees what Qt leaves behind, and a call
// queued to another object still runs as it comes.
TEST(DriverNoticeCollector, FreesTheNoticesOfADriverGoneBeforeThemAndPassesOtherCalls)
{
    RegisterKVDriversQmlTypes();
    cDriverNoticeCollector::Install();
    cNoticeWatcher watcher;
    QCoreApplication::instance()->installEventFilter(&watcher);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport KVDrivers 1.0\n"
                      "QtObject { property QtObject mute: QtSignalSlotSwitchDriver {}\n"
                      "           property bool on: mute.value }",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_NE(root, nullptr) << component.errorString().toStdString();
    auto* mute = qobject_cast<cQtSignalSlotSwitchDriver*>(root->property("mute").value<QObject*>());
    ASSERT_NE(mute, nullptr);

    std::thread([mute] { Q_EMIT mute->ValuePropertyChanged(); }).join();
    QObject other;
    bool ran = false;
    QMetaObject::invokeMethod(&other, [&ran] { ran = true; }, Qt::QueuedConnection);
    root.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);

    EXPECT_TRUE(ran);
    ASSERT_EQ(watcher.mArrived.size(), 1u) << "one notice for the switch";
    EXPECT_TRUE(watcher.mArrived[0].isNull()) << "left behind";
    QCoreApplication::instance()->removeEventFilter(&watcher);
}

} // namespace
