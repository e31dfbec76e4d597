#include "TouchScreen/Forms/Processing/FXUnitForm.h"

#include "QRVQtGUIComponents/TabWidget.h"

cFXUnitForm::cFXUnitForm(const cControlData& controlData, cTabWidget* tabWidget)
    : cPlaceholderForm(QStringLiteral("FX Unit"), controlData, tabWidget)
{
}
