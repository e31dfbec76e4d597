#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr const char* kInputAttributes = "Input Type PEQ Attributes";
constexpr const char* kMixAttributes = "Mix Type PEQ Attributes";
// "Audio Settings", which holds the 20-20k EQ option.
constexpr int kFullRangePermission = 0;

const sFontStyle& LabelFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite10);
}

const sFontStyle& TitleFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite12);
}

cSwitchWidget* FullRangeSwitch()
{
    auto* widget = new cSwitchWidget();
    widget->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
    return widget;
}

} // namespace

struct Ui_cPEQOptionsForm
{
    QVBoxLayout* verticalLayout = nullptr;
    cLabeledComponent* mFillCurvesSwitch = nullptr;
    cStyledPanel* mFullRangePanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    cLabeledComponent* mInputFullRangeSwitch = nullptr;
    cLabeledComponent* mMixFullRangeSwitch = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cPEQOptionsForm"));
        form->resize(250, 340);
        form->setWindowTitle(QString());
        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        verticalLayout->setContentsMargins(20, 80, 20, 20);
        mFillCurvesSwitch = new cLabeledComponent(form);
        mFillCurvesSwitch->setObjectName(QStringLiteral("mFillCurvesSwitch"));
        verticalLayout->addWidget(mFillCurvesSwitch);
        mFullRangePanel = new cStyledPanel(form);
        mFullRangePanel->setObjectName(QStringLiteral("mFullRangePanel"));
        verticalLayout->addWidget(mFullRangePanel, 1);
        verticalLayout_2 = new QVBoxLayout(mFullRangePanel);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setContentsMargins(60, 20, 20, 10);
        mInputFullRangeSwitch = new cLabeledComponent(mFullRangePanel);
        mInputFullRangeSwitch->setObjectName(QStringLiteral("mInputFullRangeSwitch"));
        verticalLayout_2->addWidget(mInputFullRangeSwitch);
        mMixFullRangeSwitch = new cLabeledComponent(mFullRangePanel);
        mMixFullRangeSwitch->setObjectName(QStringLiteral("mMixFullRangeSwitch"));
        verticalLayout_2->addWidget(mMixFullRangeSwitch);
    }
};

cPEQOptionsForm::cPEQOptionsForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cPEQOptionsForm>())
{
    setObjectName(QStringLiteral("PEQOptionsForm"));
    mUi->setupUi(this);
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    mConfirmation = new cPopupMessage(this, tr("20-20kHz PEQ Range"),
                                      tr("Disabling this option will force bands into range immediately.\nContinue?"),
                                      POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, false, true, this);
    CreateAssignments();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPEQOptionsForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

cPEQOptionsForm::~cPEQOptionsForm()
{
    mBindings.reset();
    mUi.reset();
}

cStyledPanel* cPEQOptionsForm::GetFullRangePanel() const
{
    return mUi->mFullRangePanel;
}

void cPEQOptionsForm::CreateUI()
{
    mFillCurvesSwitch = FullRangeSwitch();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cPreferencesManagerClient* preferences = holder != nullptr ? holder->GetPreferencesManagerClient() : nullptr;
    SetFillCurves(preferences != nullptr && preferences->GetFillPEQGraphSeparateCurves());
    if (preferences != nullptr) {
        connect(preferences, &cPreferencesManagerClient::FillPEQGraphSeparateCurvesPrefChange, this,
                &cPEQOptionsForm::SetFillCurves);
        connect(mFillCurvesSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetFillPEQGraphSeparateCurves);
    }
    mUi->mFillCurvesSwitch->Init(tr("Fill Curves"), LabelFont(), mFillCurvesSwitch, 2, LABEL_ABOVE);

    mUi->mFullRangePanel->SetStyle(QStringLiteral("SIDE_TITLEBAR_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mFullRangePanel->SetFont(TitleFont());
    mUi->mFullRangePanel->SetTitle(tr("20-20kHz Mode"), UBYTE(32 * cScreenScaling::GetScalingFactor()), Qt::Vertical,
                                   Qt::AlignHCenter);

    mInputFullRangeSwitch = FullRangeSwitch();
    mInputFullRangeSwitch->setObjectName(QStringLiteral("InputFullRangeSwitch"));
    mInputFullRangeSwitch->installEventFilter(this);
    mUi->mInputFullRangeSwitch->Init(tr("Input Full\nRange Enabled"), LabelFont(), mInputFullRangeSwitch, 2,
                                     LABEL_ABOVE);
    mMixFullRangeSwitch = FullRangeSwitch();
    mMixFullRangeSwitch->setObjectName(QStringLiteral("MixFullRangeSwitch"));
    mMixFullRangeSwitch->installEventFilter(this);
    mUi->mMixFullRangeSwitch->Init(tr("Mix Full\nRange Enabled"), LabelFont(), mMixFullRangeSwitch, 2, LABEL_ABOVE);

    // Fill Curves stays free: it is the user's own view.
    mPermissionBlock = new cPermissionBlockingWidget(mUi->mFullRangePanel, this,
                                                     eUserPermissions(kFullRangePermission), true);
}

void cPEQOptionsForm::CreateAssignments()
{
    const std::string input = cBindingTable::EscapedPath(RackObjectPath(kInputAttributes));
    const std::string mix = cBindingTable::EscapedPath(RackObjectPath(kMixAttributes));
    const sBindingRow rows[] = {
        sBindingRow::Switch(mInputFullRangeSwitch, "Input Full Range Switch", PARAMETER_BASE).At(input.c_str()).Fixed(),
        sBindingRow::Switch(mMixFullRangeSwitch, "Mix Full Range Switch", PARAMETER_BASE).At(mix.c_str()).Fixed(),
    };
    mBindings = std::make_unique<cBindingTable>("PEQ Options", GetTouchScreenType(), GetExternalControllerManager());
    mBindings->AddRows(rows);
    mBindings->Bind(this, -1);
}

void cPEQOptionsForm::SetFillCurves(bool fillCurves)
{
    mFillCurves = fillCurves;
    if (mFillCurvesSwitch != nullptr)
        mFillCurvesSwitch->SetState(fillCurves ? 1 : 0);
    Q_EMIT FillCurvesOptionChanged(fillCurves);
}

void cPEQOptionsForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr)
        return;
    const cChannel::eChannelType type = channel->GetChannelType();
    mInputFullRangeSwitch->setEnabled(type == cChannel::CT_INPUT || type == cChannel::CT_FX_RETURN);
    mMixFullRangeSwitch->setEnabled(type == cChannel::CT_MIX);
}

bool cPEQOptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return cFormBase::eventFilter(watched, event);
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
        return false;
    mWaitingSwitch = nullptr;
    auto* pressed = watched == mInputFullRangeSwitch ? mInputFullRangeSwitch
                    : watched == mMixFullRangeSwitch ? mMixFullRangeSwitch
                                                     : nullptr;
    if (pressed != nullptr && pressed->GetIsOn() && pressed->isEnabled()) {
        // Off only once the user agrees; the switch stays on meanwhile.
        mWaitingSwitch = pressed;
        mConfirmation->Display(UI_LAYER_13);
        return true;
    }
    return cFormBase::eventFilter(watched, event);
}

void cPEQOptionsForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != mConfirmation)
        return;
    cSwitchWidget* waiting = mWaitingSwitch;
    mWaitingSwitch = nullptr;
    if (result == POPUP_RESULT_POSITIVE && waiting != nullptr)
        waiting->SetState(waiting->GetIsOn() ? 0 : 1);
}

#include "moc_PEQOptionsForm.cpp"
