#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

#include <algorithm>

// The "Inputs" grid: one row per mono input or stereo pair, in blocks of twelve inputs; as
// columns the processing blocks, mute, level, main assignment and pan, the sends to every bus,
// the direct output and the IEM and wedge sends, the DCA and mute group memberships and the name
// and colour. The type values are those the safes records and the twins address cells by; the
// display order is not theirs.

VANTOR_DEFINE_SAFES_MODEL_BASICS(cInputSafesModel, eInputSafeColumnType, eInputSafeRowType, "Inputs")

namespace InputSafes {

using tInputNodes = cNodeManager<eInputSafeColumnType, eInputSafeRowType>;
using tColumn = eInputSafeColumnType;

constexpr int kInputs = 128;
constexpr int kDCAs = 24;
constexpr int kMuteGroups = 8;

enum : int {
    kMonoLeftPreamp = 0,
    kRightPreamp = 1,
    kTrim = 2,
    kStereoImage = 3,
    kPreampModel = 4,
    kFilters = 5,
    kInsertAttr = 6,
    kPEQ = 7,
    kGate = 8,
    kComp = 9,
    kLevel = 10,
    kMute = 11,
    kPan = 12,
    kMainOn = 30,
    kIEMWedge = 31,
    kDCA = 32,
    kMuteGroup = 33,
    kDelay = 34,
    kDirectOut = 35,
    kNameColour = 36,
};

constexpr int kNoPan = -1;

// A group's send: one leaf named after the group.
template <int tType>
struct sGroupColumn
{
    static cSceneSafeNode* Construct(tInputNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, tColumn(tType), UBYTE(proxy->GetKey().mChannelStripTypeNumber));
    }
};

// A bus's sends: a header named after the bus over its "Sends", "On" and, for a stereo bus,
// "Pan" leaves, each indexed by the bus's number.
template <int tSends, int tOn, int tPan>
struct sBusColumn
{
    static cSceneSafeNode* Construct(tInputNodes* nodes, cChannelProxy* proxy)
    {
        const UBYTE bus = UBYTE(proxy->GetKey().mChannelStripTypeNumber);
        NodeList leaves{nodes->MakeColumnHeader(QStringLiteral("Sends"), tColumn(tSends), bus),
                        nodes->MakeColumnHeader(QStringLiteral("On"), tColumn(tOn), bus)};
        if (tPan != kNoPan)
            leaves.append(nodes->MakeColumnHeader(QStringLiteral("Pan"), tColumn(tPan), bus));
        return nodes->MakeProxyColumnGroup(proxy, leaves);
    }
};

// A DCA's membership, named after the DCA; without the channel proxies the DCAs by number.
struct sDCAColumn
{
    static cSceneSafeNode* Construct(tInputNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, tColumn(kDCA), UBYTE(proxy->GetKey().mChannelStripTypeNumber));
    }
    static cSceneSafeNode* Construct(tInputNodes* nodes, UBYTE number)
    {
        return nodes->MakeColumnHeader(QStringLiteral("DCA %1").arg(number + 1), tColumn(kDCA), number);
    }
};

struct sMuteGroupColumn
{
    static cSceneSafeNode* Construct(tInputNodes* nodes, UBYTE number)
    {
        return nodes->MakeColumnHeader(QStringLiteral("Mute Grp %1").arg(number + 1), tColumn(kMuteGroup), number);
    }
};

// An input's row, in the row type of its block of twelve; without the channel proxies the
// inputs by number.
struct sInputRow
{
    static cSceneSafeNode* Construct(tInputNodes* nodes, cChannelProxy* proxy)
    {
        const UBYTE input = UBYTE(proxy->GetKey().mChannelStripTypeNumber);
        return nodes->MakeProxyRowHeader(proxy, eInputSafeRowType(GetInputRowGrouping(input)), input);
    }
    static cSceneSafeNode* Construct(tInputNodes* nodes, UBYTE input)
    {
        return nodes->MakeRowHeader(QStringLiteral("Input %1").arg(input + 1), QStringLiteral("Input %1").arg(input),
                                   eInputSafeRowType(GetInputRowGrouping(input)), input);
    }
};

bool AnyInputStereo(const cChannelProxyManager& channelProxies)
{
    if (!channelProxies.HasChannelModel())
        return false;
    const cChannelProxyList& inputs = channelProxies.GetProxies(CST_INPUT);
    return std::any_of(inputs.constBegin(), inputs.constEnd(), [](const cChannelProxy* p) { return p->IsStereo(); });
}

} // namespace InputSafes

// The model's own classes for the grouping templates, one per kind of leaf.
class cInputSafesModel::cGroupColumn : public InputSafes::sGroupColumn<13>
{
};
class cInputSafesModel::cStereoGroupColumn : public InputSafes::sGroupColumn<14>
{
};
class cInputSafesModel::cAuxColumn : public InputSafes::sBusColumn<16, 15, InputSafes::kNoPan>
{
};
class cInputSafesModel::cStereoAuxColumn : public InputSafes::sBusColumn<18, 17, 19>
{
};
class cInputSafesModel::cFXSendColumn : public InputSafes::sBusColumn<21, 20, InputSafes::kNoPan>
{
};
class cInputSafesModel::cStereoFXSendColumn : public InputSafes::sBusColumn<23, 22, 24>
{
};
class cInputSafesModel::cMatrixColumn : public InputSafes::sBusColumn<26, 25, InputSafes::kNoPan>
{
};
class cInputSafesModel::cStereoMatrixColumn : public InputSafes::sBusColumn<28, 27, 29>
{
};
class cInputSafesModel::cDCAColumn : public InputSafes::sDCAColumn
{
};
class cInputSafesModel::cMuteGroupColumn : public InputSafes::sMuteGroupColumn
{
};
class cInputSafesModel::cInputRow : public InputSafes::sInputRow
{
};

