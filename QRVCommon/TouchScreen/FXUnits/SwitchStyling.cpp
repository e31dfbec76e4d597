#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QLatin1String>

namespace {

// A family of style keys and the first of its three label styles (off, on, disabled) in the
// project font table.
struct sStyleFamily
{
    const char* mPrefix;
    bool mLabelPressShift;
    int mFirstLabelStyle;
};

// The project table's label triples of the switch families.
constexpr int kDefaultLatchingLabels = 85;
constexpr int kGreyLatchingLabels = 106;

// Looked up in this order; the first family whose prefix starts the key decides.
const sStyleFamily kFamilies[] = {
    {"MOMENTARY_GREEN", true, 88},
    {"MOMENTARY_RED", true, 91},
    {"MOMENTARY_YELLOW", true, 94},
    {"MOMENTARY_BLUE", true, 97},
    {"MOMENTARY_DEFAULT", true, 100},
    {"LATCHING_GREY_GREEN", false, kGreyLatchingLabels},
    {"LATCHING_GREY_RED", false, kGreyLatchingLabels},
    {"LATCHING_GREY_YELLOW", false, kGreyLatchingLabels},
    {"LATCHING_GREY_VIRTUAL_SOUND_CHECK", false, kGreyLatchingLabels},
    {"LATCHING_GREY_VS_RECORD_SEND", false, kGreyLatchingLabels},
};

} // namespace

void SetSwitchStyleAndFonts(cSwitchWidget* switchWidget, QString style)
{
    if (switchWidget == nullptr) {
        DebugErrTrace(TRACE_HERE, "No switch to give the style %s", style.toLocal8Bit().constData());
        return;
    }
    bool labelPressShift = false;
    int firstLabelStyle = kDefaultLatchingLabels;
    for (const sStyleFamily& family : kFamilies) {
        if (style.startsWith(QLatin1String(family.mPrefix), Qt::CaseSensitive)) {
            labelPressShift = family.mLabelPressShift;
            firstLabelStyle = family.mFirstLabelStyle;
            break;
        }
    }
    switchWidget->SetStyle(style, labelPressShift);
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    switchWidget->SetFonts(fonts->Style(firstLabelStyle), fonts->Style(firstLabelStyle + 1),
                           fonts->Style(firstLabelStyle + 2));
}
