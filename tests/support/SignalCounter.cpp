#include "tests/support/SignalCounter.h"

#include <QMetaMethod>

cSignalCounter::cSignalCounter(const QObject& object)
{
    const QMetaMethod emitted = metaObject()->method(metaObject()->indexOfSlot("Emitted()"));
    const QMetaObject* meta = object.metaObject();
    // QObject's own signals (destroyed, objectNameChanged) say nothing of the object's work.
    for (int index = QObject::staticMetaObject.methodCount(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() == QMetaMethod::Signal)
            connect(&object, method, this, emitted, Qt::DirectConnection);
    }
}

#include "moc_SignalCounter.cpp"
