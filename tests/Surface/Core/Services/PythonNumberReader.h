#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The number on the first line of a data-folder file as another program reads it: the files are
// plain text that tools and show archives take as they are. -1 when python3 cannot read one.
inline long long NumberReadByPython(const QString& path)
{
    QProcess python;
    python.start("python3", {"-c", "import sys; print(int(open(sys.argv[1]).readline()))", path});
    if (!python.waitForFinished(10000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return -1;
    bool ok = false;
    const long long value = python.readAllStandardOutput().trimmed().toLongLong(&ok);
    return ok ? value : -1;
}
