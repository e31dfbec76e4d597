#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/Shows/LibraryData.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTextStream;

// "Library.dat", one per location: a version line, then a "[Library]" line before each
// library's text record, with an empty line after each. The writer's version line is a bare "2";
// a reader also takes the number between "{START_KV_VERSION}" and "{END_KV_VERSION}", and reads
// version 1 files in their legacy record form.
namespace LibraryFile {

constexpr UBYTE kVersion = 2;
constexpr UBYTE kLegacyVersion = 1;
constexpr const char* kLibraryLabel = "[Library]";

using tLibraries = std::vector<std::unique_ptr<cLibraryData>>;

// The version line as a number taken modulo 256; 0 for a line that is no number.
UBYTE ReadVersion(QTextStream& stream);
bool IsReadableVersion(UBYTE version);
// Every library of the rest of the stream, each made with the location and handed over in file
// order; a record that fails part way is handed over as far as it was read.
void ReadLibraries(QTextStream& stream, eLibraryLocation location, bool legacy,
                   const std::function<void(std::unique_ptr<cLibraryData>)>& add);
// The same, stopping once add returns false.
void AddLibrariesFromFile(QTextStream& stream, eLibraryLocation location, bool legacy,
                          const std::function<bool(std::unique_ptr<cLibraryData>)>& add);
// A file's text read as its version line says: the version, then every library in that version's
// record form (legacy for version 1), handed to add as AddLibrariesFromFile does. Answers the
// version; no library is read for a version this program does not read, nor for one that accept
// (asked with the version before any record) refuses.
UBYTE LoadFromTextStreamByVersionString(QTextStream& stream, eLibraryLocation location,
                                        const std::function<bool(std::unique_ptr<cLibraryData>)>& add,
                                        const std::function<bool(UBYTE version)>& accept = nullptr);
// Whether the text, after its version line, is laid out line for line as the writer lays out
// version 2 records: a file cut short or damaged on its way is not. Traces nothing.
bool HasWriterLayout(const QByteArray& text);
// The whole file as the writer lays it out.
QByteArray Text(const tLibraries& libraries);
// Replaces the file through a file written beside it, so that a failed write leaves the old one;
// creates the folder first. False, traced, on failure; a caller that tells the failure itself
// passes failure, which then takes the reason instead of the trace.
// With a drive folder given (the USB drive's), only the folders below it are made.
bool Write(const QString& path, const tLibraries& libraries, const QString& driveFolder = QString(),
           QString* failure = nullptr);

} // namespace LibraryFile
