#pragma once

#include <QByteArray>
#include <QString>

// Typed text on its way into a stored field (a scene's name and description, a show's or a
// role's name): the fields hold the text's UTF-8 bytes up to a fixed length, and their readers
// decode UTF-8.
namespace TextFields {

// The text's UTF-8 bytes, at most maximumBytes, cut where a character begins: a character that
// does not fit whole is left out, never split.
QByteArray Utf8Field(const QString& text, int maximumBytes);
// The text as it comes back from such a field: what Utf8Field keeps, decoded again.
QString FittedText(const QString& text, int maximumBytes);
// Only what a field's text can hold and show as typed: control characters (newlines too,
// unless the field has lines), format characters that reorder or hide text (a right-to-left
// override, a zero-width joiner), unpaired surrogates, private-use and unassigned code points
// are taken out.
QString KeyboardText(const QString& typed, bool withLines);

} // namespace TextFields
