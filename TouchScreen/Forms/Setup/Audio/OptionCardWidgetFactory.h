#pragma once

#include "QRVCommon/TouchScreen/UIManagers/OptionCard.h"

class cFormBase;
class QWidget;

// The settings widget of the card fitted in an I/O port, made on the port form's card panel,
// which becomes its Qt parent. Null for the card types that have no settings of their own.
// portIndex runs from 0 to 4 (0 to 2 the Korvo's ports, 3 and 4 the surface's); parentForm is
// the I/O port page whose control data the widget takes and on whose layers its lists open.
QWidget* CreateOptionCardWidget(eOptionCardType type, int portIndex, cOptionCard* card, cFormBase* parentForm,
                                QWidget* panel);
