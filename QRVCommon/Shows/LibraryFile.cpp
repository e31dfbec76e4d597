#include "QRVCommon/Shows/LibraryFile.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Shows/DriveFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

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
    AddLibrariesFromFile(stream, location, legacy, [&add](std::unique_ptr<cLibraryData> library) {
        add(std::move(library));
        return true;
    });
}

void AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, bool legacy,
                          const std::function<bool(std::unique_ptr<cLibraryData>)>& add)
{
    QString line;
    while (!stream.atEnd()) {
        if (!ReadLibraryLine(stream, line) || line != QLatin1String(kLibraryLabel))
            continue;
        auto library = std::make_unique<cLibraryData>(QStringLiteral("NoNameSetYet"), location, LIBRARY_INVALID_TYPE);
        if (legacy)
            library->ConvertLegacyV1Library(stream);
        else
            stream >> *library;
        if (!add(std::move(library)))
            return;
    }
}

UBYTE LoadFromTextStreamByVersionString(QTextStream& stream, eLibraryLocation location,
                                        const std::function<bool(std::unique_ptr<cLibraryData>)>& add,
                                        const std::function<bool(UBYTE version)>& accept)
{
    const UBYTE version = ReadVersion(stream);
    if (IsReadableVersion(version) && (!accept || accept(version)))
        AddLibrariesFromFile(stream, location, version == kLegacyVersion, add);
    return version;
}

namespace {

bool IsHexNumber(const QByteArray& line, qulonglong& value)
{
    bool ok = false;
    value = line.toULongLong(&ok, 16);
    // As the writer writes it: lower-case hex digits alone ("+4" and "00" read as numbers too), no
    // leading zero.
    const bool digits = std::all_of(line.begin(), line.end(),
                                    [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    return ok && !line.isEmpty() && digits && (line.size() == 1 || line[0] != '0');
}

// A name as the writer writes it: UTF-8 that reads back to the same bytes, without control
// characters.
bool IsWrittenName(const QByteArray& line)
{
    const bool plain = std::none_of(line.begin(), line.end(),
                                    [](char c) { return (c >= 0 && c < 0x20) || c == 0x7f; });
    return plain && QString::fromUtf8(line).toUtf8() == line;
}

bool IsDataLine(const QByteArray& line)
{
    if (line.isEmpty())
        return true;
    if (!line.endsWith(','))
        return false;
    const QList<QByteArray> pieces = line.left(line.size() - 1).split(',');
    qulonglong value = 0;
    return std::all_of(pieces.begin(), pieces.end(), [&value](const QByteArray& piece) {
        return piece.size() <= 2 && IsHexNumber(piece, value);
    });
}

} // namespace

bool HasWriterLayout(const QByteArray& text)
{
    if (!text.endsWith('\n'))
        return false;
    const QList<QByteArray> lines = text.left(text.size() - 1).split('\n');
    int at = 1; // after the version line
    const auto next = [&lines, &at](QByteArray& line) {
        if (at >= lines.size())
            return false;
        line = lines[at++];
        return true;
    };
    QByteArray line;
    qulonglong number = 0;
    while (at < lines.size()) {
        if (!next(line) || line != kLibraryLabel || !next(line) || line != "[Library Data Version]")
            return false;
        if (!next(line) || !IsHexNumber(line, number) || number != cLibraryData::kRecordVersion)
            return false;
        QByteArray alias;
        if (!next(alias) || !next(line) || !IsWrittenName(line) || !next(line) || !IsHexNumber(line, number))
            return false;
        if (number == LIBRARY_INVALID_TYPE || number > LIBRARY_TYPE_TESSA)
            return false;
        const auto type = eLibraryType(number);
        if (alias != "[" + sLibraryKey::GetTypeAlias(type, false).toLocal8Bit() + "]")
            return false;
        for (const eLibraryObject object : sLibraryKey::GetLibraryObjects(type)) {
            if (!next(line) || line != "[" + sLibraryKey::GetLibraryObjectDescription(object).toLocal8Bit() + "]")
                return false;
            if (!next(line) || !IsHexNumber(line, number) || number != qulonglong(object) || !next(line)
                || !IsDataLine(line))
                return false;
        }
        if (!next(line) || !line.isEmpty())
            return false;
    }
    return true;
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

bool Write(const QString& path, const tLibraries& libraries, const QString& driveFolder, QString* failure)
{
    const auto fail = [failure](const QString& why) {
        if (failure != nullptr)
            *failure = why;
        else
            DebugErrTrace(TRACE_HERE, "%s", qPrintable(why));
        return false;
    };
    const QString folder = QFileInfo(path).absolutePath();
    if (!MakeFolderBelow(driveFolder, folder, failure))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("Could not open file %1").arg(path));
    const QByteArray bytes = Text(libraries);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("Could not write file %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace LibraryFile
