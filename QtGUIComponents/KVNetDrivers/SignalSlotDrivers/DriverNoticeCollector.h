#pragma once

#include <QObject>

// A driver that changes on the syscall thread and is bound in QML makes Qt post a notice object
// to the GUI thread; the notice frees itself when it arrives only if its driver still lives. A
// view taken down with notices still queued (a bank view in a show recall's teardown) leaves them
// behind, since no teardown may deliver other objects' queued calls to hand them over first.
// The collector, an event filter on the application, lets each notice run as Qt would and frees
// the ones that outlived their driver. GUI thread only.
class cDriverNoticeCollector : public QObject
{
    Q_OBJECT

public:
    // Installs the application's one collector; nothing without an application or when it has one.
    static void Install();
    // Whether the object is such a notice.
    static bool IsDriverNotice(const QObject* object);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
