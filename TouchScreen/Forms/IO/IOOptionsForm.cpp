#include "TouchScreen/Forms/IO/IOOptionsForm.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

struct Ui_cIOOptionsForm
{
    // One option: its text above its switch, centred between two spacers.
    struct sGroup
    {
        QVBoxLayout* Layout = nullptr;
        cTextDisplay* Label = nullptr;
        QHBoxLayout* SwitchRow = nullptr;
        QSpacerItem* LeftSpacer = nullptr;
        cSwitchWidget* Switch = nullptr;
        QSpacerItem* RightSpacer = nullptr;
    };

    QVBoxLayout* verticalLayout = nullptr;
    sGroup Groups[4];

    cSwitchWidget* WarnReassigningSwitch() const { return Groups[0].Switch; }
    cSwitchWidget* AssignModeButtonSwitch() const { return Groups[1].Switch; }
    cSwitchWidget* FullScreenSwitch() const { return Groups[2].Switch; }
    cSwitchWidget* RadioModeSwitch() const { return Groups[3].Switch; }

    void setupUi(QWidget* form)
    {
        static const struct
        {
            const char* Layout;
            const char* Label;
            const char* Row;
            const char* Switch;
        } kNames[4] = {
            {"verticalLayout_2", "mWarnReassigningLabel", "horizontalLayout", "mWarnReassigningSwitch"},
            {"verticalLayout_3", "mAssignModeButtonLabel", "horizontalLayout_2", "mAssignModeButtonSwitch"},
            {"verticalLayout_4", "mFullScreenLabel", "horizontalLayout_3", "mFullScreenSwitch"},
            {"verticalLayout_5", "mRadioModeLabel", "horizontalLayout_6", "mRadioModeSwitch"},
        };
        form->resize(400, 350);
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        const QMargins margins = verticalLayout->contentsMargins();
        verticalLayout->setContentsMargins(margins.left(), 41, margins.right(), margins.bottom());
        for (int index = 0; index < 4; ++index) {
            sGroup& group = Groups[index];
            group.Layout = new QVBoxLayout();
            group.Layout->setObjectName(QLatin1String(kNames[index].Layout));
            group.Label = new cTextDisplay(form);
            group.Label->setObjectName(QLatin1String(kNames[index].Label));
            group.Layout->addWidget(group.Label);
            group.SwitchRow = new QHBoxLayout();
            group.SwitchRow->setObjectName(QLatin1String(kNames[index].Row));
            group.LeftSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
            group.SwitchRow->addItem(group.LeftSpacer);
            group.Switch = new cSwitchWidget(form);
            group.Switch->setObjectName(QLatin1String(kNames[index].Switch));
            group.Switch->setMinimumSize(QSize(40, 28));
            group.Switch->setMaximumSize(QSize(40, 28));
            group.SwitchRow->addWidget(group.Switch);
            group.RightSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
            group.SwitchRow->addItem(group.RightSpacer);
            group.Layout->addLayout(group.SwitchRow);
            verticalLayout->addLayout(group.Layout);
        }
        RadioModeSwitch()->setEnabled(true);
        form->setWindowTitle(QCoreApplication::translate("cIOOptionsForm", "Form"));
    }
};

namespace {

int ScaledDown(int length)
{
    const double factor = cScreenScaling::GetScalingFactor();
    return factor > 0.0 ? int(std::lround(length / factor)) : length;
}

} // namespace

cIOOptionsForm::cIOOptionsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cIOOptionsForm>())
{
    setObjectName(QStringLiteral("IOOptionsForm"));
    if (parent != nullptr)
        setFixedSize(ScaledDown(parent->width()), ScaledDown(parent->height()));
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    CreateUIDetails();
}

cIOOptionsForm::~cIOOptionsForm() = default;

