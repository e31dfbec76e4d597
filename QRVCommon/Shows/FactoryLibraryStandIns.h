#pragma once

#include "QRVCommon/Shows/LibraryFile.h"

#include <QList>

#include <functional>

// The factory libraries the program ships until real ones are made: for every FX program, one FX
// library named after the program that sets a unit freshly to it; for every other type one
// "Default <type>" library holding the records a fresh channel's objects store; and one preamp
// model library per model, holding that model with its controls at their defaults. Written at
// build time into "Factory Libraries" beside the program.
namespace FactoryLibraryStandIns {

// The record an object of a fresh channel stores for a library of the type.
using tDefaultRecord = std::function<QList<UBYTE>(eLibraryType, eLibraryObject)>;
// The record of a preamp model with its controls at their defaults, by model (kPreampModels).
using tModelRecord = std::function<QList<UBYTE>(UBYTE)>;

// The preamp models a channel can run: the dual-stage and the single-stage valve.
constexpr UBYTE kPreampModels[] = {1, 2};

// The FX libraries alone.
LibraryFile::tLibraries Libraries();
// The FX libraries, then one default library per other type, in type order, the preamp models'
// libraries after the default preamp model (none without a model record).
LibraryFile::tLibraries Libraries(const tDefaultRecord& defaultRecord, const tModelRecord& modelRecord = {});
// "Default Gate", "Default PreModel", ...: the type's short name where the long one would not
// fit the name of a library message.
QString DefaultLibraryName(eLibraryType type);
// "Dual Stage Valve", "Single Stage Valve"; empty for no model.
QString PreampModelLibraryName(UBYTE model);

} // namespace FactoryLibraryStandIns
