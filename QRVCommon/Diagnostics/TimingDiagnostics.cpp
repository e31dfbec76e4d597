#include "QRVCommon/Diagnostics/TimingDiagnostics.h"

#include <QDateTime>
#include <QtDebug>

#include <cstdio>

std::atomic<qint64> cTimingDiagnostics::mStartTime{QDateTime::currentMSecsSinceEpoch()};

qint64 cTimingDiagnostics::GetTimeFromStartTime()
{
    return QDateTime::currentMSecsSinceEpoch() - mStartTime.load();
}

void cTimingDiagnostics::ResetStartTime()
{
    qDebug("ResetStartTime");
    mStartTime.store(QDateTime::currentMSecsSinceEpoch());
}

void cTimingDiagnostics::LogElapsedTime(const char* file, int line)
{
    std::printf("Elapsed = %lldms\t(%s:%d)\n", static_cast<long long>(GetTimeFromStartTime()),
                file != nullptr ? file : "", line);
    std::fflush(stdout);
}
