#pragma once

#include <QString>

// Makes a show folder with the folders between it and its root. With a drive folder given (the
// USB drive's own), the folder must lie below it and the drive folder must be there: it is never
// made, since a missing one is a drive taken out, and making it would store shows on the local
// disk that the lists then show as on the drive. False, traced, when nothing may or can be made.
bool MakeFolderBelow(const QString& driveFolder, const QString& folder);
