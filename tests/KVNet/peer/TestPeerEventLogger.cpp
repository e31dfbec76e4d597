#include "tests/KVNet/peer/TestPeerEventLogger.h"

#include "tests/KVNet/peer/TestPeerOutput.h"

cTestPeerEventLogger::cTestPeerEventLogger()
{
    cEventLogger::SetInstance(this);
}

cTestPeerEventLogger::~cTestPeerEventLogger()
{
    cEventLogger::SetInstance(nullptr);
}

void cTestPeerEventLogger::EventLoggerReportEvent(const char* text)
{
    PrintTestPeerLine(QStringLiteral("LOG EVENT %1").arg(QString::fromUtf8(text)));
}

void cTestPeerEventLogger::EventLoggerReportNotification(const char* text)
{
    PrintTestPeerLine(QStringLiteral("LOG NOTIFICATION %1").arg(QString::fromUtf8(text)));
}

void cTestPeerEventLogger::EventLoggerReportHistory(const char* text)
{
    PrintTestPeerLine(QStringLiteral("LOG HISTORY %1").arg(QString::fromUtf8(text)));
}
