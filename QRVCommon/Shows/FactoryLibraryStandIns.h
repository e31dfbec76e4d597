#pragma once

#include "QRVCommon/Shows/LibraryFile.h"

#include <QList>

#include <functional>

// The factory libraries the program ships until real ones are made: for every FX program, one FX
// library named after the program that sets a unit freshly to it; and for every other type one
// "Default <type>" library holding the records a fresh channel's objects store. Written at build
// time into "Factory Libraries" beside the program.
namespace FactoryLibraryStandIns {

// The record an object of a fresh channel stores for a library of the type.
using tDefaultRecord = std::function<QList<UBYTE>(eLibraryType, eLibraryObject)>;

// The FX libraries alone.
LibraryFile::tLibraries Libraries();
// The FX libraries, then one default library per other type, in type order.
LibraryFile::tLibraries Libraries(const tDefaultRecord& defaultRecord);
// "Default Gate", "Default Preamp Model", ...
QString DefaultLibraryName(eLibraryType type);

} // namespace FactoryLibraryStandIns
