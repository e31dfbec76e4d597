#pragma once

#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>
#include <QWidget>

class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;

// A value read-out: a value text and its units text side by side on one baseline, fed by a value
// interpreter. A left press is announced and not passed on.
class cTwinTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cTwinTextWidget(QWidget* parent = nullptr);
    cTwinTextWidget(const sFontStyle& valueFont, const sFontStyle& unitsFont, QWidget* parent = nullptr);

    void Init(const sFontStyle& valueFont, const sFontStyle& unitsFont);
    // Both texts arrive at once: the interpreter is asked to broadcast after connecting.
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    void ConnectToExternalControlState(cUserControl* control);
    void SetBackground(QColor colour);

    cTextDisplay* ValueDisplay() const { return mValueDisplay; }
    cTextDisplay* UnitsDisplay() const { return mUnitsDisplay; }

Q_SIGNALS:
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

    cTextDisplay* mValueDisplay = nullptr;
    cTextDisplay* mUnitsDisplay = nullptr;
};
