#include "tests/support/UI/QuickWidgetFrame.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>

bool DrawQuickWidgetFrame(QQuickWidget* view)
{
    QQuickWindow* window = view != nullptr ? view->quickWindow() : nullptr;
    if (window == nullptr || !view->isVisible())
        return false;
    bool drawn = false;
    const QMetaObject::Connection connection = QObject::connect(
        window, &QQuickWindow::afterRendering, window, [&drawn] { drawn = true; }, Qt::DirectConnection);
    window->update();
    const QDeadlineTimer deadline(2000);
    while (!drawn && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(connection);
    return drawn;
}

QPointF SeenPoint(QQuickWidget* view, const QQuickItem* item, QPointF at)
{
    DrawQuickWidgetFrame(view);
    return item->mapToScene(at);
}

QPoint SeenCentre(QQuickWidget* view, const QQuickItem* item)
{
    return SeenPoint(view, item, QPointF(item->width() / 2, item->height() / 2)).toPoint();
}
