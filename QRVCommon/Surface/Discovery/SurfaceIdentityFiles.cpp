#include "QRVCommon/Surface/Discovery/SurfaceIdentityFiles.h"

#include "KVNet/Core/DebugTrace.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSaveFile>

bool ReadFirstLine(const QString& path, QByteArray& line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    line = file.readLine(1024);
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return true;
}

bool WriteOneLine(const QString& path, const QByteArray& line)
{
    QSaveFile file(path);
    const QByteArray contents = line + '\n';
    if (file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size() && file.commit())
        return true;
    DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
    return false;
}

void ReadNetworkInterfaces(const QByteArray& contents, sNetworkSettings& settings)
{
    static const QRegularExpression kNumber(QStringLiteral("\\d{1,3}"));
    for (const QByteArray& raw : contents.split('\n')) {
        const QString line = QString::fromLocal8Bit(raw);
        char* target = nullptr;
        if (line.contains(QLatin1String("static"))) {
            settings.mDHCP = false;
        } else if (line.contains(QLatin1String("dhcp"))) {
            settings.mDHCP = true;
        } else if (line.contains(QLatin1String("address"))) {
            target = settings.mIPAddress;
        } else if (line.contains(QLatin1String("netmask"))) {
            target = settings.mSubnetMask;
        } else if (line.contains(QLatin1String("gateway"))) {
            target = settings.mGateway;
        }
        if (target == nullptr)
            continue;
        const QRegularExpressionMatch match = kNumber.match(line);
        if (!match.hasMatch())
            continue;
        const QByteArray text = line.mid(match.capturedStart()).trimmed().toLatin1();
        sNetworkSettings::CopyText(target, text.constData(), sNetworkSettings::kTextLength);
    }
}
