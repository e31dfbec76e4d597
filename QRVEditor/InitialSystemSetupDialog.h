#pragma once

#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

class QDialog;

// The QML content of the dialog that asks, before the first start of the program, which rack
// and surface to run offline. Its QML closes the dialog through the context property "_parent"
// once the choice is stored; the view takes the size of its QML.
class cInitialSystemSetupDialog : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT

public:
    explicit cInitialSystemSetupDialog(QDialog* parent);
};
