#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Processing/InsertForm.h"

#include <QHash>
#include <QString>

class cImageWidget;
class cListSelectionWidget;
class cPermissionBlockingWidget;
class cSocketStatusWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cValueWidget;
class QWidget;

// The insert form's widgets, laid out in base pixels of the 1024 x 768 screen; the form scales
// them once. Every widget is also found by its layout name, which a bound driver may replace.
struct Ui_cInsertForm
{
    cStyledPanel* mControlPanel = nullptr;
    cTextDisplay* mInsertLabel = nullptr;
    cTextDisplay* mInsertBypassedLabel = nullptr;
    cTextDisplay* mOperatingLevelLabel = nullptr;
    cListSelectionWidget* mOperatingLevelModeSelect = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    cSwitchWidget* mUnassignSwitch = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cImageWidget* mCancelCross = nullptr;

    cStyledPanel* mSendPanel = nullptr;
    cTextDisplay* mSendLabel = nullptr;
    cTextDisplay* mCurrentSendLeftLabel = nullptr;
    cTextDisplay* mCurrentSendLeftDescription = nullptr;
    cTextDisplay* mCurrentSendRightLabel = nullptr;
    cTextDisplay* mCurrentSendRightDescription = nullptr;
    cTextDisplay* mSendLeftSocketLabel = nullptr;
    cTextDisplay* mSendRightSocketLabel = nullptr;
    cListSelectionWidget* mSendLeftTargetSelect = nullptr;
    cListSelectionWidget* mSendRightTargetSelect = nullptr;
    cValueWidget* mSendLeftSocketValue = nullptr;
    cValueWidget* mSendRightSocketValue = nullptr;
    cSocketStatusWidget* mSendLeftSocketStatus = nullptr;
    cSocketStatusWidget* mSendRightSocketStatus = nullptr;
    cTextDisplay* mSendLeftSameAsRightLabel = nullptr;
    cTextDisplay* mSendLeftDescription = nullptr;
    cTextDisplay* mSendRightDescription = nullptr;
    cTextDisplay* mSendLeftSecondDescription = nullptr;
    cTextDisplay* mSendTessaResetWarning = nullptr;

    cStyledPanel* mReturnPanel = nullptr;
    cTextDisplay* mReturnLabel = nullptr;
    cTextDisplay* mCurrentReturnLabel = nullptr;
    cTextDisplay* mCurrentReturnDescription = nullptr;
    cTextDisplay* mReturnSocketLabel = nullptr;
    cListSelectionWidget* mReturnSourceSelect = nullptr;
    cValueWidget* mReturnSocketValue = nullptr;
    cSocketStatusWidget* mReturnSocketStatus = nullptr;
    cTextDisplay* mReturnDescription = nullptr;
    cTextDisplay* mReturnSecondDescription = nullptr;
    cTextDisplay* mReturnTessaResetWarning = nullptr;

    cPermissionBlockingWidget* mPermissionBlock = nullptr;

    QHash<QString, QWidget*> mByName;

    void setupUi(cFormBase* form, QFlags<cControlData::ControlFlags> flags);
};
