#pragma once

#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QMouseEvent>
#include <QPoint>
#include <QWidget>

// A popup that remembers the presses it got and the external close requests it was sent.
class cClosableWidget : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    QList<QPoint> mCloseRequests;
    int mPresses = 0;

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point) { mCloseRequests.append(Point); }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        ++mPresses;
        event->accept();
    }
};

// The smallest layered parent: a plain widget of the given size whose own layout is its local
// area, with a second layout standing for the whole screen.
class cTestLayeredHost : public QWidget, public cLayeredParent
{
public:
    explicit cTestLayeredHost(QSize size, QWidget* parent = nullptr)
        : QWidget(parent)
    {
        resize(size);
        mLocal = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), this);
        mScreen.resize(size);
        mGlobal = new cLayeredWidgetLayout(QRect(QPoint(0, 0), size), &mScreen);
    }

    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override
    {
        mLocal->AddToLayer({widget, geometry, layer, blocking});
    }
    void RemoveFromLocalLayer(QWidget* widget) override { mLocal->RemoveFromLayer(widget); }
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override
    {
        mGlobal->AddToLayer({widget, geometry, layer, blocking});
    }
    void RemoveFromGlobalLayer(QWidget* widget) override { mGlobal->RemoveFromLayer(widget); }

    QWidget mScreen;
    cLayeredWidgetLayout* mLocal;
    cLayeredWidgetLayout* mGlobal;
};

// A left click at a point of a window, delivered as the window system's would be: to the topmost
// widget under the point, and from there to its parents while it is ignored.
inline void ClickAt(QWidget* window, QPoint point)
{
    QPointer<QWidget> target = window->childAt(point);
    if (target.isNull())
        target = window;
    const QPoint local = target->mapFrom(window, point);
    QMouseEvent press(QEvent::MouseButtonPress, local, window->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, window->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    if (!target.isNull())
        QApplication::sendEvent(target, &release);
}
