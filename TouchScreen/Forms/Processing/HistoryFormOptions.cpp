#include "TouchScreen/Forms/Processing/HistoryFormOptions.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

cHistoryFormOptions::cHistoryFormOptions(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("HistoryFormOptions"));
    mButton = new cSwitchWidget(this);
    mButton->setObjectName(QStringLiteral("HistoryStateSwitch"));
    mButton->setGeometry(50, 45, 200, 30);
    SetSwitchStyleAndFonts(mButton, QStringLiteral("MOMENTARY_DEFAULT"));
    // The style's own label size wraps the longer label to two lines, taller than the button.
    const sFontStyle& label10 = cTouchScreenFontManager::Instance()->White10();
    mButton->SetFonts(label10, label10, label10);
    const QString first = tr("Show detailed event logs");
    mButton->SetLabelText(first, first);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    connect(mButton, &cSwitchWidget::Released, this, &cHistoryFormOptions::SwitchState);
}

void cHistoryFormOptions::SwitchState()
{
    mState = mState == EVENT_FORM_HISTORY ? EVENT_FORM_EVENT_LOGS : EVENT_FORM_HISTORY;
    const QString label = mState == EVENT_FORM_HISTORY ? tr("Show detailed event logs") : tr("Show history");
    mButton->SetLabelText(label, label);
    Q_EMIT ChangeFormState(mState);
    Q_EMIT RequestClose();
}

#include "moc_HistoryFormOptions.cpp"
