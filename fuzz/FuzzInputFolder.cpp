#include "fuzz/FuzzInputFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

std::vector<std::string> FuzzInputPathsIn(const char* folder)
{
    std::vector<std::string> paths;
    const QDir directory(QString::fromUtf8(folder));
    if (!directory.exists()) {
        ADD_FAILURE() << "no fuzz input folder " << folder;
        return paths;
    }
    for (const QString& name : directory.entryList(QDir::Files, QDir::Name)) {
        if (!name.startsWith(QLatin1Char('.')))
            paths.push_back(directory.filePath(name).toStdString());
    }
    return paths;
}

std::vector<UBYTE> ReadFuzzInput(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    return std::vector<UBYTE>(bytes.begin(), bytes.end());
}
