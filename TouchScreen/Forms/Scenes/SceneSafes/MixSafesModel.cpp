#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/ChannelSafesLists.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The "Mixes" grid: one row per mix bus (groups, auxes, the main and matrices) and one column per
// setting a bus holds, among them the sends between the bus and every channel under "Routing".

template <> QString cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::ModelName()
{
    return QStringLiteral("Mixes");
}

cMixSafesModel::cMixSafesModel(cUISceneSafeManager* uiSceneSafeManager, QObject* parent)
    : cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>(uiSceneSafeManager, parent)
{
}

bool cMixSafesModel::shouldShow() const
{
    return true;
}

// Named, not anonymous: the unity batches put the grids side by side.
namespace MixSafes {

using tNodes = cNodeManager<eMixSafeColumnType, eMixSafeRowType>;

constexpr int kColumnTypes = 45;
constexpr int kMuteGroups = 8;

// The routing column of one channel: its send's "Sends", "On" and "Pan" (kNoPan where the send
// has none) under the channel's name.
constexpr int kNoPan = -1;

template <int tSends, int tOn, int tPan>
struct sRoutingColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        const UBYTE n = proxy->GetKey().mChannelStripTypeNumber;
        NodeList leaves{nodes->MakeColumnHeader(QStringLiteral("Sends"), eMixSafeColumnType(tSends), n),
                        nodes->MakeColumnHeader(QStringLiteral("On"), eMixSafeColumnType(tOn), n)};
        if (tPan != kNoPan)
            leaves.append(nodes->MakeColumnHeader(QStringLiteral("Pan"), eMixSafeColumnType(tPan), n));
        return nodes->MakeProxyColumnGroup(proxy, leaves);
    }
};

struct sDCAColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, eMixSafeColumnType(40), proxy->GetKey().mChannelStripTypeNumber);
    }
};

struct sMuteGroupColumn
{
    static cSceneSafeNode* Construct(tNodes* nodes, UBYTE index)
    {
        return nodes->MakeColumnHeader(QStringLiteral("Mute Grp %1").arg(index + 1), eMixSafeColumnType(41), index);
    }
};

template <int tRowType>
struct sBusRow
{
    static cSceneSafeNode* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyRowHeader(proxy, eMixSafeRowType(tRowType), proxy->GetKey().mChannelStripTypeNumber);
    }
};

// Which of the row types 1 to 7 (bit row type - 1) have a cell of each column type: a send's
// "Pan" only where the send's destination is stereo, the sends only between buses that have
// them, "Main On" only on buses that feed the main, "Source Point" on auxes only.
constexpr UBYTE kExists[kColumnTypes] = {
    0x7F, 0x6A, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x6B, // 0-9
    0x3F, 0x3C, 0x28, 0x3F, 0x3C, 0x28,                         // 10-15: inputs, FX returns
    0x3C, 0x3C, 0x28, 0x3C, 0x3C, 0x28,                         // 16-21: groups
    0x33, 0x33, 0x20, 0x33, 0x33, 0x23,                         // 22-27: auxes
    0x03, 0x03, 0x03, 0x03, 0x03,                               // 28-32: FX sends
    0x4F, 0x4F, 0x4F, 0x4F, 0x4F,                               // 33-37: matrices
    0x03, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x0C,                   // 38-44
};

} // namespace MixSafes

