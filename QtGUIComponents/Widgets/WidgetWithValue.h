#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"

#include <QColor>
#include <QWidget>

class cTwinTextWidget;
class cValueInterpreterQObject;

// Any component with a value read-out above or below it, fed from a value interpreter.
class cWidgetWithValue : public QWidget
{
    Q_OBJECT

public:
    explicit cWidgetWithValue(QWidget* parent = nullptr);
    cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& fontStyle,
                     int spacing, eLabelAlignment alignment, QWidget* parent = nullptr);
    cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueFontStyle,
                     const sFontStyle& unitsFontStyle, int spacing, eLabelAlignment alignment,
                     QWidget* parent = nullptr);

    void Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& fontStyle, int spacing,
              eLabelAlignment alignment);
    void Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueFontStyle,
              const sFontStyle& unitsFontStyle, int spacing, eLabelAlignment alignment);
    void SetTwinTextBackground(QColor colour);
    cTwinTextWidget* TwinText() const { return mTwinText; }

private:
    cTwinTextWidget* mTwinText = nullptr;
};
