#pragma once

#include <QString>

// A show file is packed beside its place under a hidden name of its own and moved in once
// whole. A new show moves in only where no file is: whatever came there meanwhile (another
// client's rename or copy, a file of that name in other letter case on a drive that ignores
// case) stays, and the store fails. A show stored again under its own name replaces its file.

// A hidden name in the folder to pack a show into that no other writer picks (this process's
// id and a random part). No file is made: the packed file gets the rights a new file gets.
QString StagingFileName(const QString& folder);
// Removes the hidden files of this user in the folder that a program packed a show into and that
// it could not remove because it was killed (its process is gone). Returns how many.
int RemoveAbandonedStagingFiles(const QString& folder);
// Moves the packed file to its place; without replace, only when nothing is there. False,
// traced, when it was not moved (the packed file then stays for the caller to remove).
bool PlaceShowFile(const QString& packed, const QString& target, bool replace);
