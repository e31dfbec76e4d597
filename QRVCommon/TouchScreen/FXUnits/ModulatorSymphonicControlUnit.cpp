#include "QRVCommon/TouchScreen/FXUnits/ModulatorSymphonicControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

using namespace FXControlRows;

const sRow kSymphonicRows[] = {
    Rotary(&cFXImages::GetModulatorSymphAffinePot, 503, 102, 70, 70, 2),
    Rotary(&cFXImages::GetModulatorSymphAffinePot, 658, 102, 70, 70, 3),
};

const cFXTableControlUnit::sLook kSymphonicLook = {"FXSymphonic", &cFXImages::GetModulatorSymphFXUnitBackground, QRect(485, 206, 220, 36), QRect(227, 123, 200, 28), 3, 6};

} // namespace

cModulatorSymphonicControlUnit::cModulatorSymphonicControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXTableControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_SYMPHONIC, kSymphonicLook, kSymphonicRows, int(sizeof(kSymphonicRows) / sizeof(kSymphonicRows[0])))
{
    Build();
    // The strip sits beside its caption on this artwork, so its text starts at its left edge.
    if (cTextDisplay* text = mLibraryScroller->GetTextDisplay())
        text->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

cModulatorSymphonicControlUnit::~cModulatorSymphonicControlUnit() = default;

#include "moc_ModulatorSymphonicControlUnit.cpp"
