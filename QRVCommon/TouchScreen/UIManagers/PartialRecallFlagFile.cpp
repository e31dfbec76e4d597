#include "QRVCommon/TouchScreen/UIManagers/PartialRecallFlagFile.h"

#include "KVNet/Core/DebugTrace.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace PartialRecallFlagFile {

bool Read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    bool enabled = false;
    QTextStream stream(&file);
    while (!stream.atEnd()) {
        // "disabled" does not contain "enabled" in this case.
        if (stream.readLine().contains(QLatin1String("enabled"), Qt::CaseSensitive))
            enabled = true;
    }
    return enabled;
}

bool Write(const QString& path, bool enabled)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    file.write(enabled ? "enabled\n" : "disabled\n");
    if (!file.commit()) {
        DebugErrTrace(TRACE_HERE, "Could not write file %s", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace PartialRecallFlagFile
