#include "TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVQtGUIComponents/ListItems/AudioSetupListItems.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSyncControls.h"
#include "TouchScreen/Forms/Setup/Audio/WordClockOutControl.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cstdio>

namespace {

using AudioSync::CentredRow;
using AudioSync::kAudioSettingsPermission;
using AudioSync::kDesignerStyle;
using AudioSync::kParameter;
using AudioSync::RackPath;
constexpr int kAESRateCount = 3;

const cSurfaceDiscoveryObject* SurfaceDiscovery()
{
    return cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
}

eUnitType SurfaceTypeOfDiscovery()
{
    const cSurfaceDiscoveryObject* surface = SurfaceDiscovery();
    return surface != nullptr ? surface->GetSurfaceHardware().GetUnitType() : UNIT_TYPE_NONE;
}

QByteArray SurfacePath(const char* objectName)
{
    const cSurfaceDiscoveryObject* surface = SurfaceDiscovery();
    return QByteArray(surface != nullptr ? surface->GetUnitPrefix() : "") + objectName;
}

QByteArray DigitalInputPath(int number)
{
    char name[64];
    std::snprintf(name, sizeof(name), "Surface Digital Input, Number %02d", number);
    return SurfacePath(name);
}

cSwitchWidget* MakeSRCSwitch(QWidget* parent, const char* name)
{
    auto* widget = new cSwitchWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setMinimumSize(40, 30);
    widget->resize(40, 30);
    return widget;
}

cTextDisplay* MakeSRCLabel(QWidget* parent, const char* name)
{
    auto* label = new cTextDisplay(parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumSize(200, 20);
    return label;
}

} // namespace

void Ui_cSurfaceAudioSyncForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cSurfaceAudioSyncForm"));
    form->resize(844, 524);
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(7, 7, 7, 7);
    mMainPanel = new cStyledPanel(form);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    formLayout->addWidget(mMainPanel);

    mAESPanel = new cStyledPanel(mMainPanel);
    mAESPanel->setObjectName(QStringLiteral("mAESPanel"));
    mAESPanel->setFixedSize(400, 240);
    mAESSampleRateSelect = new cLabeledComponent(mAESPanel);
    mAESSampleRateSelect->setObjectName(QStringLiteral("mAESSampleRateSelect"));
    mAESSampleRateSelect->setMinimumSize(300, 60);
    mAESIn9_10SRCLabel = MakeSRCLabel(mAESPanel, "mAESIn9_10SRCLabel");
    m9_10SRCSwitch = MakeSRCSwitch(mAESPanel, "m9_10SRCSwitch");
    mAESIn11_12SRCLabel = MakeSRCLabel(mAESPanel, "mAESIn11_12SRCLabel");
    m11_12SRCSwitch = MakeSRCSwitch(mAESPanel, "m11_12SRCSwitch");

    auto* aesLayout = new QVBoxLayout(mAESPanel);
    aesLayout->setSpacing(40);
    aesLayout->setContentsMargins(20, 56, 20, 20);
    aesLayout->addLayout(CentredRow(mAESSampleRateSelect));
    mSRCLayout = new QFormLayout;
    mSRCLayout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mSRCLayout->setHorizontalSpacing(10);
    mSRCLayout->setVerticalSpacing(10);
    mSRCLayout->addRow(mAESIn9_10SRCLabel, m9_10SRCSwitch);
    mSRCLayout->addRow(mAESIn11_12SRCLabel, m11_12SRCSwitch);
    auto* srcRow = new QHBoxLayout;
    srcRow->addStretch(1);
    srcRow->addLayout(mSRCLayout);
    srcRow->addStretch(1);
    aesLayout->addLayout(srcRow);
    aesLayout->addStretch(1);