// Its headers come from the node manager and the grouping templates every grid shares (the
// Make operations, the numbered blocks, the underscored group keys), not from operations of
// this grid's own: one set of keys keeps a rebuild finding the same headers in every grid.
// The model's own classes for the grouping templates, one per kind of leaf.
class cMixSafesModel::cInputColumn : public MixSafes::sRoutingColumn<11, 10, 12>
{
};
class cMixSafesModel::cFXRetColumn : public MixSafes::sRoutingColumn<14, 13, 15>
{
};
class cMixSafesModel::cGroupColumn : public MixSafes::sRoutingColumn<17, 16, 18>
{
};
class cMixSafesModel::cStereoGroupColumn : public MixSafes::sRoutingColumn<20, 19, 21>
{
};
class cMixSafesModel::cAuxColumn : public MixSafes::sRoutingColumn<23, 22, 24>
{
};
class cMixSafesModel::cStereoAuxColumn : public MixSafes::sRoutingColumn<26, 25, 27>
{
};
class cMixSafesModel::cFXSendColumn : public MixSafes::sRoutingColumn<29, 28, MixSafes::kNoPan>
{
};
class cMixSafesModel::cStereoFXSendColumn : public MixSafes::sRoutingColumn<31, 30, 32>
{
};
class cMixSafesModel::cMatrixColumn : public MixSafes::sRoutingColumn<34, 33, MixSafes::kNoPan>
{
};
class cMixSafesModel::cStereoMatrixColumn : public MixSafes::sRoutingColumn<36, 35, 37>
{
};
class cMixSafesModel::cGroupRow : public MixSafes::sBusRow<1>
{
};
class cMixSafesModel::cStereoGroupRow : public MixSafes::sBusRow<2>
{
};
class cMixSafesModel::cAuxRow : public MixSafes::sBusRow<3>
{
};
class cMixSafesModel::cStereoAuxRow : public MixSafes::sBusRow<4>
{
};
class cMixSafesModel::cMatrixRow : public MixSafes::sBusRow<5>
{
};
class cMixSafesModel::cStereoMatrixRow : public MixSafes::sBusRow<6>
{
};
class cMixSafesModel::cMainRow : public MixSafes::sBusRow<7>
{
};
class cMixSafesModel::cDCAColumn : public MixSafes::sDCAColumn
{
};
class cMixSafesModel::cMuteGroupColumn : public MixSafes::sMuteGroupColumn
{
};

template <> bool cSafesModelImpl<eMixSafeColumnType, eMixSafeRowType>::StaticExists(eMixSafeColumnType column,
                                                                                   eMixSafeRowType row)
{
    using namespace MixSafes;
    // The "No Mixes" row and the rows of no bus have no cell at all.
    if (row == 0 || row > 7)
        return false;
    if (column >= kColumnTypes) {
        DebugErrTrace(TRACE_HERE, "Invalid eMixSafeColumnType");
        return false;
    }
    return (kExists[column] >> (row - 1)) & 1;
}

