#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QByteArray>
#include <QString>

#include <vector>

class QWidget;
class cEQTypeSwitchDriverWrapper;
class cFormBase;
class cLabeledComponent;
class cParametricWidget;
class cSideChainSelectPopup;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;
struct sBindingRow;
struct sFontStyle;

// The building blocks the processing tabs share: their fonts, names and labelled controls, all at
// the base design size (a tab scales its tree once), and the side-chain filter panel of the Gate
// and Comp tabs.
namespace ProcessingTabWidgets {

// The touch-screen table's value and label fonts: its 9-point white keeps "-72.0 dB", "300 ms"
// and "20.00 kHz" inside the 80-pixel boxes; labels in its 10-point white.
const sFontStyle& ValueFont();
const sFontStyle& LabelFont();
// The same looks from the general font manager, for the texts the tabs take from it.
const sFontStyle& GeneralValueFont();
const sFontStyle& GeneralLabelFont();
// A text of the common translation class's "Processing control" context.
QString Common(const char* text);
// A driver name made from its format with "Processing", with the screen's prefix.
QByteArray ProcessingName(eTouchScreenType screen, const char* format);
// The same without the prefix, for binding-table rows, which add it.
QByteArray ProcessingRowName(const char* format);

// The four-band parametric EQ's boxes, on a channel and on an FX return: the start ranges of
// the LF, LM, HM and HF frequencies (the range links replace them) and the gain's range.
struct sEQBandLimits
{
    UWORD mLowest;
    UWORD mHighest;
};
constexpr sEQBandLimits kEQFrequencyRanges[4] = {
    {10699, 26007},
    {14420, 36707},
    {32098, 54709},
    {41314, 56622},
};
constexpr UWORD kEQGainLower = 0x7100;
constexpr UWORD kEQGainUpper = 0x8F00;

cStyledPanel* Panel(QWidget* parent, const char* name, int x, int y, int width, int height, const char* style);
// The label above the component; the component keeps its own object name, which a label text
// would otherwise replace.
cTextDisplay* Labelled(cLabeledComponent* component, const char* name, const QString& text, QWidget* inside,
                       const sFontStyle& font = LabelFont());
// A 55 x 30 latching "Out" / "In" switch.
cSwitchWidget* InOutSwitch(QWidget* parent, const char* name, bool inverted);
// Moves a widget to a point of the base design, scaled.
void MoveScaled(QWidget* widget, int x, int y);

// The side-chain filter of a dynamics tab: the source button and its popup, the filter's In, the
// high-pass and low-pass frequency boxes, the filter graph and the two slope switches.
struct sSideChainPanel
{
    cStyledPanel* mPanel = nullptr;
    cSwitchWidget* mSourceButton = nullptr;
    cSideChainSelectPopup* mPopup = nullptr;
    cSwitchWidget* mFilterInSwitch = nullptr;
    cValueWidget* mHPF = nullptr;
    cValueWidget* mLPF = nullptr;
    cParametricWidget* mGraph = nullptr;
    cSwitchWidget* mHPFType = nullptr;
    cSwitchWidget* mLPFType = nullptr;
    cEQTypeSwitchDriverWrapper* mHPFTypeDriver = nullptr;
    cEQTypeSwitchDriverWrapper* mLPFTypeDriver = nullptr;
};

// The names one tab gives its side-chain panel.
struct sSideChainNames
{
    // The slope switches' drivers.
    const char* mHPFTypeSwitch;
    const char* mLPFTypeSwitch;
    const char* mPopup;
    const char* mFilterInComponent;
    // The source button's label, in the tab's own translation context.
    QString mSourceLabel;
    // The popup lists the compressor's side-chain sources.
    bool mCompressor;
};

// Where a tab's selector carries the side-chain filter.
struct sSideChainParameters
{
    UWORD mFilterIn;
    UWORD mBandPassOn;
    UWORD mBandPassFrequency;
    UWORD mHPFFrequency;
    UWORD mLPFFrequency;
    UWORD mHPFType;
    UWORD mLPFType;
};

// Builds the panel's controls on the panel, the popup on the form; the popup starts with no
// channel and shows its source text on the button.
sSideChainPanel BuildSideChainPanel(cFormBase& form, cStyledPanel* panel, const sSideChainNames& names);
// The net object of a slope switch's driver, for the rows that link it; empty without one.
QByteArray SlopeSwitchObjectName(const cEQTypeSwitchDriverWrapper* driver);
// A band touched on the side-chain graph: 0 connects the high-pass box to the surface's rotary,
// 1 the low-pass box, any other nothing.
void SelectSideChainBand(const sSideChainPanel& panel, SBYTE band);
// The side-chain graph's links to the selector, linked once: the frequencies both ways, the
// switches and slopes only to the graph. The graph's name must live until the rows are added.
void AppendSideChainGraphRows(std::vector<sBindingRow>& rows, const QByteArray& graph,
                              const sSideChainParameters& selector);
// Names the graph's driver from the format ("%s Gate SCF Graph") and links band selection both
// ways: a band touched on the graph connects its frequency box, a box connected to the surface
// selects its band.
void InitSideChainGraph(const sSideChainPanel& panel, eTouchScreenType screen, const char* graphFormat);

} // namespace ProcessingTabWidgets
