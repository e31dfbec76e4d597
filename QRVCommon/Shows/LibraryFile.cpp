#include "QRVCommon/Shows/LibraryFile.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Shows/DriveFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace LibraryFile {

namespace {

constexpr const char* kVersionStart = "{START_KV_VERSION}";
constexpr const char* kVersionEnd = "{END_KV_VERSION}";

} // namespace

UBYTE ReadVersion(QTextStream& stream)
{
    QString line;
    if (!ReadLibraryLine(stream, line))
        return 0;
    if (line.startsWith(QLatin1String(kVersionStart)) && line.endsWith(QLatin1String(kVersionEnd))) {
        line.remove(QLatin1String(kVersionStart));
        line.remove(QLatin1String(kVersionEnd));
    }
    bool ok = false;
    const qlonglong number = line.toLongLong(&ok);
    return ok ? UBYTE(number & 0xFF) : 0;
}

bool IsReadableVersion(UBYTE version)
{
    return version == kVersion || version == kLegacyVersion;
}

void ReadLibraries(QTextStream& stream, eLibraryLocation location, bool legacy,
                   const std::function<void(std::unique_ptr<cLibraryData>)>& add)
{
    QString line;
    while (!stream.atEnd()) {
        if (!ReadLibraryLine(stream, line) || line != QLatin1String(kLibraryLabel))
            continue;
        auto library = std::make_unique<cLibraryData>(QStringLiteral("NoNameSetYet"), location, LIBRARY_TYPE_INVALID);
        if (legacy)
            library->ConvertLegacyV1Library(stream);
        else
            stream >> *library;
        add(std::move(library));
    }
}

QByteArray Text(const tLibraries& libraries)
{
    QByteArray bytes;
    int estimate = 2;
    for (const auto& library : libraries) {
        estimate += 128;
        for (const QList<UBYTE>& slot : library->GetAllLibraryData())
            estimate += 40 + slot.size() * 3;
    }
    bytes.reserve(estimate);
    bytes += QByteArray::number(kVersion);
    bytes += '\n';
    for (const auto& library : libraries) {
        bytes += kLibraryLabel;
        bytes += '\n';
        library->AppendTextRecord(bytes);
        bytes += '\n';
    }
    return bytes;
}

bool Write(const QString& path, const tLibraries& libraries, const QString& driveFolder)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!MakeFolderBelow(driveFolder, folder))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        DebugErrTrace(TRACE_HERE, "Could not open file %s", qPrintable(path));
        return false;
    }
    const QByteArray bytes = Text(libraries);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        DebugErrTrace(TRACE_HERE, "Could not write file %s: %s", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    return true;
}

} // namespace LibraryFile