// The sends to every bus, by kind in blocks of twelve; none before there is a channel model.
NodeList cInputSafesModel::CreateRouting(const cChannelProxyManager& channelProxies)
{
    using namespace InputSafes;
    NodeList routing;
    if (!channelProxies.HasChannelModel())
        return routing;
    routing += ConstructColumnGroups<cGroupColumn>(channelProxies.GetProxies(CST_MONO_GROUP), QStringLiteral("Grp"));
    routing += ConstructColumnGroups<cStereoGroupColumn>(channelProxies.GetProxies(CST_STEREO_GROUP), QStringLiteral("St Grp"));
    routing += ConstructColumnGroups<cAuxColumn>(channelProxies.GetProxies(CST_MONO_AUX), QStringLiteral("Aux"));
    routing += ConstructColumnGroups<cStereoAuxColumn>(channelProxies.GetProxies(CST_STEREO_AUX), QStringLiteral("St Aux"));
    routing += ConstructColumnGroups<cFXSendColumn>(channelProxies.GetProxies(CST_MONO_FX_SEND), QStringLiteral("FX"));
    routing += ConstructColumnGroups<cStereoFXSendColumn>(channelProxies.GetProxies(CST_STEREO_FX_SEND), QStringLiteral("St FX"));
    routing += ConstructColumnGroups<cMatrixColumn>(channelProxies.GetProxies(CST_MONO_MATRIX), QStringLiteral("Mtx"));
    routing += ConstructColumnGroups<cStereoMatrixColumn>(channelProxies.GetProxies(CST_STEREO_MATRIX), QStringLiteral("St Mtx"));
    return routing;
}

cSceneSafeColumnHeader* cInputSafesModel::CreateColumns(const cChannelProxyManager& channelProxies,
                                                        const cSurfaceHardwareDiscoveryBase&)
{
    using namespace InputSafes;
    tInputNodes& nodes = NodeManager();
    const auto leaf = [&nodes](const char* name, int type) -> cSceneSafeNode* {
        return nodes.MakeColumnHeader(QString::fromLatin1(name), tColumn(type), 0);
    };

    // Both forms of the mono or left preamp share its key, so a pairing only renames it and its
    // cells keep their values.
    const QString preampName = QStringLiteral("Mono/Left Preamp");
    cSceneSafeNode* preamp = nullptr;
    if (AnyInputStereo(channelProxies)) {
        cSceneSafeNode* left = nodes.MakeColumnHeader(QStringLiteral("Left"), preampName, tColumn(kMonoLeftPreamp), 0);
        preamp = nodes.MakeColumnGroup(QStringLiteral("Preamp"), {left, leaf("Right", kRightPreamp)});
    } else {
        preamp = nodes.MakeColumnHeader(QStringLiteral("Preamp"), preampName, tColumn(kMonoLeftPreamp), 0);
    }
    NodeList processing{preamp};
    processing += NodeList{leaf("Trim", kTrim),     leaf("Stereo Image", kStereoImage), leaf("PreampModel", kPreampModel),
                           leaf("Filters", kFilters), leaf("Gate", kGate),             leaf("Insert Attr", kInsertAttr),
                           leaf("PEQ", kPEQ),       leaf("Comp", kComp),               leaf("Delay", kDelay)};

    NodeList columns{nodes.MakeColumnGroup(QStringLiteral("Processing"), processing), leaf("Mute", kMute),
                     leaf("Level", kLevel)};
    if (channelProxies.HasChannelModel() && channelProxies.GetProxies(CST_MAIN).Count() > 0)
        columns.append(leaf("Main On", kMainOn));
    columns.append(leaf("Pan", kPan));

    const NodeList routing = CreateRouting(channelProxies);
    if (!routing.isEmpty())
        columns.append(nodes.MakeColumnGroup(QStringLiteral("Routing"), routing));

    NodeList memberships = channelProxies.HasChannelModel()
                               ? ConstructColumnGroups<cDCAColumn>(channelProxies.GetProxies(CST_DCA), QStringLiteral("DCA"))
                               : ConstructNumberedColumnGroups<cDCAColumn>(kDCAs, QStringLiteral("DCA"));
    memberships += ConstructNumberedColumnGroups<cMuteGroupColumn>(kMuteGroups, QStringLiteral("Mute Grp"));

    columns.append(leaf("Direct Out", kDirectOut));
    columns.append(leaf("IEM / Wedge", kIEMWedge));
    columns.append(nodes.MakeColumnGroup(QStringLiteral("DCA & Mute Grp"), memberships));
    columns.append(leaf("Name & Colour", kNameColour));
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"), columns);
}

cSceneSafeRowHeader* cInputSafesModel::CreateRows(const cChannelProxyManager& channelProxies,
                                                  const cSurfaceHardwareDiscoveryBase&)
{
    const QString prefix = QStringLiteral("Inputs");
    const NodeList blocks = channelProxies.HasChannelModel()
                                ? ConstructRowGroups<cInputRow>(channelProxies.GetProxies(CST_INPUT), prefix)
                                : ConstructNumberedRowGroups<cInputRow>(InputSafes::kInputs, prefix);
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), blocks);
}
