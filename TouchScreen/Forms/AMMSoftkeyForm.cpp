#include "TouchScreen/Forms/AMMSoftkeyForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace {

// The screen's prefix, a blank and the name; a name past a net object's 63 characters is traced
// and cut there.
QByteArray AMMDriverName(eTouchScreenType screen, const QString& stem, const char* suffix)
{
    const QByteArray name = (stem + QLatin1String(suffix)).toLocal8Bit();
    return QByteArray(cControlData::ApplyPrefix(screen, name.constData()).mName);
}

} // namespace

cAMMSoftkeyForm::cAMMSoftkeyForm(cFormBase* owner, const QString& name, const cControlData& controlData,
                                 QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
    setFixedSize(220, 150);
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();

    mModeComponent = new cLabeledComponent(this);
    mModeComponent->setObjectName(QStringLiteral("ModeComponent"));
    mModeComponent->setGeometry(0, 0, 220, 57);
    mModeList = new cListSelectionWidget(*this, mModeComponent);
    mModeList->setObjectName(QStringLiteral("ModeSelect"));
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mModeList->GetListbox());
    const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles();
    mModeList->Init(owner, owner, fonts->White10(), styles->Selected, styles->Normal, styles->Touched,
                    styles->Inactive);
    mModeList->AddItem(GetModeName(AMM_MODE_IN_OUT));
    mModeList->AddItem(GetModeName(AMM_MODE_CHANNEL_ACTIVE));
    mModeList->setFixedSize(220, 35);
    mModeComponent->Init(QCoreApplication::translate("cUICommonTr", "AMM Function"), fonts->White10(), mModeList, 2,
                         LABEL_ABOVE);

    mAMMNumberComponent = MakeNumberBox("AMMNumberEdit", "AMMNumberComponent", "AMM Number", mAMMNumberEdit);
    mInputNumberComponent = MakeNumberBox("InputNumberEdit", "InputNumberComponent", "Input Number", mInputNumberEdit);

    const eTouchScreenType screen = GetTouchScreenType();
    mModeDriver = new cListboxControlDriverWrapper(
        mModeList->GetListbox(), AMMDriverName(screen, name, " AMM Softkey Mode Select Driver").constData(),
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);
    mAMMNumberDriver = new cUserControlDataRepresenter(
        mAMMNumberEdit, AMMDriverName(screen, name, " AMM Softkey AMM Number Driver").constData(),
        cProjectUIUtility::GetAMMNumberRepersentedData(), GetExternalControllerManager(), cUserControl::DELTA, false);
    mInputNumberDriver = new cUserControlDataRepresenter(
        mInputNumberEdit, AMMDriverName(screen, name, " AMM Softkey Input Number Driver").constData(),
        cProjectUIUtility::GetMonoInputRepresentedData(), GetExternalControllerManager(), cUserControl::DELTA, false);

    // A driver starts wherever its object last stood; a new form shows AMM 1 and input 1.
    mAMMNumberDriver->SetSelectedDataNoEmit(0);
    mInputNumberDriver->SetSelectedDataNoEmit(0);
    mModeList->SetCurrentIndex(mMode);
    ShowMode();
    connect(mModeList, &cListSelectionWidget::CurrentIndexChanged, this, &cAMMSoftkeyForm::ModeChanged);
    connect(mAMMNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cAMMSoftkeyForm::AMMNumberChanged);
    connect(mInputNumberDriver, &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cAMMSoftkeyForm::InputNumberChanged);
}

cAMMSoftkeyForm::~cAMMSoftkeyForm() = default;

cLabeledComponent* cAMMSoftkeyForm::MakeNumberBox(const char* objectName, const char* componentName,
                                                  const char* label, cValueWidget*& box)
{
    auto* component = new cLabeledComponent(this);
    component->setObjectName(QLatin1String(componentName));
    // Centred under the mode list, 30 below it.
    component->setGeometry((width() - 1 - 120) / 2, mModeComponent->geometry().bottom() + 30, 121, 85);
    box = new cValueWidget(GetControlFlags(), component);
    box->setObjectName(QLatin1String(objectName));
    box->Init(cTouchScreenFontManager::Instance()->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    box->setFixedSize(80, 40);
    component->Init(QCoreApplication::translate("cUICommonTr", label), cTouchScreenFontManager::Instance()->White10(),
                    box, 2, LABEL_ABOVE);
    return component;
}

QString cAMMSoftkeyForm::GetModeName(eAMMSoftSettingMode mode)
{
    switch (mode) {
    case AMM_MODE_IN_OUT:
        return QStringLiteral("AMM In/Out");
    case AMM_MODE_CHANNEL_ACTIVE:
        return QStringLiteral("Channel Active");
    }
    DebugErrTrace(TRACE_HERE, "Unhandled mode: %d", int(mode));
    return QString();
}

void cAMMSoftkeyForm::ShowMode()
{
    mAMMNumberComponent->setVisible(mMode == AMM_MODE_IN_OUT);
    mInputNumberComponent->setVisible(mMode == AMM_MODE_CHANNEL_ACTIVE);
}

void cAMMSoftkeyForm::ModeChanged(int Index)
{
    if (Index < 0 || Index > int(AMM_MODE_CHANNEL_ACTIVE) || Index == int(mMode))
        return;
    mMode = eAMMSoftSettingMode(Index);
    mModeList->SetCurrentIndex(Index);
    ShowMode();
    Q_EMIT FormControlsChanged();
}

void cAMMSoftkeyForm::SetMode(eAMMSoftSettingMode mode)
{
    if (mode == mMode)
        return;
    if (mode > AMM_MODE_CHANNEL_ACTIVE) {
        DebugErrTrace(TRACE_HERE, "Unhandled mode: %d", int(mode));
        return;
    }
    mMode = mode;
    mModeList->SetCurrentIndex(int(mode));
    ShowMode();
}

// A box's driver reports the position the box still stands at before a preset has gone round
// its object: presets take their number and report it themselves, and the report of the number
// already held is no change.
void cAMMSoftkeyForm::AMMNumberChanged(UWORD SelectedData)
{
    if (SelectedData == UWORD(mAMMNumber) || SelectedData >= kAMMCount)
        return;
    mAMMNumber = eAMMNumber(SelectedData);
    Q_EMIT FormControlsChanged();
}

void cAMMSoftkeyForm::InputNumberChanged(UWORD SelectedData)
{
    if (SelectedData == mInputNumber || SelectedData >= kInputCount)
        return;
    mInputNumber = UBYTE(SelectedData);
    Q_EMIT FormControlsChanged();
}

void cAMMSoftkeyForm::SetAMMNumber(eAMMNumber number)
{
    if (int(number) >= kAMMCount) {
        DebugErrTrace(TRACE_HERE, "Invalid AMMM number: %d", int(number));
        return;
    }
    mAMMNumber = number;
    mAMMNumberDriver->SetSelectedDataNoEmit(UWORD(number));
    Q_EMIT FormControlsChanged();
}

void cAMMSoftkeyForm::SetInputNumber(UBYTE number)
{
    if (int(number) >= kInputCount) {
        DebugErrTrace(TRACE_HERE, "Invalid Input Number: %d", int(number));
        return;
    }
    mInputNumber = number;
    mInputNumberDriver->SetSelectedDataNoEmit(number);
    Q_EMIT FormControlsChanged();
}

void cAMMSoftkeyForm::Reset()
{
    SetAMMNumber(AMM_1);
    SetInputNumber(0);
    mMode = AMM_MODE_IN_OUT;
    mModeList->SetCurrentIndex(0);
    ShowMode();
}

#include "moc_AMMSoftkeyForm.cpp"
