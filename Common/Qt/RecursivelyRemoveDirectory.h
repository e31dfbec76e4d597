#pragma once

#include <QString>

// Removes the folder with everything in it. An empty path is refused (it would name the folder
// the process runs in); a folder that does not exist counts as removed. False, traced, when
// something could not be removed.
bool RecursivelyRemoveDirectory(const QString& folder);
