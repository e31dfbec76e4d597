#include "QtGUIComponents/KVNetDrivers/internal/UserControlPosition.h"

#include "KVNet/Core/ContinuousController.h"
#include "QtGUIComponents/Widgets/UserControl.h"

UWORD UserControlValueOfPosition(const cContinuousControllerDriver& driver, const cUserControl* control)
{
    const float position = control != nullptr ? control->CurrentPosition() : 0.0f;
    const float offset = float(driver.GetSpan()) * position + 0.5f;
    const int value = int(driver.GetMinimum()) + int(offset);
    return driver.EncodeLevelTypeValue(driver.ClampValue(value));
}

void MoveUserControlToValue(const cContinuousControllerDriver& driver, cUserControl* control, UWORD value)
{
    if (control != nullptr)
        control->UpdateToPos(driver.GetFloatForUWORD(driver.DecodeLevelTypeValue(value)));
}

UBYTE UserControlTouched(const cUserControl* control)
{
    return control != nullptr && control->IsDragging() ? 1 : 0;
}
