#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QThread>

// Whether the caller runs on the GUI thread (the application's thread). Widget work that only the
// GUI thread may do checks it and, from any other thread, is queued to the GUI thread.
inline bool IsGuiThread()
{
    QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

// Queues the call to the GUI thread; it is dropped if the context object is deleted before it runs.
template <typename Functor>
void QueueToGuiThread(QObject* context, Functor&& call)
{
    QMetaObject::invokeMethod(context, std::forward<Functor>(call), Qt::QueuedConnection);
}
