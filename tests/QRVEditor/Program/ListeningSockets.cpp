#include "tests/QRVEditor/Program/ListeningSockets.h"

#include <QProcess>
#include <QThread>

QStringList ListeningAddresses()
{
    QProcess ss;
    ss.start("ss", {"-ltnH"});
    ss.waitForFinished(5000);
    QStringList addresses;
    for (const QString& line : QString::fromLatin1(ss.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        addresses << line.simplified().section(' ', 3, 3);
    return addresses;
}

QStringList ListeningAddressesOnceThere(const QStringList& expected)
{
    QStringList addresses;
    for (int attempt = 0; attempt < 50; ++attempt) {
        addresses = ListeningAddresses();
        bool all = true;
        for (const QString& address : expected)
            all = all && addresses.contains(address);
        if (all)
            break;
        QThread::msleep(100);
    }
    return addresses;
}
