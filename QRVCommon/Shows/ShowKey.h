#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

class cKVNetMessage;

// Where a show file lives. Stored and sent as a 32-bit value (one byte in messages).
enum eShowLocation : int {
    SHOW_LOCATION_FACTORY = 0,
    SHOW_LOCATION_USER = 1,
    SHOW_LOCATION_USB = 2,
    // The location of the default key: no folder and no list.
    SHOW_LOCATION_INVALID = 3,
    SHOW_LOCATION_INTERNAL = 4,
};

// The identity of a show as every part of the system names it: the file name without ".tar.gz",
// its location, its size in whole kilobytes and its last-modified text. Keys travel in three
// message forms that every peer reads alike (offsets in the payload, texts NUL-terminated):
// name at 0 (16 bytes and a NUL), location at 17, size at 18 (big-endian), date at 20 (20 bytes
// and a NUL); the rename form adds the new name at 41 (58 bytes in all), the recall form the
// legacy flag at 41 and the partial flag at 42 (43 bytes in all).
struct sShowKey
{
    static constexpr int kMaximumNameBytes = 16;
    static constexpr int kMaximumDateBytes = 20;
    static constexpr UWORD kMessageLength = 41;
    static constexpr UWORD kRenameMessageLength = 58;
    static constexpr UWORD kRecallMessageLength = 43;
    static constexpr const char* kDateFormat = "dd.MM.yy  hh:mm:ssAP";
    static constexpr const char* kInvalidName = "InvalidShow";

    // The invalid key: "InvalidShow", location 3, size 0, date "Invalid".
    sShowKey();
    sShowKey(const QString& name, eShowLocation location, UWORD size, const QString& date);

    // Names (with case) and locations; size and date are not compared.
    bool operator==(const sShowKey& other) const;
    bool operator!=(const sShowKey& other) const { return !(*this == other); }
    // False only for the default key.
    bool IsValid() const;
    // "Factory", "User", "USB", "Internal"; "Invalid" for any other value.
    static QString LocationDescription(eShowLocation location);
    // The text the show file manager's traces name a show by.
    QString Description() const;
    // Sorts by lower-cased name, for the clients' lists.
    static bool CaseInsensitiveShowCompare(sShowKey first, sShowKey second);
    // Whether the name can become a file name inside a show folder: not empty, no separator,
    // not "." or "..", not hidden, and nothing the keyboard would not let through (control and
    // format characters, line separators). Names come from other units' messages and drives.
    bool HasFileSafeName() const;
    static bool IsFileSafeName(const QString& name);

    // Each sets the message's method and length and writes the payload; the addressing is the
    // caller's.
    void PutShowKeyInMessage(cKVNetMessage& message, UWORD method) const;
    void PutShowKeyInMessage(cKVNetMessage& message, UWORD method, const QString& newName) const;
    void PutShowKeyInMessage(cKVNetMessage& message, UWORD method, bool legacy, bool partial) const;
    // Reads name, location, size and date from any of the three forms. False, traced, and the key
    // as it was when the message is shorter than the 41-byte form.
    bool GetShowKeyFromMessage(const cKVNetMessage& message);
    // Empty, traced, when the message is shorter than its form.
    static QString GetNewNameFromMessage(const cKVNetMessage& message);
    static bool GetLegacyBoolFromMessage(const cKVNetMessage& message);
    static bool GetPartialBoolFromMessage(const cKVNetMessage& message);

    QString mName;
    eShowLocation mLocation;
    UWORD mSize;
    QString mDate;
};
