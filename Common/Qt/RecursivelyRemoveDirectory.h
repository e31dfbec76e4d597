#pragma once

#include <QString>

// What becomes of the folders above a removed folder that it leaves empty.
enum class eEmptyParents { REMOVE, KEEP };

// Removes the folder with everything in it, entry by entry (hidden and system entries too; a
// link is removed as a link, never followed), then the folder itself with every folder above it
// that it leaves empty. Whatever cannot be removed is traced and the rest still goes. An empty
// path is refused (it would name the folder the process runs in); a folder that does not exist
// counts as removed. False when something could not be removed.
//
// KEEP leaves the folders above alone: for a tree removed beside one that is being made again in
// the same folder at that moment, whose parent must not vanish under it.
bool RecursivelyRemoveDirectory(const QString& folder, eEmptyParents parents = eEmptyParents::REMOVE);
