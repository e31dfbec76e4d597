#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// The text files of the show's members: line 1 the member's file version in decimal, then one
// value per line ("true" or "false" for a flag) or a whole record on one line as decimal bytes
// each followed by ",". A show comes from outside, so every read is bounded: a member reads only
// the lines its form has, and a line longer than its form allows is refused.

// Creates the member's folder below the show tree and opens its file there for writing as text,
// replacing what was there. False, traced with the folder's or the file's path in the member's
// words, when either fails.
bool OpenMemberFileForWriting(const QDir& tree, const QString& folder, const QString& fileName, QFile& file,
                              const char* createFailure = "Could not create path %s",
                              const char* writeFailure = "Could not write to file %s");
// Flushes and closes a member file opened for writing; false, traced with its path, when the
// bytes did not all reach the file.
bool FinishMemberFile(QFile& file, const char* writeFailure = "Could not write to file %s");

enum eMemberFileOpen { MEMBER_FILE_MISSING, MEMBER_FILE_UNREADABLE, MEMBER_FILE_OPEN };
// Opens the member's file below the extracted show tree for reading as text. A file that is no
// regular file inside the tree (a link out of it) is unreadable; the caller traces in its words.
eMemberFileOpen OpenMemberFileForReading(const QDir& tree, const QString& folder, const QString& fileName, QFile& file);

// Reads a member file line by line, each line at most a given number of characters.
class cMemberLineReader
{
public:
    // The longest line any member form has: a record of 64 bytes written as "255,".
    static constexpr int kLongestLine = 256;

    explicit cMemberLineReader(QFile& file, int longestLine = kLongestLine) : mFile(file), mLongestLine(longestLine) {}

    // The next line without its line end (ShowMemberFiles::ReadLine); empty at the end of the
    // file. Once a line is longer than the bound the reader is spoiled and every later line
    // reads empty.
    QString ReadLine();
    // The version line: a decimal number, 0 when it is none.
    int ReadVersion();
    // Whether a line was longer than the bound.
    bool IsSpoiled() const { return mSpoiled; }
    // Whether something other than line ends follows the lines read (a file longer than its form).
    bool HasMoreLines();

private:
    QFile& mFile;
    int mLongestLine;
    bool mSpoiled = false;
};

// A flag line: true only for exactly "true".
inline bool IsTrueLine(const QString& line)
{
    return line == QLatin1String("true");
}
inline const char* FlagText(bool on)
{
    return on ? "true" : "false";
}

// The record line: each byte in decimal followed by ",".
QByteArray RecordLine(const UBYTE* bytes, int count);
// The bytes of a record line: each part between commas as a decimal number, low 8 bits, 0 when
// it is no number. Every number ends with its ","; what follows the last "," is not part of the
// record.
QByteArray ParseRecordLine(const QString& line);
