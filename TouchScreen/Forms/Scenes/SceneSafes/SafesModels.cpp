#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

namespace {

// The rows of one type of a grid: a type value and how many units of it there are.
struct sRowRange
{
    UBYTE mType;
    UBYTE mCount;
};

// Until each grid builds its headers from the channel proxies and the surface's hardware, it
// shows every setting type of its category as a column and a fixed set of units as rows, with
// the units of one type grouped by twelve.
template <typename tColumn, typename tRow>
cSceneSafeColumnHeader* FixedColumns(cNodeManager<tColumn, tRow>& nodes, const QString& title, int types)
{
    QVector<cSceneSafeHeader*> leaves;
    for (int type = 0; type < types; ++type)
        leaves.append(nodes.ColumnLeaf(QStringLiteral("%1").arg(type + 1), static_cast<tColumn>(type), 0));
    return nodes.ColumnGroup(title, leaves);
}

template <typename tColumn, typename tRow>
cSceneSafeRowHeader* FixedRows(cNodeManager<tColumn, tRow>& nodes, const QString& title,
                               std::initializer_list<sRowRange> ranges)
{
    QVector<cSceneSafeHeader*> groups;
    for (const sRowRange& range : ranges) {
        QVector<cSceneSafeHeader*> block;
        for (int index = 0; index < range.mCount; ++index) {
            block.append(nodes.RowLeaf(QStringLiteral("%1").arg(index + 1), static_cast<tRow>(range.mType),
                                       static_cast<UBYTE>(index)));
            if ((index + 1) % 12 == 0 || index + 1 == range.mCount) {
                const int first = index + 2 - block.size();
                groups.append(nodes.RowGroup(QStringLiteral("%1 %2-%3").arg(title).arg(first).arg(index + 1), block));
                block.clear();
            }
        }
    }
    return nodes.RowGroup(title, groups);
}

} // namespace

#define VANTOR_DEFINE_SAFES_MODEL(tClass, tColumn, tRow, title, show, columnTypes, ...)                           \
    template <> QString cSafesModelImpl<tColumn, tRow>::ModelName() { return QStringLiteral(title); }            \
    tClass::tClass(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)                                      \
        : cSafesModelImpl<tColumn, tRow>(uiSceneSafeManager, parent)                                              \
    {                                                                                                             \
    }                                                                                                             \
    bool tClass::shouldShow() const { return show; }                                                              \
    cSceneSafeColumnHeader* tClass::CreateColumns(const cChannelProxyManager*, const cSurfaceHardwareDiscoveryBase&) \
    {                                                                                                             \
        return FixedColumns(NodeManager(), ModelName(), columnTypes);                                             \
    }                                                                                                             \
    cSceneSafeRowHeader* tClass::CreateRows(const cChannelProxyManager*, const cSurfaceHardwareDiscoveryBase&)       \
    {                                                                                                             \
        return FixedRows(NodeManager(), ModelName(), {__VA_ARGS__});                                              \
    }

VANTOR_DEFINE_SAFES_MODEL(cInputSafesModel, eInputSafeColumnType, eInputSafeRowType, "Inputs", true, 37, {0, 48})
VANTOR_DEFINE_SAFES_MODEL(cDCASafesModel, eDCASafeColumnType, eDCASafeRowType, "DCAs", true, 14, {0, 16})
VANTOR_DEFINE_SAFES_MODEL(cSocketSafesModel, eSocketSafeColumnType, eSocketSafeRowType, "Preamps", false, 1, {0, 48},
                          {1, 8})

#undef VANTOR_DEFINE_SAFES_MODEL

// Every leaf cell exists but where a category's table says otherwise.
#define VANTOR_ALWAYS_EXISTS(tColumn, tRow)                                                   \
    template <> bool cSafesModelImpl<tColumn, tRow>::StaticExists(tColumn, tRow) { return true; }

VANTOR_ALWAYS_EXISTS(eInputSafeColumnType, eInputSafeRowType)
VANTOR_ALWAYS_EXISTS(eDCASafeColumnType, eDCASafeRowType)
VANTOR_ALWAYS_EXISTS(eSocketSafeColumnType, eSocketSafeRowType)

#undef VANTOR_ALWAYS_EXISTS
