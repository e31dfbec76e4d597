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
