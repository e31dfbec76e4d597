#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>
#include <QString>

class QHBoxLayout;
class QWidget;
class cStyledPanel;
class cChannel;
class cSwitchWidget;
class cQtSignalSlotSwitchDriver;
class cEQTypeSwitchDriverWrapper;

// What the south panel's PEQ views share: the channel selector's band parameters, the bands'
// names and looks, which band types show a width or a gain, and the band-type switch of a band
// panel. The selector's parameters follow the selected channel, so a view links once.
namespace SouthPEQBands {

constexpr int kBands = 4;
constexpr int kBandStride = 5;
constexpr UWORD kWidth = 0x1030;
constexpr UWORD kFrequency = 0x1031;
constexpr UWORD kGain = 0x1032;
constexpr UWORD kFrequencyRange = 0x1033;
constexpr UWORD kBandBypass = 0x1034;
constexpr UWORD kPEQBypass = 0x1044;
constexpr UWORD kLFType = 0x1045;
constexpr UWORD kHFType = 0x1046;
constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr int kFirstBandMode = 9;
// 20 Hz to 20 kHz, and -15 dB to +15 dB.
constexpr UWORD kLowestFrequency = 10699;
constexpr UWORD kHighestFrequency = 56622;
constexpr UWORD kLowestGain = 0x7100;
constexpr UWORD kHighestGain = 0x8F00;

constexpr UWORD BandParameter(UWORD first, int band)
{
    return UWORD(first + kBandStride * band);
}

// The single-band modes 9 to 12 give bands 0 to 3; any other mode band 0.
int BandOfMode(int mode);
// "PEQ_BAND_1" to "PEQ_BAND_4" for modes 9 to 12, empty for any other.
QString BandStyleOfMode(int mode);
// The surface's channel selector as seen from the touch screen.
QByteArray SelectorPath();
// "LF", "LM", "HM" and "HF", translated.
QString BandTitle(int band);
// "South View %d %s".
QByteArray PanelName(int viewNumber, const QString& title);
// Band types 1, 2, 3, 4, 6 and 7 have no width; 3, 4, 6 and 7 no gain.
bool TypeShowsWidth(int type);
bool TypeShowsGain(int type);
// The panel shows the band's PEQ: a channel with a PEQ, or an FX unit with one.
bool ChannelShowsPEQ(const cChannel* channel);

// The band-type switch of a band panel: for LF and HF the switch follows the selector's type
// parameter through its wrapper, and typeDriver (made when reportType asks for it) reports the type
// to the panel; LM and HM have no type to choose and show state 1.
struct sBandTypeSwitch
{
    cEQTypeSwitchDriverWrapper* mWrapper = nullptr;
    cQtSignalSlotSwitchDriver* mTypeDriver = nullptr;
};
// The frame of a four-band view of the south band's size: a styled panel filling the view, made
// into `panel`, and the row its band panels are added to.
QHBoxLayout* CreateBandRow(QWidget* view, cStyledPanel*& panel);

sBandTypeSwitch CreateBandTypeSwitch(cSwitchWidget* widget, int band, const QByteArray& panelName,
                                     const QByteArray& source, bool reportType = true);

} // namespace SouthPEQBands
