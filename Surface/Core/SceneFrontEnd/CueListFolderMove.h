#pragma once

#include <QString>

// The cue lists, the working cue list and the files kept beside them once lived with the
// surface's scene files; they live in the scenes folder itself now. Moves each such file of the
// old folder that the scenes folder lacks into it, so that no one's cue lists are lost; a file
// the scenes folder already holds is left where it is, and the scenes folder's copy is used.
void MoveCueListFilesFromOldFolder(const QString& oldFolder, const QString& scenesFolder);
