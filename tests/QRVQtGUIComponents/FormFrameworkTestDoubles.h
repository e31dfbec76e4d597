#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QMouseEvent>
#include <QPair>

// A form that remembers the answers of its popups.
class cRecordingForm : public cFormBase
{
    Q_OBJECT

public:
    using cFormBase::cFormBase;
    QList<QPair<cPopupMessage*, eMessageResult>> mAnswers;

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override
    {
        mAnswers.append(qMakePair(source, result));
    }
};

// A left click at a point of a window, delivered to the topmost widget under it and from there to
// its parents while ignored, as the window system's clicks are.
inline void ClickAt(QWidget* window, QPoint point)
{
    QPointer<QWidget> target = window->childAt(point);
    if (target.isNull())
        target = window;
    const QPoint local = target->mapFrom(window, point);
    const QPoint global = window->mapToGlobal(point);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    if (!target.isNull())
        QApplication::sendEvent(target, &release);
}
