#include "QtGUIComponents/Widgets/MouseRedirectingManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace {
const unsigned int kFarthestDelta = 6;
const char* const kPressProperty = "MousePressRedirect";
const char* const kReleaseProperty = "MouseReleaseRedirect";

unsigned int CornerDistance(QPoint point, int cornerX, int cornerY)
{
    const double dx = point.x() - cornerX;
    const double dy = point.y() - cornerY;
    return static_cast<unsigned int>(std::lround(std::sqrt(dx * dx + dy * dy)));
}
} // namespace

cMouseRedirectingManager::cMouseRedirectingManager(QWidget* rootWidget)
    : mRootWidget(rootWidget)
{
}

void cMouseRedirectingManager::RedirectMousePressEvent(QMouseEvent* event)
{
    Redirect(event, true);
}

void cMouseRedirectingManager::RedirectMouseReleaseEvent(QMouseEvent* event)
{
    Redirect(event, false);
}

void cMouseRedirectingManager::Redirect(QMouseEvent* event, bool press)
{
    if (!mEnabled || event == nullptr)
        return;
    mLastLocation = ConsumeEvent(event->screenPos().toPoint(), press);
    if (mLastLocation.Widget == nullptr)
        return;
    const QPoint local = mLastLocation.LocationDelta.GetPoint();
    QMouseEvent* copy = new QMouseEvent(event->type(), local, mLastLocation.Widget->mapToGlobal(local),
                                        event->button(), event->buttons(), event->modifiers());
    QCoreApplication::postEvent(mLastLocation.Widget, copy, Qt::NormalEventPriority);
}

sWidgetLocation cMouseRedirectingManager::ConsumeEvent(QPoint screenPosition, bool press)
{
    sWidgetLocation location;
    location.LocationDelta.Delta = kFarthestDelta;
    if (mRootWidget == nullptr || !mRootWidget->isVisible())
        return location;
    for (QWidget* candidate : ParseHierarchy(press)) {
        const QRect rect(candidate->mapToGlobal(QPoint(0, 0)), candidate->size());
        location.UpdateIfCloser(candidate, GetFullLocationDelta(screenPosition, rect));
    }
    return location;
}

QList<QWidget*> cMouseRedirectingManager::ParseHierarchy(bool press)
{
    QList<QWidget*> candidates;
    candidates.reserve(100);
    if (mRootWidget != nullptr)
        RecursivelyParseHierarchy(mRootWidget, candidates, press);
    return candidates;
}

void cMouseRedirectingManager::RecursivelyParseHierarchy(QWidget* widget, QList<QWidget*>& candidates, bool press)
{
    const char* property = press ? kPressProperty : kReleaseProperty;
    for (QObject* child : widget->children()) {
        QWidget* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget == nullptr || !childWidget->isVisible())
            continue;
        if (childWidget->property(property).toBool() && childWidget->isEnabled())
            candidates.append(childWidget);
        RecursivelyParseHierarchy(childWidget, candidates, press);
    }
}

sLocationDelta cMouseRedirectingManager::GetFullLocationDelta(QPoint point, QRect rect)
{
    sLocationDelta delta;
    const int left = rect.left();
    const int top = rect.top();
    const int width = rect.width();
    const int height = rect.height();
    if (width <= 0 || height <= 0)
        return delta;
    const int right = left + width;
    const int bottom = top + height;
    const int x = point.x();
    const int y = point.y();

    if (x >= left && x < right && y >= top && y < bottom) {
        delta.Delta = 0;
        delta.X = x - left;
        delta.Y = y - top;
    } else if (y < top) {
        if (x < left) {
            delta.Delta = CornerDistance(point, left, top);
            delta.X = 0;
        } else if (x >= right) {
            delta.Delta = CornerDistance(point, right, top);
            delta.X = width - 1;
        } else {
            delta.Delta = top - y;
            delta.X = x - left;
        }
        delta.Y = 0;
    } else if (x < left) {
        delta.X = 0;
        if (y >= bottom) {
            delta.Delta = CornerDistance(point, left, bottom);
            delta.Y = height - 1;
        } else {
            delta.Delta = left - x;
            delta.Y = y - top;
        }
    } else if (x >= right) {
        delta.X = width - 1;
        if (y >= bottom) {
            delta.Delta = CornerDistance(point, right, bottom);
            delta.Y = height - 1;
        } else {
            delta.Delta = x - right;
            delta.Y = y - top;
        }
    } else {
        delta.Delta = y - bottom;
        delta.X = x - left;
        delta.Y = height - 1;
    }
    return delta;
}
