#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPixmap>

class cRotaryWidgetWithMask;
class cTextDisplay;
class cTwinTextWidget;
class cValueInterpreterQObject;
struct sAffinePotImages;
struct sFontStyle;

// A rotary under a masking layer with its value text and title, cut to 47/54 of the rotary's
// height so that the rotary's bottom stays hidden.
class cOrbitalValueWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    explicit cOrbitalValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);

    void Init(sAffinePotImages* images, const sFontStyle& titleFont, const sFontStyle& valueFont,
              const sFontStyle& unitsFont);
    void SetText(QString title);
    void SetMaskingPixmap(QPixmap pixmap);
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    void PublicRequestDisconnection();

    cRotaryWidgetWithMask* Rotary() const { return mRotary; }
    cTwinTextWidget* ValueText() const { return mValueText; }
    cTextDisplay* Title() const { return mTitle; }

private:
    cRotaryWidgetWithMask* mRotary = nullptr;
    cTwinTextWidget* mValueText = nullptr;
    cTextDisplay* mTitle = nullptr;
};
