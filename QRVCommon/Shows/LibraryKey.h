#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// Where a library file lives. Stored as a 32-bit value.
enum eLibraryLocation : int {
    LIBRARY_LOCATION_FACTORY = 0,
    LIBRARY_LOCATION_USER = 1,
    LIBRARY_LOCATION_USB = 2,
    // The location of the default key.
    LIBRARY_LOCATION_INVALID = 3,
};
// Declared beside the type, so every source that names it in a signal sees one declaration.
Q_DECLARE_METATYPE(eLibraryLocation)

// The kind of settings a library holds. Stored as a 32-bit value.
enum eLibraryType : int {
    LIBRARY_INVALID_TYPE = 0,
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

// One storable processing block of a library: the stored record of one processing object.
enum eLibraryObject : int {
    LIBRARY_OBJECT_TRIM = 0,
    LIBRARY_OBJECT_HPF = 1,
    LIBRARY_OBJECT_LPF = 2,
    LIBRARY_OBJECT_GATE = 3,
    LIBRARY_OBJECT_GATE_SIDECHAIN = 4,
    LIBRARY_OBJECT_CHANNEL_PEQ = 5,
    LIBRARY_OBJECT_COMPRESSOR = 6,
    LIBRARY_OBJECT_DELAY = 7,
    LIBRARY_OBJECT_PREAMP = 8,
    LIBRARY_OBJECT_GEQ = 9,
    LIBRARY_OBJECT_FX_UNIT = 10,
    LIBRARY_OBJECT_FX_UNIT_PEQ = 11,
    LIBRARY_OBJECT_STEREO_IMAGE = 12,
    LIBRARY_OBJECT_PREAMP_MODEL = 13,
    LIBRARY_OBJECT_METERING_BALLISTICS = 14,
    LIBRARY_OBJECT_TESSA = 15,
};

// The identity of a library entry: its name, location and type. The name compares with its
// case, so "Vox" and "vox" are two libraries.
struct sLibraryKey
{
    static constexpr const char* kInvalidName = "InvalidLibrary";
    // What an object's slot index is when its type does not hold it.
    static constexpr int kNoSlot = 255;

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

    // False only for the invalid key itself; any other name, location or type is valid.
    bool IsValid() const;
    // "Factory", "User", "USB"; "Invalid" for any other value.
    static QString LocationDescription(eLibraryLocation location);
    // How traces name a library: "User: Lib:"Vox" -- T:"Gate"".
    QString Description() const;
    // The type's name ("Preamp Model", or "PreModel" in the short form); "Invalid" for the
    // invalid type and, traced, for an unknown one.
    QString GetTypeAlias(bool shortForm) const { return GetTypeAlias(mType, shortForm); }
    static QString GetTypeAlias(eLibraryType type, bool shortForm);
    // Sorts by lower-cased name, for the library lists.
    static bool CaseInsensitiveLibraryCompare(const sLibraryKey& first, const sLibraryKey& second);

    // The blocks a library of the type holds, in slot order; none for the invalid type and,
    // traced, for an unknown one.
    QList<eLibraryObject> GetLibraryObjects() const { return GetLibraryObjects(mType); }
    static QList<eLibraryObject> GetLibraryObjects(eLibraryType type);
    // "Library Object Gate"; "InvalidObject", traced, for an unknown object.
    static QString GetLibraryObjectDescription(eLibraryObject object);
    // The object's slot in a library of the type; kNoSlot, traced, when the type holds no such
    // block.
    int GetLibraryObjectIndex(eLibraryObject object) const { return GetLibraryObjectIndex(mType, object); }
    static int GetLibraryObjectIndex(eLibraryType type, eLibraryObject object);

    QString mName = QString::fromLatin1(kInvalidName);
    eLibraryLocation mLocation = LIBRARY_LOCATION_INVALID;
    eLibraryType mType = LIBRARY_INVALID_TYPE;
};
