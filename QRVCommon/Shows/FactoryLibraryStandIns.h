#pragma once

#include "QRVCommon/Shows/LibraryFile.h"

// The factory libraries the program ships until real ones are made: for every FX program, one FX
// library named after the program that sets a unit freshly to it. Written at build time into
// "Factory Libraries" beside the program.
namespace FactoryLibraryStandIns {

LibraryFile::tLibraries Libraries();

} // namespace FactoryLibraryStandIns