void cIOOptionsForm::CreateUIDetails()
{
    static const char* const kTexts[4] = {
        QT_TRANSLATE_NOOP("cIOOptionsForm", "Confirm when reassigning"),
        QT_TRANSLATE_NOOP("cIOOptionsForm", "Only patch when the \"Patch\" button is pressed"),
        QT_TRANSLATE_NOOP("cIOOptionsForm", "Use full screen for Input/Output patching"),
        QT_TRANSLATE_NOOP("cIOOptionsForm", "Allow multiple tabs"),
    };
    for (const auto& group : mUi->Groups) {
        group.Switch->setFixedSize(40, 28);
        SetSwitchStyleAndFonts(group.Switch, QStringLiteral("LATCHING_GREY_GREEN"));
        group.Switch->SetLabelText(tr("Off"), tr("On"));
    }
    // Shown On while the radio mode is off, so that it reads as "Allow multiple tabs".
    mUi->RadioModeSwitch()->SetInverted(true);
    for (int index = 0; index < 4; ++index) {
        mUi->Groups[index].Label->SetFontStyle(cTouchScreenFontManager::Instance()->White10());
        mUi->Groups[index].Label->SetText(QCoreApplication::translate("cIOOptionsForm", kTexts[index]));
    }

    cPreferencesManagerClient* client = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    if (client != nullptr) {
        connect(client, &cPreferencesManagerClient::IOConfirmReassignChanged, this,
                &cIOOptionsForm::WarnReassignChangedSlot);
        connect(mUi->WarnReassigningSwitch(), &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIOConfirmReassign);
        connect(client, &cPreferencesManagerClient::IOAssignModeChanged, this,
                &cIOOptionsForm::AssignModeChangedSlot);
        connect(mUi->AssignModeButtonSwitch(), &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIOAssignMode);
        connect(client, &cPreferencesManagerClient::IOFullscreenChanged, this, &cIOOptionsForm::FullScreenChangedSlot);
        connect(mUi->FullScreenSwitch(), &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIOFullscreen);
        connect(client, &cPreferencesManagerClient::IORadioModeChanged, this, &cIOOptionsForm::RadioModeChangedSlot);
        connect(mUi->RadioModeSwitch(), &cSwitchWidget::StateChangedSignal, client,
                &cPreferencesManagerClient::SetIORadioMode);
    }
    // Without a client the options are the surface's defaults.
    WarnReassignChangedSlot(client != nullptr ? client->GetIOConfirmReassign() : false);
    AssignModeChangedSlot(client != nullptr ? client->GetIOAssignMode() : false);
    FullScreenChangedSlot(client != nullptr ? client->GetIOFullscreen() : false);
    RadioModeChangedSlot(client != nullptr ? client->GetIORadioMode() : true);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
}

bool cIOOptionsForm::GetWarnReassign() const
{
    return mUi->WarnReassigningSwitch()->GetIsOn();
}

bool cIOOptionsForm::GetAssignMode() const
{
    return mUi->AssignModeButtonSwitch()->GetIsOn();
}

bool cIOOptionsForm::GetFullScreen() const
{
    return mUi->FullScreenSwitch()->GetIsOn();
}

bool cIOOptionsForm::GetRadioMode() const
{
    return mUi->RadioModeSwitch()->GetIsOn();
}

void cIOOptionsForm::WarnReassignChangedSlot(bool arg)
{
    mUi->WarnReassigningSwitch()->SetState(BoolToUBYTE(arg));
    Q_EMIT WarnReassignChanged(arg);
}

void cIOOptionsForm::AssignModeChangedSlot(bool arg)
{
    mUi->AssignModeButtonSwitch()->SetState(BoolToUBYTE(arg));
    Q_EMIT AssignModeChanged(arg);
}

void cIOOptionsForm::FullScreenChangedSlot(bool arg)
{
    mUi->FullScreenSwitch()->SetState(BoolToUBYTE(arg));
    Q_EMIT FullScreenChanged(arg);
}

void cIOOptionsForm::RadioModeChangedSlot(bool arg)
{
    mUi->RadioModeSwitch()->SetState(BoolToUBYTE(arg));
    Q_EMIT RadioModeChanged(arg);
}

#include "moc_IOOptionsForm.cpp"
