#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/QT/UnitFinder.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

// The kinds of unit an embedded recall can name, and what this system knows of them: its own
// rack, found through the rack discovery, and the units the unit finder has found on the network.
enum eBoxType : UBYTE {
    BOX_TYPE_LOCAL = 0,
    BOX_TYPE_PELLIX = 1,
    BOX_TYPE_TORNEL_STAGEBOX = 2,
    BOX_TYPE_PNX = 3,
    BOX_TYPE_QRV = 4,
    BOX_TYPE_NOT_FOUND = 5,
};

// What GetBoxType looks at, taken at one moment: the rack's own name and the kind of every found
// unit. A search on a worker thread walks this copy, since the unit finder belongs to the GUI
// thread.
struct sEmbeddedRecallKinds
{
    QByteArray mOwnName;
    // By unit name: the kind of the first found unit of that name whose find string is known.
    QHash<QString, eBoxType> mUnits;

    eBoxType KindOf(const char* unitName) const;
};

class cEmbeddedRecallUnits
{
public:
    static constexpr const char* kMyUnitEntry = "My Orvex";
    static constexpr const char* kPellixFind = "Pellix Find";
    static constexpr const char* kTornelFind = "Tornel Stagebox Find";
    static constexpr const char* kPNXFind = "PNX Find";
    static constexpr const char* kQRVFind = "QRV Find";

    // The kind a find string stands for; BOX_TYPE_NOT_FOUND for any other.
    static eBoxType KindOfFindString(const QString& findString);
    // Whether a 0-based scene number exists on a unit of that kind.
    static bool ValidateSceneNumber(eBoxType kind, UWORD scene);
    // The highest scene number of that kind (249 or 499).
    static UWORD LastSceneNumber(eBoxType kind);

    // The rack's path prefix: its host name and "/", empty for a rack in this process.
    static QByteArray RackPrefix();
    // The rack's own unit name, at most 16 bytes.
    static QByteArray RackUnitName();
    static QList<sUnit> FoundUnits();

    // "Local Unit", "My Orvex" and the rack's own name are this rack; otherwise the first found
    // unit of that name whose find string is known.
    static eBoxType GetBoxType(const char* unitName) { return Kinds().KindOf(unitName); }
    // What this system knows now (the GUI thread's).
    static sEmbeddedRecallKinds Kinds();

    // The text cut to the 16 bytes a unit name has in a record.
    static QByteArray UnitNameBytes(const QString& name);

    // Stand-ins for the rack discovery and the unit finder, for a unit whose rack is elsewhere.
    using tRackNames = std::function<void(QByteArray& prefix, QByteArray& unitName)>;
    static void SetRackNamesSource(tRackNames source);
};
