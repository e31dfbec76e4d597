#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The "Mute Groups" grid: one row per mute group, a column per channel that can be its member,
// gathered by kind, and the mute group's own "Mute".

VANTOR_DEFINE_SAFES_MODEL_BASICS(cMuteGroupSafesModel, eMuteGroupSafeColumnType, eMuteGroupSafeRowType, "Mute Groups")

// Its headers come from the node manager and the grouping templates every grid shares (the
// Make operations, the numbered blocks, the underscored group keys), not from operations of
// this grid's own: one set of keys keeps a rebuild finding the same headers in every grid.
// Named, not anonymous: the unity batches put the grids side by side.
namespace MuteGroupSafes {

using tNodes = cNodeManager<eMuteGroupSafeColumnType, eMuteGroupSafeRowType>;

constexpr int kMuteGroups = 8;
constexpr int kMuteColumn = 11;

// A member's column: the channel under its name, by its number within its kind.
template <int tType>
struct sMemberColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, eMuteGroupSafeColumnType(tType),
                                           proxy->GetKey().mChannelStripTypeNumber);
    }
};

} // namespace MuteGroupSafes

// The model's own classes for the grouping template, one per kind of member.
class cMuteGroupSafesModel::cInputColumn : public MuteGroupSafes::sMemberColumn<0>
{
};
class cMuteGroupSafesModel::cFXReturnColumn : public MuteGroupSafes::sMemberColumn<1>
{
};
class cMuteGroupSafesModel::cGroupColumn : public MuteGroupSafes::sMemberColumn<2>
{
};
class cMuteGroupSafesModel::cStereoGroupColumn : public MuteGroupSafes::sMemberColumn<3>
{
};
class cMuteGroupSafesModel::cAuxColumn : public MuteGroupSafes::sMemberColumn<4>
{
};
class cMuteGroupSafesModel::cStereoAuxColumn : public MuteGroupSafes::sMemberColumn<5>
{
};
class cMuteGroupSafesModel::cFXSendColumn : public MuteGroupSafes::sMemberColumn<6>
{
};
class cMuteGroupSafesModel::cStereoFXSendColumn : public MuteGroupSafes::sMemberColumn<7>
{
};
class cMuteGroupSafesModel::cMainColumn : public MuteGroupSafes::sMemberColumn<8>
{
};
class cMuteGroupSafesModel::cMatrixColumn : public MuteGroupSafes::sMemberColumn<9>
{
};
class cMuteGroupSafesModel::cStereoMatrixColumn : public MuteGroupSafes::sMemberColumn<10>
{
};

cSceneSafeColumnHeader* cMuteGroupSafesModel::CreateColumns(const cChannelProxyManager& channelProxies,
                                                            const cSurfaceHardwareDiscoveryBase&)
{
    using namespace MuteGroupSafes;
    tNodes& nodes = NodeManager();
    NodeList top;
    top.append(CreateDCAMembership(channelProxies));
    top.append(nodes.MakeColumnHeader(QStringLiteral("Mute"), eMuteGroupSafeColumnType(kMuteColumn), 0));
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeColumnHeader* cMuteGroupSafesModel::CreateDCAMembership(const cChannelProxyManager& channelProxies)
{
    using namespace MuteGroupSafes;
    tNodes& nodes = NodeManager();
    const auto blocks = [this, &channelProxies](auto column, eChannelStripType type, const char* prefix) {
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
    // Mono before stereo: the lists are read, and their headers made, in the categories' order,
    // which the two operands of a + would not keep.
    addCategory("Input", blocks(cInputColumn(), CST_INPUT, "Input"));
    addCategory("FX Return", blocks(cFXReturnColumn(), CST_FX_RETURN, "FX Ret"));
    NodeList groups = blocks(cGroupColumn(), CST_MONO_GROUP, "Grp");
    groups += blocks(cStereoGroupColumn(), CST_STEREO_GROUP, "St Grp");
    addCategory("Group", groups);
    NodeList auxes = blocks(cAuxColumn(), CST_MONO_AUX, "Aux");
    auxes += blocks(cStereoAuxColumn(), CST_STEREO_AUX, "St Aux");
    addCategory("Aux", auxes);
    NodeList fxSends = blocks(cFXSendColumn(), CST_MONO_FX_SEND, "FX");
    fxSends += blocks(cStereoFXSendColumn(), CST_STEREO_FX_SEND, "St FX");
    addCategory("FX", fxSends);
    addCategory("Main", blocks(cMainColumn(), CST_MAIN, "Main"));
    NodeList matrices = blocks(cMatrixColumn(), CST_MONO_MATRIX, "Mtx");
    matrices += blocks(cStereoMatrixColumn(), CST_STEREO_MATRIX, "St Mtx");
    addCategory("Matrix", matrices);
    return nodes.MakeColumnGroup(QStringLiteral("Members"), members);
}

cSceneSafeRowHeader* cMuteGroupSafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    using namespace MuteGroupSafes;
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"),
                                      NumberedRows("Mute Group %1", eMuteGroupSafeRowType(0), kMuteGroups));
}
