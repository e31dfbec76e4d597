#include "KVNet/Core/EventLogger.h"

#include "KVNet/Core/TraceOutputLimiter.h"
#include "KVNet/Core/TraceRateLimiter.h"

#include <QtDebug>

#include <atomic>

namespace {
std::atomic<cEventLogger*> gPublishedEventLogger{nullptr};
}

cEventLogger* cEventLogger::Instance()
{
    cEventLogger* logger = gPublishedEventLogger.load(std::memory_order_acquire);
    if (logger != nullptr)
        return logger;
    // Said for every trace that finds no logger, so it is bounded with the trace lines: a flood of
    // them in a process without a logger would fill standard error instead.
    cTraceOutputLimiter::sDropped dropped;
    const bool written = TraceOutputLimiter().Admit(__FILE__, __LINE__, ErrorTraceRateLimiter().Now(), dropped);
    WriteDroppedTraceLines(stderr, dropped);
    if (written)
        qDebug("Event Logger has not been created yet!");
    else if (dropped.mCount > 0)
        std::fflush(stderr);
    return nullptr;
}

void cEventLogger::SetInstance(cEventLogger* logger)
{
    gPublishedEventLogger.store(logger, std::memory_order_release);
}
