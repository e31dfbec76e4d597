#pragma once

#include <QString>

// The one-line text file that says whether partial show recall is offered: "enabled" or
// "disabled" and a line end.
namespace PartialRecallFlagFile {

// True when any line contains "enabled" (in that case); false, traced, when the file cannot be
// opened.
bool Read(const QString& path);
// Replaces the file whole; false, traced, leaving the file as it was, when it cannot be written.
bool Write(const QString& path, bool enabled);

} // namespace PartialRecallFlagFile
