#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QByteArray>
#include <QMutex>

#include <cstdio>

void PrintTestPeerLine(const QString& line)
{
    static QMutex outputMutex;
    const QByteArray bytes = line.toUtf8() + '\n';
    QMutexLocker locker(&outputMutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
