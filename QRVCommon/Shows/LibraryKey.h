#pragma once

#include <QString>

// Where a library file lives. Stored as a 32-bit value.
enum eLibraryLocation : int {
    LIBRARY_LOCATION_FACTORY = 0,
    LIBRARY_LOCATION_USER = 1,
    LIBRARY_LOCATION_USB = 2,
    // The location of the default key.
    LIBRARY_LOCATION_INVALID = 3,
};

// The kind of settings a library holds. Stored as a 32-bit value.
enum eLibraryType : int {
    LIBRARY_TYPE_INVALID = 0,
    LIBRARY_TYPE_GATE = 1,
    LIBRARY_TYPE_COMP = 2,
    LIBRARY_TYPE_PEQ = 3,
    LIBRARY_TYPE_GEQ = 4,
    LIBRARY_TYPE_FX = 5,
    LIBRARY_TYPE_FX_PEQ = 6,
    LIBRARY_TYPE_INPUT = 7,
    LIBRARY_TYPE_MIX = 8,
    LIBRARY_TYPE_PREAMP_MODEL = 9,
    LIBRARY_TYPE_BALLISTICS = 10,
    LIBRARY_TYPE_TESSA = 11,
};

// The identity of a library entry: its name, location and type.
struct sLibraryKey
{
    static constexpr const char* kInvalidName = "InvalidLibrary";

    // The invalid key: "InvalidLibrary", location 3, type 0.
    sLibraryKey() = default;
    sLibraryKey(const QString& name, eLibraryLocation location, eLibraryType type)
        : mName(name), mLocation(location), mType(type)
    {
    }

    bool operator==(const sLibraryKey& other) const
    {
        return mName == other.mName && mLocation == other.mLocation && mType == other.mType;
    }
    bool operator!=(const sLibraryKey& other) const { return !(*this == other); }

    // The type's name ("Preamp Model", or "PreModel" in the short form); "Invalid" for the
    // invalid type and, traced, for an unknown one.
    QString GetTypeAlias(bool shortForm) const;
    // Sorts by lower-cased name, for the library lists.
    static bool CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second);

    QString mName = QString::fromLatin1(kInvalidName);
    eLibraryLocation mLocation = LIBRARY_LOCATION_INVALID;
    eLibraryType mType = LIBRARY_TYPE_INVALID;
};
