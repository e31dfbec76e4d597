#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

#include <array>

// The "Preamps" grid, never shown as a tab: one preamp cell for every input socket at the places
// where a socket can carry a mic preamp, whatever is fitted, grouped by place. The channels'
// preamp cells are twinned with the cell of the socket that feeds them, so the safes editors
// store a preamp's safe with the rack or the surface that holds the socket.

template <> QString cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::ModelName()
{
    return QStringLiteral("Preamps");
}
template <> bool cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>::StaticExists(eSocketSafeColumnType,
                                                                                           eSocketSafeRowType)
{
    return true;
}

cSocketSafesModel::cSocketSafesModel(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)
    : cSafesModelImpl<eSocketSafeColumnType, eSocketSafeRowType>(uiSceneSafeManager, parent)
{
}

bool cSocketSafesModel::shouldShow() const
{
    return false;
}

namespace SocketSafes {

// The places with sockets numbered from 1 in one list: their row type, header and count.
struct sSocketPlace
{
    int mRowType;
    const char* mName;
    int mSockets;
};

constexpr sSocketPlace kPlaces[] = {
    {0, "Korvo Analogue", 64},      {1, "Surface Analogue", 8},     {2, "Korvo I/O Port 1", 128},
    {3, "Korvo I/O Port 2", 128},   {4, "Korvo I/O Port 3", 128},   {5, "Surface I/O Port 4", 128},
    {6, "Surface I/O Port 5", 128},
};

// The expander links: four slots of eight sockets each, a row type per slot from the first.
struct sExpander
{
    int mFirstRowType;
    const char* mName;
};

constexpr sExpander kExpanders[] = {{7, "Korvo Linx1/2"}, {11, "Korvo Linx3/4"}, {15, "Surface Linx5/6"}};
constexpr int kSlots = 4;
constexpr int kSocketsPerSlot = 8;
constexpr int kPortSockets = 128;

} // namespace SocketSafes

cSceneSafeColumnHeader* cSocketSafesModel::CreateColumns(const cChannelProxyManager&,
                                                         const cSurfaceHardwareDiscoveryBase&)
{
    auto& nodes = NodeManager();
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"),
                                 {nodes.MakeColumnHeader(QStringLiteral("Preamp"), eSocketSafeColumnType(0), 0)});
}

// The tree never depends on what is fitted: an absent socket's cell is only marked not to exist.
cSceneSafeRowHeader* cSocketSafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    using namespace SocketSafes;
    auto& nodes = NodeManager();
    const auto leaf = [&nodes](const QString& name, int rowType, int index) -> cSceneSafeNode* {
        return nodes.MakeRowHeader(name, eSocketSafeRowType(rowType), UBYTE(index));
    };

    // The leaves first, in the order their keys were first made in: the local inputs, the I/O
    // ports index by index, then the expanders' slots index by index.
    std::array<NodeList, 19> leaves;
    for (const int type : {0, 1}) {
        for (int i = 0; i < kPlaces[type].mSockets; ++i)
            leaves[type].append(leaf(QStringLiteral("Input Socket %1").arg(i + 1), type, i));
    }
    for (int i = 0; i < kPortSockets; ++i) {
        for (int type = 2; type <= 6; ++type)
            leaves[type].append(leaf(QStringLiteral("Input Socket %1").arg(i + 1), type, i));
    }
    for (int i = 0; i < kSocketsPerSlot; ++i) {
        for (int type = 7; type <= 18; ++type) {
            const int slot = (type - 7) % kSlots;
            leaves[type].append(leaf(QStringLiteral("Socket %1").arg(slot * kSocketsPerSlot + i + 1), type, i));
        }
    }

    // Then every expander's slots, then the places in the order they are shown.
    std::array<NodeList, 3> slots;
    for (size_t e = 0; e < slots.size(); ++e) {
        for (int slot = 0; slot < kSlots; ++slot)
            slots[e].append(nodes.MakeRowGroup(QStringLiteral("Slot %1").arg(slot + 1),
                                               leaves[kExpanders[e].mFirstRowType + slot]));
    }
    NodeList places;
    for (const sSocketPlace& place : kPlaces)
        places.append(nodes.MakeRowGroup(QString::fromLatin1(place.mName), leaves[place.mRowType]));
    for (size_t e = 0; e < slots.size(); ++e)
        places.append(nodes.MakeRowGroup(QString::fromLatin1(kExpanders[e].mName), slots[e]));
    return nodes.MakeRowGroup(QStringLiteral("All Rows"), places);
}