cSceneSafeColumnHeader* cMixSafesModel::CreateColumns(const cChannelProxyManager& channelProxies,
                                                      const cSurfaceHardwareDiscoveryBase&)
{
    using namespace MixSafes;
    tNodes& nodes = NodeManager();
    const auto proxies = [&channelProxies](eChannelStripType type) -> const cChannelProxyList& {
        return SafesProxies(channelProxies, type);
    };
    const auto leaf = [&nodes](const char* name, int type) -> cSceneSafeNode* {
        return nodes.MakeColumnHeader(QString::fromLatin1(name), eMixSafeColumnType(type), 0);
    };
    const auto group = [&nodes](const char* name) {
        return [&nodes, name](const NodeList& children) -> cSceneSafeNode* {
            return nodes.MakeColumnGroup(QString::fromLatin1(name), children);
        };
    };

    // A bus with a stereo input side takes its external input's preamp in two legs.
    const bool stereoPreamp = proxies(CST_STEREO_GROUP).Count() > 0 || proxies(CST_STEREO_AUX).Count() > 0
                              || proxies(CST_MAIN).Count() > 0 || proxies(CST_STEREO_MATRIX).Count() > 0;
    const QString preampName = QStringLiteral("Left/Mono Ext In Preamp");
    cSceneSafeNode* preamp =
        stereoPreamp
            ? group("Ext In Preamp")({nodes.MakeColumnHeader(QStringLiteral("Left"), preampName, eMixSafeColumnType(0), 0),
                                      leaf("Right", 1)})
            : nodes.MakeColumnHeader(QStringLiteral("Ext In Preamp"), preampName, eMixSafeColumnType(0), 0);

    NodeList top{group("Processing")({preamp, leaf("Ext In Trim", 2), leaf("Insert Attr", 3), leaf("PEQ", 4),
                                      leaf("GEQ", 6), leaf("Comp", 5), leaf("Delay", 42)}),
                 leaf("Mute", 8), leaf("Level", 7)};
    if (proxies(CST_MAIN).Count() > 0)
        top.append(leaf("Main On", 38));
    top.append(leaf("Pan", 9));

    NodeList routing;
    AppendGroupIfAny(routing, ConstructColumnGroups<cInputColumn>(proxies(CST_INPUT), QStringLiteral("Input")),
                     group("Inputs"));
    routing += ConstructColumnGroups<cFXRetColumn>(proxies(CST_FX_RETURN), QStringLiteral("FXRet"));
    routing += ConstructColumnGroups<cGroupColumn>(proxies(CST_MONO_GROUP), QStringLiteral("Grp"));
    routing += ConstructColumnGroups<cStereoGroupColumn>(proxies(CST_STEREO_GROUP), QStringLiteral("St Grp"));
    routing += ConstructColumnGroups<cAuxColumn>(proxies(CST_MONO_AUX), QStringLiteral("Aux"));
    routing += ConstructColumnGroups<cStereoAuxColumn>(proxies(CST_STEREO_AUX), QStringLiteral("St Aux"));
    routing += ConstructColumnGroups<cFXSendColumn>(proxies(CST_MONO_FX_SEND), QStringLiteral("FX"));
    routing += ConstructColumnGroups<cStereoFXSendColumn>(proxies(CST_STEREO_FX_SEND), QStringLiteral("St FX"));
    routing += ConstructColumnGroups<cMatrixColumn>(proxies(CST_MONO_MATRIX), QStringLiteral("Mtx"));
    routing += ConstructColumnGroups<cStereoMatrixColumn>(proxies(CST_STEREO_MATRIX), QStringLiteral("St Mtx"));
    AppendGroupIfAny(top, routing, group("Routing"));

    top.append(leaf("Source Point", 44));
    top.append(leaf("IEM / Wedge", 39));
    NodeList memberships = ConstructColumnGroups<cDCAColumn>(proxies(CST_DCA), QStringLiteral("DCA"));
    memberships += ConstructNumberedColumnGroups<cMuteGroupColumn>(kMuteGroups, QStringLiteral("Mute Grp"));
    top.append(group("DCAs & Mute Grps")(memberships));
    top.append(leaf("Name & Colour", 43));
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"), top);
}

cSceneSafeRowHeader* cMixSafesModel::CreateRows(const cChannelProxyManager& channelProxies,
                                                const cSurfaceHardwareDiscoveryBase&)
{
    using namespace MixSafes;
    const auto proxies = [&channelProxies](eChannelStripType type) -> const cChannelProxyList& {
        return SafesProxies(channelProxies, type);
    };
    // The main before the matrices, whatever their row types.
    NodeList rows = ConstructRowGroups<cGroupRow>(proxies(CST_MONO_GROUP), QStringLiteral("Grp"));
    rows += ConstructRowGroups<cStereoGroupRow>(proxies(CST_STEREO_GROUP), QStringLiteral("St Grp"));
    rows += ConstructRowGroups<cAuxRow>(proxies(CST_MONO_AUX), QStringLiteral("Aux"));
    rows += ConstructRowGroups<cStereoAuxRow>(proxies(CST_STEREO_AUX), QStringLiteral("St Aux"));
    rows += ConstructRowGroups<cMainRow>(proxies(CST_MAIN), QStringLiteral("Main"));
    rows += ConstructRowGroups<cMatrixRow>(proxies(CST_MONO_MATRIX), QStringLiteral("Mtx"));
    rows += ConstructRowGroups<cStereoMatrixRow>(proxies(CST_STEREO_MATRIX), QStringLiteral("St Mtx"));
    if (rows.isEmpty())
        rows.append(NodeManager().MakeRowHeader(QStringLiteral("No Mixes"), eMixSafeRowType(0), 0));
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), rows);
}
