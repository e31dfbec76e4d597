#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QString>

#include <array>

// A cue list: the scene numbers in play order, unused entries kNoCue.
constexpr int kCueListLength = 500;
constexpr UWORD kNoCue = 0xFFFF;
using tCueList = std::array<UWORD, kCueListLength>;
// The bytes of a cue list in a message.
constexpr int kCueListMessageBytes = 2 * kCueListLength;

class cKVNetMessage;

// The cue list files: a version byte, then one little-endian scene number per used entry.
class cCueListFile
{
public:
    enum eReadResult { READ_OK = 0, READ_MISSING = 1, READ_FAILED = 2 };

    static tCueList Empty();
    // Takes up to kCueListLength user scene numbers in order; any other number read is dropped,
    // so a hostile file can only give a shorter list. False, with the list empty, for a file
    // that is not one: no version byte, a version other than 1, or entries ending in half of one
    // (a file cut short).
    static bool Parse(const QByteArray& bytes, tCueList& cueList);
    static QByteArray Serialise(const tCueList& cueList);
    // The message form, 500 big-endian entries: anything but a user scene is an unused entry.
    // The caller has checked that the entries lie in the payload.
    static tCueList FromMessage(const cKVNetMessage& message, int offset);
    static void ToMessage(const tCueList& cueList, cKVNetMessage& message, int offset);

    // The list is empty unless the result is READ_OK; a missing file is no error. A file that
    // cannot be opened or that Parse refuses is READ_FAILED, traced.
    static eReadResult Read(const QString& path, tCueList& cueList);
    // Makes the folder and replaces the file whole (ReplaceFileContents): false, traced, when
    // either fails, the file then as it was.
    static bool Write(const QString& path, const tCueList& cueList);
    static bool Write(const QString& path, const QByteArray& bytes);
};
