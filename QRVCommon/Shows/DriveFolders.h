#pragma once

#include <QString>

// Makes a folder with the folders between it and its root. With a drive folder given (the USB
// drive's own), the folder must lie below it and the drive folder must be there: it is never
// made, since a missing one is a drive taken out, and making it would write shows, libraries or
// logs on the local disk that the lists then show as on the drive. Every writer to the drive
// makes its folders here. False, traced, when nothing may or can be made; a caller that tells
// the failure itself passes failure, which then takes the reason instead of the trace.
bool MakeFolderBelow(const QString& driveFolder, const QString& folder, QString* failure = nullptr);
