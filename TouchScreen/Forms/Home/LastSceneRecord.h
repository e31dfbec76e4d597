#pragma once

#include <QString>

// Home's record of the scene recalled last, kept beside the editor's other persistent data: the
// units tell a screen of each recall as it happens, not which scene was recalled last when the
// screen starts, so without the record "Last Scene:" was empty after every restart although the
// console came back with that scene's settings. GUI thread only.
namespace LastSceneRecord {

QString FilePath();
// The name kept; empty when none was kept or the file cannot be read.
QString Read();
// Keeps the name; false, logged as a refusal, when the folder refuses the file: Home still names
// the scene until the close, and nothing else depends on the record.
bool Write(const QString& name);

} // namespace LastSceneRecord
