#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/DriverNoticeCollector.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <cstring>
#include <typeinfo>

namespace {

// Qt's notice class has no meta-object of its own: it is known by its type.
constexpr const char* kNoticeTypeName = "29QQmlThreadNotifierProxyObject";

QPointer<cDriverNoticeCollector>& Installed()
{
    static QPointer<cDriverNoticeCollector> installed;
    return installed;
}

} // namespace

void cDriverNoticeCollector::Install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || !Installed().isNull())
        return;
    auto* collector = new cDriverNoticeCollector(application);
    application->installEventFilter(collector);
    Installed() = collector;
}

bool cDriverNoticeCollector::IsDriverNotice(const QObject* object)
{
    return object != nullptr && object->metaObject() == &QObject::staticMetaObject && object->parent() == nullptr
           && std::strcmp(typeid(*object).name(), kNoticeTypeName) == 0;
}

bool cDriverNoticeCollector::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MetaCall || !IsDriverNotice(watched))
        return false;
    QPointer<QObject> notice(watched);
    watched->event(event);
    // A notice that arrives after its driver is gone does nothing and stays.
    if (!notice.isNull())
        delete notice.data();
    return true;
}

#include "moc_DriverNoticeCollector.cpp"
