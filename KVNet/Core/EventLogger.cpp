#include "KVNet/Core/EventLogger.h"

#include <QtDebug>

#include <atomic>

namespace {
std::atomic<cEventLogger*> gPublishedEventLogger{nullptr};
}

cEventLogger* cEventLogger::Instance()
{
    cEventLogger* logger = gPublishedEventLogger.load(std::memory_order_acquire);
    if (logger == nullptr)
        qDebug("Event Logger has not been created yet!");
    return logger;
}

void cEventLogger::SetInstance(cEventLogger* logger)
{
    gPublishedEventLogger.store(logger, std::memory_order_release);
}
