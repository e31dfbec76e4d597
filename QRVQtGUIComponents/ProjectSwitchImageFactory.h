#pragma once

#include "QtGUIComponents/Widgets/SwitchImageFactoryInterface.h"

class QPixmap;

// The touch screen's switch looks: how many states each switch style has, and the up, down and
// disabled image of every state. Most styles are button pixmaps of the graphics factory asked
// with a state marker; the EQ type switches are icons, the transport and helper buttons
// pictures, the tab buttons tab backgrounds. Stateless.
class cProjectSwitchImageFactory : public cSwitchImageFactoryInterface
{
public:
    UBYTE GetDefaultNumberOfSwitchStates(QString style) const override;
    cSwitchImages* GetSwitchImages(QSize size, QString style) override;
};
