#include "QRVCommon/TouchScreen/FXUnits/internal/FXControlRows.h"

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"

namespace FXControlRows {

cUserControl* Create(cFXControlUnitBase* panel, const sRow& row)
{
    cFXImages* images = cFXPanelBuilding::Images();
    if (row.mKind == kRotary) {
        auto* rotary = new cRotaryWidget(panel->GetControlFlags(), panel);
        if (images != nullptr)
            rotary->SetAffinePotImages((images->*row.mPot)(), false);
        return rotary;
    }
    auto* control = new cUserControlSwitch(images != nullptr ? (images->*row.mSwitch)() : nullptr,
                                           panel->GetControlFlags(), panel);
    return control;
}

void Layout(cUserControl* control, const sRow& row)
{
    cFXPanelBuilding::Place(control, row.mX, row.mY, row.mWidth, row.mHeight);
    if (row.mKind == kSwitch && row.mOffsets != kNoOffsets) {
        const QRect square = FXControlRows::ScaledSquare(row.mOffsets);
        static_cast<cUserControlSwitch*>(control)->SetOffsets(square.height(), square.width(), square.height(),
                                                              square.width());
    }
}

cUserControlDriverWrapper* Bind(cFXControlUnitBase* panel, cUserControl* control, const sRow& row)
{
    cFXPanelBuilding::sBindOptions options;
    options.mFollowSuspendFlag = row.mKind == kRotary;
    return cFXPanelBuilding::BindParameter(panel, control, row.mSlot, options);
}

cUserControlDriverWrapper* BindHolder(cFXControlUnitBase* panel, cUserControl* holder, UWORD slot)
{
    cFXPanelBuilding::sBindOptions options;
    options.mFollowSuspendFlag = false;
    return cFXPanelBuilding::BindParameter(panel, holder, slot, options);
}

QRect ScaledSquare(int n)
{
    return cFXGUIIdentity::GetResizedRect(0, 0, n, n);
}

} // namespace FXControlRows
