#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The "FX Returns" grid: one row per FX return and one column per setting it holds, among them
// its sends to every bus under "Routing".

VANTOR_DEFINE_SAFES_MODEL_BASICS(cFXReturnSafesModel, eFXReturnSafeColumnType, eFXReturnSafeRowType, "FX Returns")

// Named, not anonymous: the unity batches put the grids side by side.
namespace FXReturnSafes {

using tNodes = cNodeManager<eFXReturnSafeColumnType, eFXReturnSafeRowType>;

constexpr int kFXReturns = 16;
constexpr int kMuteGroups = 8;
constexpr int kNoPan = -1;

// A group takes one column under its name.
template <int tType>
struct sGroupColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, eFXReturnSafeColumnType(tType),
                                           proxy->GetKey().mChannelStripTypeNumber);
    }
};

// Any other bus its send's "Sends", "On" and, where the bus is stereo, "Pan" under its name.
template <int tSends, int tOn, int tPan>
struct sBusColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        const UBYTE n = proxy->GetKey().mChannelStripTypeNumber;
        NodeList leaves{nodes->MakeColumnHeader(QStringLiteral("Sends"), eFXReturnSafeColumnType(tSends), n),
                        nodes->MakeColumnHeader(QStringLiteral("On"), eFXReturnSafeColumnType(tOn), n)};
        if (tPan != kNoPan)
            leaves.append(nodes->MakeColumnHeader(QStringLiteral("Pan"), eFXReturnSafeColumnType(tPan), n));
        return nodes->MakeProxyColumnGroup(proxy, leaves);
    }
};

struct sDCAColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, eFXReturnSafeColumnType(22), proxy->GetKey().mChannelStripTypeNumber);
    }
};

struct sMuteGroupColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, UBYTE number)
    {
        return nodes->MakeColumnHeader(QStringLiteral("Mute Grp %1").arg(number + 1), eFXReturnSafeColumnType(23),
                                      number);
    }
};

struct sFXReturnRow
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyRowHeader(proxy, eFXReturnSafeRowType(0), proxy->GetKey().mChannelStripTypeNumber);
    }
};

// The rows by number alone while the UI has no channel proxies: the keys the proxies' rows
// take, so the cells stay when the proxies come.
struct sNumberedFXReturnRow
{
    static cSceneSafeNode* Construct(tNodes* nodes, UBYTE number)
    {
        return nodes->MakeRowHeader(QStringLiteral("FX Return %1").arg(number + 1), eFXReturnSafeRowType(0), number);
    }
};

} // namespace FXReturnSafes

// The model's own classes for the grouping templates, one per kind of leaf.
class cFXReturnSafesModel::cGroupColumn : public FXReturnSafes::sGroupColumn<3>
{
};
class cFXReturnSafesModel::cStereoGroupColumn : public FXReturnSafes::sGroupColumn<4>
{
};
class cFXReturnSafesModel::cAuxColumn : public FXReturnSafes::sBusColumn<6, 5, FXReturnSafes::kNoPan>
{
};
class cFXReturnSafesModel::cStereoAuxColumn : public FXReturnSafes::sBusColumn<8, 7, 9>
{
};
class cFXReturnSafesModel::cFXSendColumn : public FXReturnSafes::sBusColumn<11, 10, FXReturnSafes::kNoPan>
{
};
class cFXReturnSafesModel::cStereoFXSendColumn : public FXReturnSafes::sBusColumn<13, 12, 14>
{
};
class cFXReturnSafesModel::cMatrixColumn : public FXReturnSafes::sBusColumn<16, 15, FXReturnSafes::kNoPan>
{
};
class cFXReturnSafesModel::cStereoMatrixColumn : public FXReturnSafes::sBusColumn<18, 17, 19>
{
};
class cFXReturnSafesModel::cDCAColumn : public FXReturnSafes::sDCAColumn
{
};
class cFXReturnSafesModel::cMuteGroupColumn : public FXReturnSafes::sMuteGroupColumn
{
};
class cFXReturnSafesModel::cFXReturnRow : public FXReturnSafes::sFXReturnRow
{
};

NodeList cFXReturnSafesModel::CreateRouting(const cChannelProxyManager& channelProxies)
{
    using namespace FXReturnSafes;
    const auto proxies = [&channelProxies](eChannelStripType type) -> const cChannelProxyList& {
        return SafesProxies(channelProxies, type);
    };
    NodeList routing = ConstructColumnGroups<cGroupColumn>(proxies(CST_MONO_GROUP), QStringLiteral("Grp"));
    routing += ConstructColumnGroups<cStereoGroupColumn>(proxies(CST_STEREO_GROUP), QStringLiteral("St Grp"));
    routing += ConstructColumnGroups<cAuxColumn>(proxies(CST_MONO_AUX), QStringLiteral("Aux"));
    routing += ConstructColumnGroups<cStereoAuxColumn>(proxies(CST_STEREO_AUX), QStringLiteral("St Aux"));
    routing += ConstructColumnGroups<cFXSendColumn>(proxies(CST_MONO_FX_SEND), QStringLiteral("FX"));
    routing += ConstructColumnGroups<cStereoFXSendColumn>(proxies(CST_STEREO_FX_SEND), QStringLiteral("St FX"));
    routing += ConstructColumnGroups<cMatrixColumn>(proxies(CST_MONO_MATRIX), QStringLiteral("Mtx"));
    routing += ConstructColumnGroups<cStereoMatrixColumn>(proxies(CST_STEREO_MATRIX), QStringLiteral("St Mtx"));
    return routing;
}

cSceneSafeColumnHeader* cFXReturnSafesModel::CreateColumns(const cChannelProxyManager& channelProxies,
                                                           const cSurfaceHardwareDiscoveryBase&)
{
    using namespace FXReturnSafes;
    tNodes& nodes = NodeManager();
    const auto leaf = [&nodes](const char* name, int type) -> cSceneSafeNode* {
        return nodes.MakeColumnHeader(QString::fromLatin1(name), eFXReturnSafeColumnType(type), 0);
    };

    NodeList memberships =
        ConstructColumnGroups<cDCAColumn>(SafesProxies(channelProxies, CST_DCA), QStringLiteral("DCAs"));
    memberships += ConstructNumberedColumnGroups<cMuteGroupColumn>(kMuteGroups, QStringLiteral("Mute Grp"));

    // "Mute" before "Level", whatever their types.
    NodeList top{leaf("Mute", 1), leaf("Level", 0)};
    if (SafesProxies(channelProxies, CST_MAIN).Count() > 0)
        top.append(leaf("Main On", 20));
    top.append(leaf("Pan", 2));
    AppendGroupIfAny(top, CreateRouting(channelProxies), [&nodes](const NodeList& children) -> cSceneSafeNode* {
        return nodes.MakeColumnGroup(QStringLiteral("Routing"), children);
    });
    top.append(leaf("IEM / Wedge", 21));
    top.append(nodes.MakeColumnGroup(QStringLiteral("DCAs & Mute Grps"), memberships));
    top.append(leaf("Name & Colour", 24));
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cFXReturnSafesModel::CreateRows(const cChannelProxyManager& channelProxies,
                                                     const cSurfaceHardwareDiscoveryBase&)
{
    using namespace FXReturnSafes;
    const NodeList rows =
        channelProxies.HasChannelModel()
            ? ConstructRowGroups<cFXReturnRow>(channelProxies.GetProxies(CST_FX_RETURN), QStringLiteral("FXRet"))
            : ConstructNumberedRowGroups<sNumberedFXReturnRow>(kFXReturns, QStringLiteral("FXRet"));
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), rows);
}
