#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

#include <utility>
#include <vector>

// The "DCAs" grid: one row per DCA; as columns the membership of every strip in the DCA, by
// category in blocks of twelve, then the DCA's own level, mute and name and colour. A strip's
// membership cell is twinned with the DCA cell of the same strip in its own grid.

VANTOR_DEFINE_SAFES_MODEL_BASICS(cDCASafesModel, eDCASafeColumnType, eDCASafeRowType, "DCAs")

namespace DCASafes {

using tDCANodes = cNodeManager<eDCASafeColumnType, eDCASafeRowType>;

constexpr int kInputs = 128;
constexpr int kDCAs = 24;

// A strip's membership leaf, named after the strip; the inputs and DCAs also by number, for a
// grid built before the channel proxies exist.
template <int tType>
struct sMemberColumn
{
    static cSceneSafeNode* Construct(tDCANodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyColumnHeader(proxy, eDCASafeColumnType(tType),
                                           UBYTE(proxy->GetKey().mChannelStripTypeNumber));
    }
    static cSceneSafeNode* Construct(tDCANodes* nodes, UBYTE number)
    {
        return nodes->MakeColumnHeader(QStringLiteral("Input %1").arg(number + 1), eDCASafeColumnType(tType), number);
    }
};

// A DCA's row, named after the DCA; by number before the channel proxies exist.
struct sDCARow
{
    static cSceneSafeNode* Construct(tDCANodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyRowHeader(proxy, eDCASafeRowType(0), UBYTE(proxy->GetKey().mChannelStripTypeNumber));
    }
    static cSceneSafeNode* Construct(tDCANodes* nodes, UBYTE number)
    {
        return nodes->MakeRowHeader(QStringLiteral("DCA %1").arg(number + 1), eDCASafeRowType(0), number);
    }
};

} // namespace DCASafes

// The model's own classes for the grouping templates, one per kind of leaf.
class cDCASafesModel::cInputColumn : public DCASafes::sMemberColumn<0>
{
};
class cDCASafesModel::cFXReturnColumn : public DCASafes::sMemberColumn<1>
{
};
class cDCASafesModel::cGroupColumn : public DCASafes::sMemberColumn<2>
{
};
class cDCASafesModel::cStereoGroupColumn : public DCASafes::sMemberColumn<3>
{
};
class cDCASafesModel::cAuxColumn : public DCASafes::sMemberColumn<4>
{
};
class cDCASafesModel::cStereoAuxColumn : public DCASafes::sMemberColumn<5>
{
};
class cDCASafesModel::cFXSendColumn : public DCASafes::sMemberColumn<6>
{
};
class cDCASafesModel::cStereoFXSendColumn : public DCASafes::sMemberColumn<7>
{
};
class cDCASafesModel::cMainColumn : public DCASafes::sMemberColumn<8>
{
};
class cDCASafesModel::cMatrixColumn : public DCASafes::sMemberColumn<9>
{
};
class cDCASafesModel::cStereoMatrixColumn : public DCASafes::sMemberColumn<10>
{
};
class cDCASafesModel::cDCARow : public DCASafes::sDCARow
{
};

// The group "Members": the strips' membership leaves by category, made whatever they hold.
cSceneSafeColumnHeader* cDCASafesModel::CreateDCAMembership(const cChannelProxyManager& channelProxies)
{
    using namespace DCASafes;
    tDCANodes& nodes = NodeManager();

    struct sCategory
    {
        QString mName;
        NodeList mMembers;
    };
    std::vector<sCategory> categories;
    if (channelProxies.HasChannelModel()) {
        const auto blocks = [this, &channelProxies](auto column, eChannelStripType type, const char* prefix) {
            using tColumn = decltype(column);
            return ConstructColumnGroups<tColumn>(channelProxies.GetProxies(type), QString::fromLatin1(prefix));
        };
        // Mono before stereo: the lists are read, and their headers made, in the categories'
        // order, which the two operands of a + would not keep.
        const auto both = [&blocks](auto mono, eChannelStripType monoType, const char* monoPrefix, auto stereo,
                                    eChannelStripType stereoType, const char* stereoPrefix) {
            NodeList entries = blocks(mono, monoType, monoPrefix);
            entries += blocks(stereo, stereoType, stereoPrefix);
            return entries;
        };
        categories.push_back({QStringLiteral("Input"), blocks(cInputColumn(), CST_INPUT, "Input")});
        categories.push_back({QStringLiteral("FX Return"), blocks(cFXReturnColumn(), CST_FX_RETURN, "FX Ret")});
        categories.push_back({QStringLiteral("Group"), both(cGroupColumn(), CST_MONO_GROUP, "Grp", cStereoGroupColumn(),
                                                            CST_STEREO_GROUP, "St Grp")});
        categories.push_back({QStringLiteral("Aux"), both(cAuxColumn(), CST_MONO_AUX, "Aux", cStereoAuxColumn(),
                                                          CST_STEREO_AUX, "St Aux")});
        categories.push_back({QStringLiteral("FX"), both(cFXSendColumn(), CST_MONO_FX_SEND, "FX",
                                                         cStereoFXSendColumn(), CST_STEREO_FX_SEND, "St FX")});
        categories.push_back({QStringLiteral("Main"), blocks(cMainColumn(), CST_MAIN, "Main")});
        categories.push_back({QStringLiteral("Matrix"), both(cMatrixColumn(), CST_MONO_MATRIX, "Mtx",
                                                             cStereoMatrixColumn(), CST_STEREO_MATRIX, "St Mtx")});
    } else {
        categories = {{QStringLiteral("Input"), ConstructNumberedColumnGroups<cInputColumn>(kInputs, QStringLiteral("Input"))}};
    }

    // A category of one entry shows the entry in its place; an empty one is left out.
    NodeList members;
    for (const sCategory& category : categories) {
        if (category.mMembers.size() == 1)
            members.append(category.mMembers.first());
        else if (category.mMembers.size() > 1)
            members.append(nodes.MakeColumnGroup(category.mName, category.mMembers));
    }

    return nodes.MakeColumnGroup(QStringLiteral("Members"), members);
}

cSceneSafeColumnHeader* cDCASafesModel::CreateColumns(const cChannelProxyManager& channelProxies,
                                                      const cSurfaceHardwareDiscoveryBase&)
{
    DCASafes::tDCANodes& nodes = NodeManager();
    NodeList columns{CreateDCAMembership(channelProxies)};
    for (const auto& own : {std::make_pair("Level", 11), std::make_pair("Mute", 12), std::make_pair("Name & Colour", 13)})
        columns.append(nodes.MakeColumnHeader(QString::fromLatin1(own.first), eDCASafeColumnType(own.second), 0));
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"), columns);
}

cSceneSafeRowHeader* cDCASafesModel::CreateRows(const cChannelProxyManager& channelProxies,
                                                const cSurfaceHardwareDiscoveryBase&)
{
    const QString prefix = QStringLiteral("DCAs");
    const NodeList blocks = channelProxies.HasChannelModel()
                                ? ConstructRowGroups<cDCARow>(channelProxies.GetProxies(CST_DCA), prefix)
                                : ConstructNumberedRowGroups<cDCARow>(DCASafes::kDCAs, prefix);
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), blocks);
}
