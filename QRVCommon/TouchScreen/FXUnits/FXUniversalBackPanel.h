#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBackPanelBase.h"

struct sFontStyle;

// The rear panel of every FX unit: the base's patching controls dressed for the effect the unit
// runs now, with the three backgrounds of its type from the FX image cache and the fonts of its
// texts from the FX font table. It asks the unit for its type each time, so the same panel is
// dressed again when the unit changes program.
class cFXUniversalBackPanel : public cFXControlUnitBackPanelBase
{
public:
    cFXUniversalBackPanel(cFormBase* parentForm, cFXUnit* fxUnit);

    // Never null: a type without fonts of its own has the base table's 12-point Arial in white.
    const sFontStyle* GetBackPaneReceivePointNameStyle() const;
    const sFontStyle* GetBackPanelTextLabelStyle() const;

protected:
    void SetFxUnitBackPaneStyle() override;
    void AssignFxUnitBackPanelImages();
};
