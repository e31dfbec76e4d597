#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The grids of the surface's own controls and the remote units: SoftKeys, MIDI strips and
// Controllers. Their shapes are fixed; no surface or configuration changes them.

VANTOR_DEFINE_SAFES_MODEL_BASICS(cSoftKeySafesModel, eSoftKeySafeColumnType, eSoftKeySafeRowType, "SoftKeys")

namespace {

constexpr int kSoftKeys = 26;
constexpr int kMIDIStrips = 32;
constexpr int kControllerRows = 16;
constexpr int kGPIOPorts = 8;

} // namespace

// A MIDI strip's row: the strip's name, following its renames, at its channel number.
class cMIDISafesModel::cMIDIStripRow
{
public:
    using tNodes = cNodeManager<eMIDISafeColumnType, eMIDISafeRowType>;
    static cSceneSafeRowHeaderImpl<eMIDISafeRowType>* Construct(tNodes* nodes, cChannelProxy* proxy)
    {
        return nodes->MakeProxyRowHeader(proxy, eMIDISafeRowType(0), UBYTE(proxy->GetKey().mChannelStripTypeNumber));
    }
    // Without the channel proxies (a grid built before the channels are known) the strips by number.
    static cSceneSafeRowHeaderImpl<eMIDISafeRowType>* Construct(tNodes* nodes, UBYTE number)
    {
        return nodes->MakeRowHeader(QStringLiteral("MIDI %1").arg(number + 1), eMIDISafeRowType(0), number);
    }
};

cSceneSafeColumnHeader* cSoftKeySafesModel::CreateColumns(const cChannelProxyManager&,
                                                          const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeColumnGroup(QStringLiteral("All Columns"),
                                         {NodeManager().MakeColumnHeader(QStringLiteral("SoftKeys"),
                                                                         eSoftKeySafeColumnType(0), 0)});
}

cSceneSafeRowHeader* cSoftKeySafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), NumberedRows("Soft %1", eSoftKeySafeRowType(0), kSoftKeys));
}

VANTOR_DEFINE_SAFES_MODEL_BASICS(cMIDISafesModel, eMIDISafeColumnType, eMIDISafeRowType, "MIDI")

cSceneSafeColumnHeader* cMIDISafesModel::CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeColumnGroup(
        QStringLiteral("All Columns"),
        {NodeManager().MakeColumnHeader(QStringLiteral("MIDI"), eMIDISafeColumnType(0), 0),
         NodeManager().MakeColumnHeader(QStringLiteral("Name & Colour"), eMIDISafeColumnType(1), 0)});
}

cSceneSafeRowHeader* cMIDISafesModel::CreateRows(const cChannelProxyManager& channelProxies,
                                                 const cSurfaceHardwareDiscoveryBase&)
{
    const QString prefix = QStringLiteral("MIDI");
    const NodeList blocks = channelProxies.HasChannelModel()
                                ? ConstructRowGroups<cMIDIStripRow>(channelProxies.GetProxies(CST_MIDI_STRIP), prefix)
                                : ConstructNumberedRowGroups<cMIDIStripRow>(kMIDIStrips, prefix);
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"), blocks);
}

VANTOR_DEFINE_SAFES_MODEL_BASICS(cIPControllerSafesModel, eIPControllerSafeColumnType, eIPControllerSafeRowType,
                                 "Controllers")

cSceneSafeColumnHeader* cIPControllerSafesModel::CreateColumns(const cChannelProxyManager&,
                                                               const cSurfaceHardwareDiscoveryBase&)
{
    auto& nodes = NodeManager();
    using tType = eIPControllerSafeColumnType;
    // Port by port: the inputs and outputs of both sides of each port in turn.
    NodeList korvoIn;
    NodeList korvoOut;
    NodeList surfaceIn;
    NodeList surfaceOut;
    for (int port = 0; port < kGPIOPorts; ++port) {
        const QString text = QString::number(port + 1);
        korvoIn.append(nodes.MakeColumnHeader(text, tType(3), UBYTE(port)));
        korvoOut.append(nodes.MakeColumnHeader(text, tType(4), UBYTE(port)));
        surfaceIn.append(nodes.MakeColumnHeader(text, tType(8), UBYTE(port)));
        surfaceOut.append(nodes.MakeColumnHeader(text, tType(9), UBYTE(port)));
    }
    // Both sides' "In" and "Out" first, then the top row from the left.
    const NodeList korvoGPIO{nodes.MakeColumnGroup(QStringLiteral("In"), korvoIn),
                             nodes.MakeColumnGroup(QStringLiteral("Out"), korvoOut)};
    const NodeList surfaceGPIO{nodes.MakeColumnGroup(QStringLiteral("In"), surfaceIn),
                               nodes.MakeColumnGroup(QStringLiteral("Out"), surfaceOut)};
    const auto leaf = [&nodes](const char* name, int type) -> cSceneSafeNode* {
        return nodes.MakeColumnHeader(QString::fromLatin1(name), tType(type), 0);
    };
    const auto gpio = [&nodes](const char* name, const NodeList& ports) -> cSceneSafeNode* {
        return nodes.MakeColumnGroup(QString::fromLatin1(name), ports);
    };
    return nodes.MakeColumnGroup(QStringLiteral("All Columns"),
                                 {leaf("Korvo Remko", 0), leaf("Korvo Remta", 1), leaf("Korvo Remvo", 2),
                                  gpio("Korvo GPIO", korvoGPIO), leaf("Surface Remko", 5), leaf("Surface Remta", 6),
                                  leaf("Surface Remvo", 7), gpio("Surface GPIO", surfaceGPIO)});
}

cSceneSafeRowHeader* cIPControllerSafesModel::CreateRows(const cChannelProxyManager&,
                                                         const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeRowGroup(QStringLiteral("All Rows"),
                                      NumberedRows("%1", eIPControllerSafeRowType(0), kControllerRows));
}
