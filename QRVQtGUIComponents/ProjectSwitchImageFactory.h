#pragma once

#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"

class QPixmap;

// The project's painter of switch looks. For now every state is a placeholder: a rounded key,
// dark when off and lit when on (red for styles with "RED", a hue per state beyond two); down
// is the up look shrunk to 0.98 and disabled is the up look greyed. The switch's label says
// what it is.
class cProjectSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;

private:
    static QPixmap DrawUp(QSize size, const QString& style, int state, int states);
};