    mBNCInOutTextDisplay = new cTextDisplay(mMainPanel);
    mBNCInOutTextDisplay->setObjectName(QStringLiteral("mBNCInOutTextDisplay"));
    mBNCInOutTextDisplay->setMinimumSize(250, 20);
    mBNCInOutSwitchWidget = new cSwitchWidget(mMainPanel);
    mBNCInOutSwitchWidget->setObjectName(QStringLiteral("mBNCInOutSwitchWidget"));
    mBNCInOutSwitchWidget->setMinimumSize(30, 30);
    mBNCInOutSwitchWidget->setMaximumSize(60, 45);
    mWordClockOutSelect = new cLabeledComponent(mMainPanel);
    mWordClockOutSelect->setObjectName(QStringLiteral("mWordClockOutSelect"));
    mWordClockOutSelect->setMinimumSize(180, 90);
    const QString designerStyle = QString::fromLatin1(kDesignerStyle);
    for (QWidget* placeholder : std::initializer_list<QWidget*>{mAESSampleRateSelect, mBNCInOutTextDisplay,
                                                                 mBNCInOutSwitchWidget, mWordClockOutSelect})
        placeholder->setStyleSheet(designerStyle);

    auto* panelLayout = new QVBoxLayout(mMainPanel);
    panelLayout->addStretch(1);
    panelLayout->addLayout(CentredRow(mAESPanel), 1);
    panelLayout->addStretch(1);
    auto* bncColumn = new QVBoxLayout;
    bncColumn->setContentsMargins(5, 5, 5, 5);
    QHBoxLayout* textRow = CentredRow(mBNCInOutTextDisplay);
    textRow->setContentsMargins(5, 5, 5, 5);
    bncColumn->addLayout(textRow);
    QHBoxLayout* switchRow = CentredRow(mBNCInOutSwitchWidget);
    switchRow->setSpacing(0);
    switchRow->setContentsMargins(5, 0, 5, 15);
    bncColumn->addLayout(switchRow);
    panelLayout->addLayout(bncColumn);
    panelLayout->addLayout(CentredRow(mWordClockOutSelect), 1);
    panelLayout->addStretch(0);
}

cSurfaceAudioSyncForm::cSurfaceAudioSyncForm(const cControlData& controlData, QWidget* parent)
    : cSurfaceAudioSyncForm(controlData, parent, SurfaceTypeOfDiscovery())
{
}

cSurfaceAudioSyncForm::cSurfaceAudioSyncForm(const cControlData& controlData, QWidget* parent,
                                             eUnitType surfaceType)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cSurfaceAudioSyncForm>())
    , mCompact(IsNimoUnitType(surfaceType))
{
    setObjectName(QStringLiteral("SurfaceAudioSyncForm"));
    mHelpTag = QStringLiteral("SurfaceAudioSync");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    CreateUI();
    new cPermissionBlockingWidget(this, kAudioSettingsPermission, true);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    CreateAssignments();
}

cSurfaceAudioSyncForm::~cSurfaceAudioSyncForm()
{
    delete mBNCSwitchDriver.data();
    cMessagesPollLocker lock;
    mWordClock.reset();
}

void cSurfaceAudioSyncForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sFontStyle& labelFont = fonts->White10();
    const eTouchScreenType screen = GetTouchScreenType();
    const auto common = [](const char* text, const char* comment) {
        return QCoreApplication::translate("cUICommonTr", text, comment);
    };

    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mAESPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mUi->mAESPanel->SetFont(fonts->TitleText());
    mUi->mAESPanel->SetTitle(tr("AES"), UBYTE(36 * cScreenScaling::GetScalingFactor()), Qt::Horizontal,
                             Qt::AlignCenter);

    mWordClock = std::make_unique<cWordClockOutControl>(this, mUi->mWordClockOutSelect,
                                                        "Surface Audio BNC Wordclock Out",
                                                        "Surface Audio BNC Wordclock Out ListBox",
                                                        QStringLiteral("BNCWordClockSelect"));
    connect(mWordClock->Selector(), &cListSelectionWidget::CurrentIndexChanged, this,
            &cSurfaceAudioSyncForm::BNCWordClockListIndexChanged);
    connect(mWordClock->Driver(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cSurfaceAudioSyncForm::BNCWordClockChanged, Qt::QueuedConnection);

    mAESRateSelector = AudioSync::MakeSelector(this, QStringLiteral("AESSampleRateSelect"),
                                                        QStringLiteral("AESSampleRateSelect"));
    mAESRateSelector->setFixedSize(300, 35);
    for (int rate = 0; rate < kAESRateCount; ++rate)
        mAESRateSelector->AddItem(new cAESSampleRateListItem(eAESSampleRate(rate), mAESRateSelector));
    mAESRateSelector->SetCurrentIndex(0);
    mUi->mAESSampleRateSelect->Init(mCompact ? tr("AES 9/10 Out Sample Rate")
                                             : tr("AES 9/10, 11/12, 13/14 Out Sample Rate"),
                                    labelFont, mAESRateSelector, 2, LABEL_ABOVE);
    mAESRateDriver = new cListboxControlDriverWrapper(
        mAESRateSelector->GetListbox(), ApplyPrefix(screen, "Surface Audio AES Sample Rate ListBox").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::SWITCH_BACKED);

    for (cTextDisplay* label : {mUi->mAESIn9_10SRCLabel, mUi->mAESIn11_12SRCLabel}) {
        label->SetFontStyle(labelFont);
        label->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    mUi->mAESIn9_10SRCLabel->SetText(tr("AES In 9/10 SRC Enabled"));
    mUi->mAESIn11_12SRCLabel->SetText(tr("AES In 11/12 SRC Enabled"));

    for (cSwitchWidget* widget : {mUi->m9_10SRCSwitch, mUi->m11_12SRCSwitch}) {
        SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
        widget->SetLabelText(common("Off", "Button label"), common("On", "Button label"));
        widget->SetInverted(true);
        widget->SetMousePressRedirect(false);
        widget->SetMouseReleaseRedirect(false);
    }
    mSRC9_10Driver = new cSwitchControlDriverWrapper(mUi->m9_10SRCSwitch,
                                                     ApplyPrefix(screen, "Surface Audio AES 910 SRC Enable Switch").mName);
    mSRC11_12Driver = new cSwitchControlDriverWrapper(
        mUi->m11_12SRCSwitch, ApplyPrefix(screen, "Surface Audio AES 1112 SRC Enable Switch").mName);
    mUi->m11_12SRCSwitch->setVisible(!mCompact);
    mUi->mAESIn11_12SRCLabel->setVisible(!mCompact);

    mSRC9_10Overlay = MakeOverlay(mUi->m9_10SRCSwitch);
    mSRC9_10Overlay->setObjectName(QStringLiteral("SRC910Overlay"));
    mSRC11_12Overlay = MakeOverlay(mUi->m11_12SRCSwitch);
    mSRC11_12Overlay->setObjectName(QStringLiteral("SRC1112Overlay"));
    for (cSwitchWidget* widget : {mUi->m9_10SRCSwitch, mUi->m11_12SRCSwitch})
        connect(widget, &cSwitchWidget::StateChangedSignal, this, &cSurfaceAudioSyncForm::SRCSwitchStateChanged);

    if (mCompact) {
        mUi->mBNCInOutTextDisplay->SetFontStyle(labelFont);
        mUi->mBNCInOutTextDisplay->SetAlignment(Qt::AlignCenter);
        mUi->mBNCInOutTextDisplay->SetText(common("Surface BNC Wordclock Socket", "Audio Sync"));
        SetSwitchStyleAndFonts(mUi->mBNCInOutSwitchWidget, QStringLiteral("LATCHING_GREY_GREEN"));
        mUi->mBNCInOutSwitchWidget->SetLabelText(common("Out", "Button label"), common("In", "Button label"));
        // With the screen's prefix, as every other driver here: two screens' forms would
        // otherwise make two objects of one name.
        mBNCSwitchDriver = new cSwitchControlDriverWrapper(
            mUi->mBNCInOutSwitchWidget, ApplyPrefix(screen, "Surface Audio Sync BNC In Out Mode Switch").mName);
    } else {
        mUi->mBNCInOutTextDisplay->hide();
        mUi->mBNCInOutSwitchWidget->hide();
    }
}

cColouredWidget* cSurfaceAudioSyncForm::MakeOverlay(cSwitchWidget* covered)
{
    // Catches the presses on a converter in use, so that switching it off asks first. The
    // switch is still at its design size here; the scaling of the children brings both up.
    auto* overlay = new cColouredWidget(covered, QColor(0, 0, 0, 0));
    overlay->setFixedSize(covered->size());
    overlay->SetMouseReportingEnabled(true);
    overlay->SetMousePressRedirect(false);
    overlay->SetMouseReleaseRedirect(false);
    overlay->setVisible(covered->GetStateProperty() == 0);
    return overlay;
}

void cSurfaceAudioSyncForm::CreatePopups()
{
    const QString text = tr("Ensure AES sources are\nsync'd with internal clock.");
    mSRC9_10Warning = new cPopupMessage(this, tr("Disabling AES In 9/10 SRC"), text, POPUP_BUTTONS_OK_CANCEL,
                                        POPUP_ICON_NONE, true, true, this);
    mSRC9_10Warning->setObjectName(QStringLiteral("Disabling AES In 9/10 SRC"));
    mSRC11_12Warning = new cPopupMessage(this, tr("Disabling AES In 11/12 SRC"), text, POPUP_BUTTONS_OK_CANCEL,
                                         POPUP_ICON_NONE, true, true, this);
    mSRC11_12Warning->setObjectName(QStringLiteral("Disabling AES In 11/12 SRC"));
    connect(mSRC9_10Overlay, &cColouredWidget::Pressed, mSRC9_10Warning, qOverload<>(&cPopupMessage::Display));
    connect(mSRC11_12Overlay, &cColouredWidget::Pressed, mSRC11_12Warning, qOverload<>(&cPopupMessage::Display));
}

void cSurfaceAudioSyncForm::BNCWordClockListIndexChanged()
{
    mWordClock->ListIndexChanged();
}

void cSurfaceAudioSyncForm::BNCWordClockChanged()
{
    mWordClock->RackValueChanged();
}

void cSurfaceAudioSyncForm::CreateAssignments()
{
    mWordClock->Link();
    mAESRateDriver->Link(SurfacePath("Surface AES Sample Rate").constData(), kParameter, 0);
    if (mSRC9_10Driver != nullptr)
        mSRC9_10Driver->Link(DigitalInputPath(1).constData(), kParameter, 0, 1);
    if (mSRC11_12Driver != nullptr)
        mSRC11_12Driver->Link(DigitalInputPath(2).constData(), kParameter, 0, 1);
    if (mBNCSwitchDriver != nullptr)
        mBNCSwitchDriver->Link(SurfacePath("Surface Word Clock BNC controller").constData(), kParameter, 0, 1);
}

void cSurfaceAudioSyncForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (result != POPUP_RESULT_POSITIVE)
        return;
    if (source == mSRC9_10Warning)
        mUi->m9_10SRCSwitch->SetState(1);
    else if (source == mSRC11_12Warning)
        mUi->m11_12SRCSwitch->SetState(1);
}

void cSurfaceAudioSyncForm::SRCSwitchStateChanged(UBYTE NewState)
{
    const QObject* from = sender();
    if (from == mUi->m9_10SRCSwitch)
        mSRC9_10Overlay->setVisible(NewState == 0);
    else if (from == mUi->m11_12SRCSwitch)
        mSRC11_12Overlay->setVisible(NewState == 0);
}

#include "moc_SurfaceAudioSyncForm.cpp"
