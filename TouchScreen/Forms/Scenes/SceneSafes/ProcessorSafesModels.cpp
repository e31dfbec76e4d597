#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The grids of the rack's processors that belong to no channel: the Tessa dynamics units and the
// effects units. Every system has all of them.

namespace {

constexpr int kTessaUnits = 64;
constexpr int kFXUnits = 16;

} // namespace

VANTOR_DEFINE_SAFES_MODEL_BASICS(cDynamicsSafesModel, eDynamicsSafeColumnType, eDynamicsSafeRowType, "Tessa")

cSceneSafeColumnHeader* cDynamicsSafesModel::CreateColumns(const cChannelProxyManager&,
                                                           const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeColumnGroup(
        QStringLiteral("All Columns"),
        {NodeManager().MakeColumnHeader(QStringLiteral("Dynamics"), eDynamicsSafeColumnType(0), 0)});
}

cSceneSafeRowHeader* cDynamicsSafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"),
                                      NumberedRows("Tessa %1", eDynamicsSafeRowType(0), kTessaUnits));
}

VANTOR_DEFINE_SAFES_MODEL_BASICS(cFXUnitSafesModel, eFXUnitSafeColumnType, eFXUnitSafeRowType, "FX Units")

cSceneSafeColumnHeader* cFXUnitSafesModel::CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeColumnGroup(
        QStringLiteral("All Columns"),
        {NodeManager().MakeColumnHeader(QStringLiteral("Unit"), eFXUnitSafeColumnType(0), 0),
         NodeManager().MakeColumnHeader(QStringLiteral("FX PEQ"), eFXUnitSafeColumnType(1), 0)});
}

cSceneSafeRowHeader* cFXUnitSafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), NumberedRows("FX %1", eFXUnitSafeRowType(0), kFXUnits));
}
