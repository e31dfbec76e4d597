#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The "Mute Groups" grid: one row per mute group, a column per channel that can be its member,
// gathered by kind, and the mute group's own "Mute".

VANTOR_DEFINE_SAFES_MODEL_BASICS(cMuteGroupSafesModel, eMuteGroupSafeColumnType, eMuteGroupSafeRowType, "Mute Groups")

// Named, not anonymous: the unity batches put the grids side by side.
namespace MuteGroupSafes {

using tNodes = cNodeManager<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>;

constexpr int kMuteGroups = 8;
constexpr int kMuteColumn = 11;

// A member's column: the channel under its name, by its number within its kind.
template <int tType>
struct sMemberColumn
{
    static cSceneSafeNode* Construct(tNodes& nodes, cChannelProxy* proxy)
    {
        return nodes.MakeProxyColumnHeader(proxy, eMuteGroupSafeColumnType(tType),
                                           proxy->GetKey().mChannelStripTypeNumber);
    }
};

} // namespace MuteGroupSafes

cSceneSafeColumnHeader* cMuteGroupSafesModel::CreateColumns(const cChannelProxyManager* channelProxies,
                                                            const cSurfaceHardwareDiscoveryBase&)
{
    using namespace MuteGroupSafes;
    tNodes& nodes = NodeManager();
    const auto blocks = [this, channelProxies](auto column, eChannelStripType type, const char* prefix) {
        using tColumn = decltype(column);
        return ConstructColumnGroups<tColumn>(SafesProxies(channelProxies, type), QString::fromLatin1(prefix));
    };
    // A category of one entry shows that entry alone, one of none nothing.
    NodeList members;
    const auto addCategory = [&members, &nodes](const char* category, const NodeList& entries) {
        if (entries.size() == 1)
            members.append(entries.first());
        else if (entries.size() > 1)
            members.append(nodes.MakeColumnGroup(QString::fromLatin1(category), entries));
    };
    addCategory("Input", blocks(sMemberColumn<0>(), CST_INPUT, "Input"));
    addCategory("FX Return", blocks(sMemberColumn<1>(), CST_FX_RETURN, "FX Ret"));
    addCategory("Group", blocks(sMemberColumn<2>(), CST_MONO_GROUP, "Grp")
                             + blocks(sMemberColumn<3>(), CST_STEREO_GROUP, "St Grp"));
    addCategory("Aux", blocks(sMemberColumn<4>(), CST_MONO_AUX, "Aux")
                           + blocks(sMemberColumn<5>(), CST_STEREO_AUX, "St Aux"));
    addCategory("FX", blocks(sMemberColumn<6>(), CST_MONO_FX_SEND, "FX")
                          + blocks(sMemberColumn<7>(), CST_STEREO_FX_SEND, "St FX"));
    addCategory("Main", blocks(sMemberColumn<8>(), CST_MAIN, "Main"));
    addCategory("Matrix", blocks(sMemberColumn<9>(), CST_MONO_MATRIX, "Mtx")
                              + blocks(sMemberColumn<10>(), CST_STEREO_MATRIX, "St Mtx"));

    NodeList top;
    AppendGroupIfAny(top, members, [&nodes](const NodeList& children) -> cSceneSafeNode* {
        return nodes.MakeColumnGroup(QStringLiteral("Members"), children);
    });
    top.append(nodes.MakeColumnHeader(QStringLiteral("Mute"), eMuteGroupSafeColumnType(kMuteColumn), 0));
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cMuteGroupSafesModel::CreateRows(const cChannelProxyManager*, const cSurfaceHardwareDiscoveryBase&)
{
    using namespace MuteGroupSafes;
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"),
                                      NumberedRows("Mute Group %1", eMuteGroupSafeRowType(0), kMuteGroups));
}
