#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QDir>
#include <QString>


class QFile;
class QIODevice;

// What the surface's show members share in writing and reading their files: the member's folder
// in the show, plain copies, and reading lines and byte records with a bound, so that a file
// from a show never makes a member read past what its own form can hold.
namespace ShowMemberFiles {

// The show directory's absolute path, the separator and the member's folder name.
QString MemberDirectory(const QDir& show, const char* folder);
// Creates the member's folder with its parents; false when it could not.
bool MakeMemberDirectory(const QString& path);
// A plain copy that never overwrites; false when it did not copy (no source, say).
bool CopyFile(const QString& from, const QString& to);

// Writes the text as the member's file in its folder (made with its parents); false, traced with
// the path and the member's words for each failure, when it could not.
bool WriteMemberFile(const QDir& show, const char* folder, const char* fileName, const QByteArray& text,
                     const char* createFailure = "Could not create path %s",
                     const char* writeFailure = "Could not write to file %s");

enum class eOpened { ABSENT, UNREADABLE, OPEN };
// Opens the member's file in the show for reading as text: absent when the show has none,
// unreadable when it is no regular file of the show's tree or does not open. Nothing is traced.
eOpened OpenMemberFile(const QDir& show, const char* folder, const char* fileName, QFile& file);
// The same, tracing an unreadable file with the member's words and its path.
eOpened OpenMemberFile(const QDir& show, const char* folder, const char* fileName, QFile& file,
                       const char* unreadableTrace);

// The next line without its line end, read with a bound: false at the end of the file and for a
// line longer than maximumLength bytes, whose rest is then not read.
bool ReadLine(QIODevice& file, int maximumLength, QByteArray& line);
// A decimal number; 0 when the text is not one.
int ToNumber(const QByteArray& text);

// The version line, a number of a few digits: false when the file has none or the line is
// longer. The version is the line's number either way, 0 when it is none.
bool ReadVersionLine(QIODevice& file, int& version);
// A line that holds one value: false only when the line is longer than a number's; a file that
// ends before it gives 0.
bool ReadNumberLine(QIODevice& file, int& value);

// A line that holds one number (a version, a page, a channel): a few digits at most.
constexpr int kNumberLineLength = 8;

// The longest byte record line that holds that many bytes ("255," each).
constexpr int ByteLineLength(int bytes) { return 4 * bytes; }

} // namespace ShowMemberFiles
