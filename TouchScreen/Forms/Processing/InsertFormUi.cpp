#include "TouchScreen/Forms/Processing/InsertFormUi.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"

namespace {

template <typename tWidget>
tWidget* Place(QHash<QString, QWidget*>& names, tWidget* widget, const char* name, int x, int y, int width,
               int height)
{
    const QString text = QString::fromLatin1(name);
    widget->setObjectName(text);
    widget->setGeometry(x, y, width, height);
    names.insert(text, widget);
    return widget;
}

} // namespace

void Ui_cInsertForm::setupUi(cFormBase* form, QFlags<cControlData::ControlFlags> flags)
{
    form->resize(790, 560);
    auto& n = mByName;
    auto text = [&](QWidget* parent, const char* name, int x, int y, int width, int height) {
        return Place(n, new cTextDisplay(parent), name, x, y, width, height);
    };
    auto value = [&](QWidget* parent, const char* name, int x, int y) {
        return Place(n, new cValueWidget(flags, parent), name, x, y, 80, 40);
    };
    auto status = [&](QWidget* parent, const char* name, int x, int y) {
        return Place(n, new cSocketStatusWidget(parent), name, x, y, 40, 40);
    };
    auto list = [&](QWidget* parent, const char* name, int x, int y, int width) {
        return Place(n, new cListSelectionWidget(*form, parent), name, x, y, width, 40);
    };

    mControlPanel = Place(n, new cStyledPanel(form), "mControlPanel", 10, 10, 770, 94);
    mInsertLabel = text(mControlPanel, "mInsertLabel", 10, 10, 121, 22);
    mInsertBypassedLabel = text(mControlPanel, "mInsertBypassedLabel", 210, 10, 160, 22);
    mOperatingLevelLabel = text(mControlPanel, "mOperatingLevelLabel", 435, 10, 160, 22);
    mOperatingLevelModeSelect = list(mControlPanel, "mOperatingLevelModeSelect", 435, 40, 160);
    mInSwitch = Place(n, new cSwitchWidget(mControlPanel), "mInSwitch", 40, 40, 65, 40);
    mUnassignSwitch = Place(n, new cSwitchWidget(mControlPanel), "mUnassignSwitch", 240, 40, 110, 30);
    mApplyButton = Place(n, new cSwitchWidget(mControlPanel), "mApplyButton", 650, 10, 100, 30);
    mCancelButton = Place(n, new cSwitchWidget(mControlPanel), "mCancelButton", 650, 50, 100, 30);
    mCancelCross = Place(n, new cImageWidget(mControlPanel), "mCancelCross", 622, 56, 20, 20);

    mSendPanel = Place(n, new cStyledPanel(form), "mSendPanel", 10, 110, 770, 217);
    mSendLabel = text(mSendPanel, "mSendLabel", 10, 10, 60, 22);
    mCurrentSendLeftLabel = text(mSendPanel, "mCurrentSendLeftLabel", 20, 40, 100, 22);
    mCurrentSendLeftDescription = text(mSendPanel, "mCurrentSendLeftDescription", 120, 40, 240, 22);
    mCurrentSendRightLabel = text(mSendPanel, "mCurrentSendRightLabel", 370, 40, 100, 22);
    mCurrentSendRightDescription = text(mSendPanel, "mCurrentSendRightDescription", 470, 40, 240, 22);
    mSendLeftSocketLabel = text(mSendPanel, "mSendLeftSocketLabel", 210, 70, 121, 22);
    mSendRightSocketLabel = text(mSendPanel, "mSendRightSocketLabel", 560, 70, 121, 22);
    mSendLeftTargetSelect = list(mSendPanel, "mSendLeftTargetSelect", 15, 90, 200);
    mSendRightTargetSelect = list(mSendPanel, "mSendRightTargetSelect", 370, 90, 200);
    mSendLeftSocketValue = value(mSendPanel, "mSendLeftSocketValue", 230, 90);
    mSendRightSocketValue = value(mSendPanel, "mSendRightSocketValue", 580, 90);
    mSendLeftSocketStatus = status(mSendPanel, "mSendLeftSocketStatus", 313, 90);
    mSendRightSocketStatus = status(mSendPanel, "mSendRightSocketStatus", 663, 90);
    mSendLeftSameAsRightLabel = text(mSendPanel, "mSendLeftSameAsRightLabel", 700, 90, 71, 40);
    mSendLeftDescription = text(mSendPanel, "mSendLeftDescription", 10, 150, 351, 22);
    mSendRightDescription = text(mSendPanel, "mSendRightDescription", 390, 150, 240, 22);
    mSendLeftSecondDescription = text(mSendPanel, "mSendLeftSecondDescription", 10, 170, 351, 22);
    mSendTessaResetWarning = text(mSendPanel, "mSendTessaResetWarning", 10, 192, 351, 22);

    mReturnPanel = Place(n, new cStyledPanel(form), "mReturnPanel", 10, 333, 770, 217);
    mReturnLabel = text(mReturnPanel, "mReturnLabel", 10, 10, 60, 22);
    mCurrentReturnLabel = text(mReturnPanel, "mCurrentReturnLabel", 20, 40, 100, 22);
    mCurrentReturnDescription = text(mReturnPanel, "mCurrentReturnDescription", 120, 40, 240, 22);
    mReturnSocketLabel = text(mReturnPanel, "mReturnSocketLabel", 210, 70, 121, 22);
    mReturnSourceSelect = list(mReturnPanel, "mReturnSourceSelect", 15, 90, 200);
    mReturnSocketValue = value(mReturnPanel, "mReturnSocketValue", 230, 90);
    mReturnSocketStatus = status(mReturnPanel, "mReturnSocketStatus", 313, 90);
    mReturnDescription = text(mReturnPanel, "mReturnDescription", 10, 150, 351, 22);
    mReturnSecondDescription = text(mReturnPanel, "mReturnSecondDescription", 10, 170, 351, 22);
    mReturnTessaResetWarning = text(mReturnPanel, "mReturnTessaResetWarning", 10, 192, 351, 22);
}
