#pragma once

#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

// A value read-out that shows its interpreter's value text as four figures in four equal
// columns, for values shown as four zero-padded digits. The first two figures have displays of
// their own; the third and fourth use the base's value and units displays, so the units text of
// the interpreter is not shown. The columns stay where they are when a figure changes.
class cFX4FigureValueWidget : public cValueWidgetBase
{
    Q_OBJECT

public:
    cFX4FigureValueWidget(const sFontStyle& fontStyle, const sValueWidgetImages* images,
                          QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);

    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter) override;

Q_SIGNALS:
    void FirstValueTextChanged(QString ValueText);
    void SecondValueTextChanged(QString ValueText);
    void ThirdValueTextChanged(QString ValueText);
    void FourthValueTextChanged(QString ValueText);

public Q_SLOTS:
    void LayoutTextDisplays() override;
    // A text shorter than four characters is traced and leaves the figures as they were.
    void TextChanged(QString Text);

private:
    cTextDisplay* mFirstFigureDisplay = nullptr;
    cTextDisplay* mSecondFigureDisplay = nullptr;
};
