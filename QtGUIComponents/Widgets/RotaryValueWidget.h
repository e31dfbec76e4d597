#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

class cTextDisplay;
class cValueInterpreterQObject;

// A rotary knob carrying its value and units texts over the knob. Every change of position,
// from a drag or from a driver, is announced by PositionUpdated; only drags also emit
// PositionChanged, so forms can follow values that arrive from the console.
class cRotaryValueWidget : public cRotaryWidget
{
    Q_OBJECT

public:
    explicit cRotaryValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontStyle& fontStyle, QFlags<cControlData::ControlFlags> flags,
                       QWidget* parent = nullptr);
    cRotaryValueWidget(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                       QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);

    void Init(const sFontStyle& fontStyle);
    void Init(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle);
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return mValueTextDisplay; }
    cTextDisplay* GetUnitsTextDisplay() const { return mUnitsTextDisplay; }
    void SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE margin);
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    void ConnectTextDisplayToExternalControlState();
    void UpdateSizes();

Q_SIGNALS:
    void PositionUpdated(float Position);

public Q_SLOTS:
    void LayoutTextDisplays();
    void UpdateToPosSlot(float FloatValue);
    void ExternalControlSlaved(bool ConnectionState);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    sFontStyle mValueTextFontStyle;
    sFontStyle mUnitsTextFontStyle;
    cUIUtility::eAlignment mTwinTextAlignment = cUIUtility::ALIGN_CENTRE;
    UBYTE mTwinTextMargin = 0;
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
};
