#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The "FX Sends" grid: one row per FX send and one column per setting it holds, among them the
// sends into it from every input, FX return and group under "Routing".

template <> QString cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::ModelName()
{
    return QStringLiteral("FX Sends");
}

cFXSendSafesModel::cFXSendSafesModel(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)
    : cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>(uiSceneSafeManager, parent)
{
}

bool cFXSendSafesModel::shouldShow() const
{
    return true;
}

// Named, not anonymous: the unity batches put the grids side by side.
namespace FXSendSafes {

using tNodes = cNodeManager<eFXSendSafeColumnType, eFXSendSafeRowType>;

constexpr int kMuteGroups = 8;

// A source's send into the FX send: "Sends", "On" and "Pan" under the source's name.
template <int tSends, int tOn, int tPan>
struct sSourceColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        const UBYTE n = proxy->GetKey().mChannelStripTypeNumber;
        return nodes->MakeProxyColumnGroup(
            proxy, {nodes->MakeColumnHeader(QStringLiteral("Sends"), eFXSendSafeColumnType(tSends), n),
                    nodes->MakeColumnHeader(QStringLiteral("On"), eFXSendSafeColumnType(tOn), n),
                    nodes->MakeColumnHeader(QStringLiteral("Pan"), eFXSendSafeColumnType(tPan), n)});
    }
};

struct sDCAColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, eFXSendSafeColumnType(15), proxy->GetKey().mChannelStripTypeNumber);
    }
};

struct sMuteGroupColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, UBYTE number)
    {
        return nodes->MakeColumnHeader(QStringLiteral("Mute Grp %1").arg(number + 1), eFXSendSafeColumnType(16),
                                      number);
    }
};

template <int tRowType>
struct sFXSendRow
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyRowHeader(proxy, eFXSendSafeRowType(tRowType), proxy->GetKey().mChannelStripTypeNumber);
    }
};

// The send pans (types 4, 7, 10, 13) of the column types 4 to 13 that a mono FX send lacks.
constexpr unsigned kMonoRowColumns = 0x1B6;

} // namespace FXSendSafes

// The model's own classes for the grouping templates, one per kind of leaf.
class cFXSendSafesModel::cInputColumn : public FXSendSafes::sSourceColumn<3, 2, 4>
{
};
class cFXSendSafesModel::cFXRetColumn : public FXSendSafes::sSourceColumn<6, 5, 7>
{
};
class cFXSendSafesModel::cGroupColumn : public FXSendSafes::sSourceColumn<9, 8, 10>
{
};
class cFXSendSafesModel::cStereoGroupColumn : public FXSendSafes::sSourceColumn<12, 11, 13>
{
};
class cFXSendSafesModel::cDCAColumn : public FXSendSafes::sDCAColumn
{
};
class cFXSendSafesModel::cMuteGroupColumn : public FXSendSafes::sMuteGroupColumn
{
};
class cFXSendSafesModel::cFXSendRow : public FXSendSafes::sFXSendRow<1>
{
};
class cFXSendSafesModel::cStereoFXSendRow : public FXSendSafes::sFXSendRow<2>
{
};

// The placeholder row has no cell; a mono FX send none of the sends' pans.
template <> bool cSafesModelImpl<eFXSendSafeColumnType, eFXSendSafeRowType>::StaticExists(eFXSendSafeColumnType column,
                                                                                           eFXSendSafeRowType row)
{
    using namespace FXSendSafes;
    if (row == 0)
        return false;
    if (row == 1 && column >= 4 && column <= 13)
        return (kMonoRowColumns >> (column - 4)) & 1;
    return true;
}

cSceneSafeColumnHeader* cFXSendSafesModel::CreateColumns(const cChannelProxyManager& channelProxies,
                                                         const cSurfaceHardwareDiscoveryBase&)
{
    using namespace FXSendSafes;
    tNodes& nodes = NodeManager();
    const auto proxies = [&channelProxies](eChannelStripType type) -> const cChannelProxyList& {
        return SafesProxies(channelProxies, type);
    };
    const auto leaf = [&nodes](const char* name, int type) -> cSceneSafeNode* {
        return nodes.MakeColumnHeader(QString::fromLatin1(name), eFXSendSafeColumnType(type), 0);
    };

    NodeList memberships = ConstructColumnGroups<cDCAColumn>(proxies(CST_DCA), QStringLiteral("DCAs"));
    memberships += ConstructNumberedColumnGroups<cMuteGroupColumn>(kMuteGroups, QStringLiteral("Mute Grp"));

    NodeList routing = ConstructColumnGroups<cInputColumn>(proxies(CST_INPUT), QStringLiteral("Inputs"));
    routing += ConstructColumnGroups<cFXRetColumn>(proxies(CST_FX_RETURN), QStringLiteral("FXRet"));
    routing += ConstructColumnGroups<cGroupColumn>(proxies(CST_MONO_GROUP), QStringLiteral("Groups"));
    routing += ConstructColumnGroups<cStereoGroupColumn>(proxies(CST_STEREO_GROUP), QStringLiteral("St Groups"));

    NodeList top{leaf("Level", 0), leaf("Mute", 1)};
    AppendGroupIfAny(top, routing, [&nodes](const NodeList& children) -> cSceneSafeNode* {
        return nodes.MakeColumnGroup(QStringLiteral("Routing"), children);
    });
    top.append(leaf("Source Point", 18));
    top.append(leaf("IEM / Wedge", 14));
    top.append(nodes.MakeColumnGroup(QStringLiteral("DCAs & Mute Grps"), memberships));
    top.append(leaf("Name & Colour", 17));
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cFXSendSafesModel::CreateRows(const cChannelProxyManager& channelProxies,
                                                   const cSurfaceHardwareDiscoveryBase&)
{
    using namespace FXSendSafes;
    const cChannelProxyList& mono = SafesProxies(channelProxies, CST_MONO_FX_SEND);
    const cChannelProxyList& stereo = SafesProxies(channelProxies, CST_STEREO_FX_SEND);
    // The placeholder row stands for a configuration without any FX send.
    NodeList rows;
    if (mono.Count() == 0 && stereo.Count() == 0)
        rows.append(NodeManager().MakeRowHeader(QStringLiteral("No FX Sends"), eFXSendSafeRowType(0), 0));
    rows += ConstructRowGroups<cFXSendRow>(mono, QStringLiteral("FXSends"));
    rows += ConstructRowGroups<cStereoFXSendRow>(stereo, QStringLiteral("StFXSends"));
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), rows);
}
