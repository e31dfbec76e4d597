#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SafesModels.h"

// The "Other" grid: one column, one row per system-wide setting that belongs to no channel. The
// strip assignment rows follow the surface's fader banks, the soft rotary rows its sets of soft
// rotaries; every other row is always there.

VANTOR_DEFINE_SAFES_MODEL_BASICS(cOtherSafesModel, eOtherSafeColumnType, eOtherSafeRowType, "Other")

namespace {

constexpr int kSourceSelectors = 20;
constexpr int kSoftRotaryPages = 3;

// Row types of the settings, as the safes records number them.
enum : int {
    kInputPatchbay = 0,
    kInsertPatchbay = 1,
    kOutputPatchbay = 2,
    kVirtualSoundcheck = 3,
    kKorvoIOPort1 = 4,
    kSurfaceIOPort4 = 7,
    kStripAssignsLeft = 9,
    kStripAssignsMiddle = 10,
    kStripAssignsRight = 11,
    kSurfaceIllumination = 12,
    kKorvoOutputPolarity = 13,
    kSurfaceOutputPolarity = 14,
    kSourceSelector = 15,
    kTalkbackHPF = 16,
    kGanging = 17,
    kAuvoStereo = 18,
    kGlobalDirectOutputSource = 19,
    kFXGlobalTap = 20,
    kKorvoLinxSampleRate = 21,
    kSurfaceLinxSampleRate = 22,
    kSoftRotariesLeft = 27,
    kSoftRotariesRight = 28,
    kAMM = 29,
};

} // namespace

cSceneSafeColumnHeader* cOtherSafesModel::CreateColumns(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase&)
{
    return NodeManager().MakeColumnGroup(
        QStringLiteral("All Columns"),
        {NodeManager().MakeColumnHeader(QStringLiteral("Column 1"), eOtherSafeColumnType(0), 0)});
}

cSceneSafeRowHeader* cOtherSafesModel::CreateRows(const cChannelProxyManager&, const cSurfaceHardwareDiscoveryBase& hardware)
{
    auto& nodes = NodeManager();
    const auto leaf = [&nodes](const char* name, int type, int index = 0) -> cSceneSafeNode* {
        return nodes.MakeRowHeader(QString::fromLatin1(name), eOtherSafeRowType(type), UBYTE(index));
    };
    const auto group = [&nodes](const char* name, const NodeList& children) -> cSceneSafeNode* {
        return nodes.MakeRowGroup(QString::fromLatin1(name), children);
    };

    // The grouped leaves first, in the order their keys were first made in.
    const NodeList korvoPorts{leaf("I/O Port 1", kKorvoIOPort1), leaf("I/O Port 2", kKorvoIOPort1 + 1),
                              leaf("I/O Port 3", kKorvoIOPort1 + 2)};
    const NodeList surfacePorts{leaf("I/O Port 4", kSurfaceIOPort4), leaf("I/O Port 5", kSurfaceIOPort4 + 1)};
    const NodeList polarity{leaf("Korvo", kKorvoOutputPolarity), leaf("Surface", kSurfaceOutputPolarity)};
    const NodeList sampleRate{leaf("Korvo", kKorvoLinxSampleRate), leaf("Surface", kSurfaceLinxSampleRate)};
    const NodeList sourceSelectors = NumberedRows("%1", eOtherSafeRowType(kSourceSelector), kSourceSelectors);

    NodeList rows{leaf("Input Patchbay", kInputPatchbay),
                  leaf("Insert Patchbay", kInsertPatchbay),
                  leaf("Output Patchbay", kOutputPatchbay),
                  leaf("Revavir AzaviVezuz", kVirtualSoundcheck),
                  group("Korvo I/O Ports Setup", korvoPorts),
                  group("Surface I/O Ports Setup", surfacePorts),
                  group("Output Polarity", polarity),
                  group("Linx Output Sample Rate", sampleRate),
                  group("Source Selectors", sourceSelectors),
                  leaf("Talkback HPF", kTalkbackHPF),
                  leaf("Ganging", kGanging),
                  leaf("Auvo Stereo", kAuvoStereo),
                  leaf("Global Direct Output Source", kGlobalDirectOutputSource),
                  leaf("AMM", kAMM),
                  leaf("FX Global Tap", kFXGlobalTap)};

    switch (hardware.GetNumberOfBanks()) {
    case 1:
        rows.append(leaf("Strip Assigns", kStripAssignsLeft));
        break;
    case 2:
        rows.append(group("Strip Assigns", {leaf("Left", kStripAssignsLeft), leaf("Right", kStripAssignsRight)}));
        break;
    case 3:
        rows.append(group("Strip Assigns", {leaf("Left", kStripAssignsLeft), leaf("Middle", kStripAssignsMiddle),
                                            leaf("Right", kStripAssignsRight)}));
        break;
    default:
        break;
    }

    rows.append(leaf("Surface Illumination", kSurfaceIllumination));

    if (hardware.HasRightSoftRotaries()) {
        NodeList left;
        NodeList right;
        for (int page = 0; page < kSoftRotaryPages; ++page) {
            const QByteArray name = QStringLiteral("Page %1").arg(page + 1).toLatin1();
            left.append(leaf(name.constData(), kSoftRotariesLeft, page));
            right.append(leaf(name.constData(), kSoftRotariesRight, page));
        }
        rows.append(group("Soft Rotaries", {group("Left", left), group("Right", right)}));
    } else {
        rows.append(group("Soft Rotaries", NumberedRows("Page %1", eOtherSafeRowType(kSoftRotariesLeft), kSoftRotaryPages)));
    }
    return nodes.MakeRowGroup(QStringLiteral("All Rows"), rows);
}
