#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// Reading and writing the editor's settings with the checks a hand-edited INI file needs: a value
// of the wrong form is traced and read as the key's default, and a write that does not reach the
// file is traced. Each call opens the store afresh, as every user of the settings does.
namespace EditorSettings {

// An integer setting; a text that is no integer gives the default.
int ReadInt(const char* key, int defaultValue);
// A boolean setting; anything but true or false (as QSettings writes them) gives the default.
bool ReadBool(const char* key, bool defaultValue);
// A float setting; a text that is no finite number gives the default.
float ReadFloat(const char* key, float defaultValue);

// The option card idents of "Setup/KorvoOptionCards" (count 3) or "Setup/SurfaceOptionCards"
// (count 2): each entry one or two hexadecimal digits; a missing or malformed entry reads as 0,
// an entry beyond the count is ignored. Each is traced.
QList<UBYTE> ReadOptionCardIdents(const char* key, int count);
// The form the keys hold: lower-case hexadecimal without prefix or leading zeros.
QStringList OptionCardIdentTexts(const QList<UBYTE>& idents);

// Writes the value and flushes; false, traced, when the store could not be written.
bool Write(const char* key, const QVariant& value);
// Several values, flushed once.
bool Write(const QList<QPair<QString, QVariant>>& values);
// What a window tells the person whose change a write could not store; listed in the History as
// the refusal told, so called as the window shows it.
QString TellNotWritten();

} // namespace EditorSettings
