#include "QRVCommon/TouchScreen/UIManagers/QMLIncubationController.h"

#include <QTimerEvent>

cQMLIncubationController::cQMLIncubationController(QObject* parent)
    : QObject(parent)
{
}

cQMLIncubationController::~cQMLIncubationController() = default;

void cQMLIncubationController::incubatingObjectCountChanged(int count)
{
    if (count > 0 && mTimerId == 0) {
        // Interval 0: the timer fires on every pass of the event loop.
        mTimerId = startTimer(0, Qt::CoarseTimer);
    } else if (count <= 0 && mTimerId != 0) {
        killTimer(mTimerId);
        mTimerId = 0;
    }
}

void cQMLIncubationController::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != mTimerId) {
        QObject::timerEvent(event);
        return;
    }
    incubateFor(kSliceMilliseconds);
}

#include "moc_QMLIncubationController.cpp"
