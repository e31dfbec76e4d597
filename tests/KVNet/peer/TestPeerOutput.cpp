#include "tests/KVNet/peer/TestPeerOutput.h"

#include <QByteArray>
#include <mutex>

#include <cstdio>

void PrintTestPeerLine(const QString& line)
{
    static std::mutex outputMutex;
    const QByteArray bytes = line.toUtf8() + '\n';
    std::lock_guard<std::mutex> locker(outputMutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}
