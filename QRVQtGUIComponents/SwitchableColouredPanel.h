#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QColor>

// A rounded panel that shows its on colour for any non-zero state and its off colour for 0.
class cSwitchableColouredPanel : public cSwitchControlWidget
{
    Q_OBJECT

public:
    cSwitchableColouredPanel(QWidget* parent, QColor offColour, QColor onColour);

    void SetState(UBYTE state) override;
    QColor CurrentColour() const { return mCurrentColour; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor mOffColour;
    QColor mOnColour;
    QColor mCurrentColour;
};
