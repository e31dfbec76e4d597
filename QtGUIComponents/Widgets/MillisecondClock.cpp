#include "QtGUIComponents/Widgets/MillisecondClock.h"

#include <QElapsedTimer>

tMillisecondClock MonotonicMillisecondClock()
{
    return [] {
        static const QElapsedTimer started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return started.elapsed();
    };
}
