#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "TouchScreen/Forms/Setup/Audio/InputSocketSourcePicker.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr eUserPermissions kPAFLPermission = eUserPermissions(0);
constexpr const char* kPAFLTitledPanelStyle = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr const char* kPAFLPlainPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr Qt::Alignment kPAFLLabelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

constexpr UWORD kMixFollowsMixParameter = 0x1003;
constexpr UWORD kMixFollowsInputParameter = 0x1002;
constexpr UWORD kSelFollowsParameter = 0x1001;
constexpr UWORD kAdditiveModeParameter = 0x1180;
constexpr UWORD kInputAFLParameter = 0x119E;
constexpr UWORD kOutputAFLParameter = 0x11A8;
constexpr UWORD kTrimParameter = 0x1004;
constexpr UWORD kDelayParameter = 0x1000;
constexpr UWORD kExtIpTrimParameter = 0x1000;
constexpr UWORD kExtIpSwitchParameter = 0x1002;
constexpr UWORD kMainsLeftParameter = 0x1000;
constexpr UWORD kMainsRightParameter = 0x103C;
constexpr UWORD kMainsChannelStride = 10;
constexpr ULONG kExtIpMeterType = 24;

// The paths the tables format: the rack's objects, by the index the rows use.
enum ePAFLRackPath { PATH_DCA, PATH_MONITOR_MIXER, PATH_DELAY, PATH_EXT_IP, PATH_COUNT };

QString PAFLButtonLabel(const char* text)
{
    return QCoreApplication::translate("QObject", text, "Button label");
}

QString PAFLCommonButtonLabel(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Button label");
}

// A format of the tables: the prefix in front, its '%' written twice, then the object's name.
QByteArray PAFLPathFormat(const char* prefix, const char* objectName)
{
    return QByteArray::fromStdString(cBindingTable::EscapedPath(prefix)) + objectName;
}

cStyledPanel* MakePAFLPanel(QWidget* parent, const char* name, QRect geometry)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    return panel;
}

cTextDisplay* MakePAFLLabel(QWidget* parent, const char* name, QRect geometry, const QString& text)
{
    auto* label = new cTextDisplay(text, cFontManager::StyleOrNone(&cFontManager::mWhite10), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->SetAlignment(kPAFLLabelAlignment);
    return label;
}

cSwitchWidget* MakePAFLSwitch(QWidget* parent, const char* name, QRect geometry, const char* style)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    return button;
}

cValueWidget* MakePAFLField(const cControlData& data, QWidget* parent, const char* name, QRect geometry,
                        cValueWidgetBase::eDisplayStyle style)
{
    auto* field = new cValueWidget(data.GetControlFlags(), parent);
    field->Init(cFontManager::StyleOrNone(&cFontManager::mWhite12), style);
    if (name != nullptr)
        field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    return field;
}

const sMixerConfigurationSettings PAFLMixer()
{
    return cProjectUIUtility::CurrentMixerConfiguration();
}

} // namespace

cPAFLForm::cPAFLForm(const cControlData& controlData, cFormBase* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("PAFLForm"));
    mHelpTag = QStringLiteral("PAFL");
    resize(kWidth, kHeight);
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (const cSurfaceDiscoveryObject* surface = discovery->GetSurfaceDiscoveryObject())
            mPAFLNumber = surface->GetPAFLNumber();

    const char* rack = StageBoxUnitPrefix();
    mRackPaths[PATH_DCA] = PAFLPathFormat(rack, "DCA Levels and Mutes");
    mRackPaths[PATH_MONITOR_MIXER] = PAFLPathFormat(rack, "Monitor Mixer");
    mRackPaths[PATH_DELAY] = PAFLPathFormat(rack, "PFL %02d Delay Left");
    mRackPaths[PATH_EXT_IP] = PAFLPathFormat(rack, "External Talk To PAFL Digital Attenuator %02d");

    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    CreateSettingsPanel();
    CreateTrimDelayPanel();
    CreateExtIpToPAFLPanel();
    CreateMainToPAFLPanel();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateDrivers();
    CreateSetupMenuPopup();
    new cPermissionBlockingWidget(this, kPAFLPermission, true);

    mMainsHolder = nullptr;
    MixerConfigurationChanged();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cPAFLForm::MixerConfigurationChanged);

    UpdateExtIpRecievePoint();
    // Queued: the application reports from the syscall thread.
    if (cApplicationBase* application = cApplicationBase::Current())
        connect(application, &cApplicationBase::SurfacePAFLNumberChangedSignal, this,
                &cPAFLForm::SurfacePAFLNumberChangedSlot, Qt::QueuedConnection);
    CreateDynamicPAFLAssignments(0);
}

cPAFLForm::~cPAFLForm()
{
    // The drivers go before the widgets they drive.
    mMainsBindings.reset();
    mTrimBindings.reset();
    mBusBindings.reset();
    mStaticBindings.reset();
    mPicker.reset();
}

void cPAFLForm::CreateUI()
{
    mSettingsPanel = MakePAFLPanel(this, "mSettingsPanel", QRect(7, 7, 270, 355));
    mPaflNumberLabel = MakePAFLLabel(mSettingsPanel, "mPaflNumberLabel", QRect(20, 40, 115, 30), QString());
    mPaflNumberLabel->setMinimumSize(75, 12);
    mPaflNumberField = MakePAFLField(*this, mSettingsPanel, "mPaflNumberField", QRect(210, 40, 40, 30),
                                     cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mPaflNumberLabelCross = new cImageWidget(mSettingsPanel);
    mPaflNumberLabelCross->setObjectName(QStringLiteral("mPaflNumberLabelCross"));
    mPaflNumberLabelCross->setGeometry(165, 40, 40, 30);
    mMixFollowsMixPAFLLabel = MakePAFLLabel(mSettingsPanel, "mMixFollowsMixPAFLLabel", QRect(20, 75, 180, 30), QString());
    mMixFollowsMixPAFLSwitch =
        MakePAFLSwitch(mSettingsPanel, "mMixFollowsMixPAFLSwitch", QRect(210, 75, 40, 30), "LATCHING_GREY_GREEN");
    mMixFollowsInputPAFLLabel =
        MakePAFLLabel(mSettingsPanel, "mMixFollowsInputPAFLLabel", QRect(20, 110, 180, 30), QString());
    mMixFollowsInputPAFLSwitch =
        MakePAFLSwitch(mSettingsPanel, "mMixFollowsInputPAFLSwitch", QRect(210, 110, 40, 30), "LATCHING_GREY_GREEN");
    mSelFollowsPAFLLabel = MakePAFLLabel(mSettingsPanel, "mSelFollowsPAFLLabel", QRect(20, 145, 180, 30), QString());
    mSelFollowsPAFLSwitch =
        MakePAFLSwitch(mSettingsPanel, "mSelFollowsPAFLSwitch", QRect(210, 145, 40, 30), "LATCHING_GREY_GREEN");
    mAdditiveModeLabel = MakePAFLLabel(mSettingsPanel, "mAdditiveModeLabel", QRect(20, 180, 180, 30), QString());
    mAdditiveModeSwitch =
        MakePAFLSwitch(mSettingsPanel, "mAdditiveModeSwitch", QRect(210, 180, 40, 30), "LATCHING_GREY_GREEN");
    mAFLPanel = MakePAFLPanel(mSettingsPanel, "mAFLPanel", QRect(10, 250, 250, 85));
    mOutputAFLLabel = MakePAFLLabel(mAFLPanel, "mOutputAFLLabel", QRect(10, 10, 180, 30), QString());
    mOutputAFLSwitch = MakePAFLSwitch(mAFLPanel, "mOutputAFLSwitch", QRect(200, 10, 40, 30), "LATCHING_GREY_GREEN");
    mInputAFLLabel = MakePAFLLabel(mAFLPanel, "mInputAFLLabel", QRect(10, 45, 180, 30), QString());
    mInputAFLSwitch = MakePAFLSwitch(mAFLPanel, "mInputAFLSwitch", QRect(200, 45, 40, 30), "LATCHING_GREY_GREEN");

    mTrimDelayPanel = MakePAFLPanel(this, "mTrimDelayPanel", QRect(7, 368, 270, 127));
    mDelay = new cLabeledComponent(mTrimDelayPanel);
    mDelay->setObjectName(QStringLiteral("mDelay"));
    mDelay->setGeometry(20, 21, 80, 70);
    mTrim = new cLabeledComponent(mTrimDelayPanel);
    mTrim->setObjectName(QStringLiteral("mTrim"));
    mTrim->setGeometry(170, 21, 80, 70);

    mExtIpToPAFLPanel = MakePAFLPanel(this, "mExtIpToPAFLPanel", QRect(283, 7, 235, 320));
    mExtIpToPAFLLabel = MakePAFLLabel(mExtIpToPAFLPanel, "mExtIpToPAFLLabel", QRect(20, 75, 145, 30), QString());
    mExtIpToPAFLLabel->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite9));
    mExtIpToPAFLSwitch =
        MakePAFLSwitch(mExtIpToPAFLPanel, "mExtIpToPAFLSwitch", QRect(175, 75, 40, 30), "LATCHING_GREY_GREEN");
    mExtIpSourcePanel = MakePAFLPanel(mExtIpToPAFLPanel, "mExtIpSourcePanel", QRect(10, 120, 215, 185));
    mExtIpSourceSelect = new cListSelectionWidget(*this, mExtIpSourcePanel);
    mExtIpSourceSelect->setObjectName(QStringLiteral("mExtIpSourceSelect"));
    mExtIpSourceSelect->setGeometry(10, 10, 195, 30);
    mExtIpSourceSelect->setFixedHeight(35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mExtIpSourceSelect->GetListbox());
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    mExtIpSourceSelect->Init(this, this, cFontManager::StyleOrNone(&cFontManager::mWhite10), listStyles->Selected,
                             listStyles->Normal, listStyles->Touched, listStyles->Inactive);
    mExtIpSourceSelect->SetPopupHelpTag(QStringLiteral("SocketTypeSelect"));
    mExtIpSocketLabel = MakePAFLLabel(mExtIpSourcePanel, "mExtIpSocketLabel", QRect(68, 50, 80, 15), QString());
    mExtIpSocket = MakePAFLField(*this, mExtIpSourcePanel, "mExtIpSocket", QRect(68, 70, 80, 40),
                             cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mExtIpSocket->setFixedSize(80, 40);
    mExtIpSocketStatus = new cSocketStatusWidget(mExtIpSourcePanel);
    mExtIpSocketStatus->setObjectName(QStringLiteral("mExtIpSocketStatus"));
    mExtIpSocketStatus->setGeometry(151, 70, 40, 40);
    mChannelName = MakePAFLLabel(mExtIpSourcePanel, "ChannelName", QRect(68, 115, 80, 15), QString());
    mExtIpCross = new cImageWidget(mExtIpSourcePanel);
    mExtIpCross->setObjectName(QStringLiteral("mExtIpCross"));
    mExtIpCross->setGeometry(156, 75, 30, 30);
    mExtIpApplyButton =
        MakePAFLSwitch(mExtIpSourcePanel, "mExtIpApplyButton", QRect(10, 145, 90, 30), "MOMENTARY_GREEN");
    mExtIpCancelButton =
        MakePAFLSwitch(mExtIpSourcePanel, "mExtIpCancelButton", QRect(115, 145, 90, 30), "MOMENTARY_RED");

    mExtIpPreampPanel = MakePAFLPanel(this, "mExtIpPreampPanel", QRect(524, 7, 239, 320));
    mExtIP48VSwitch = MakePAFLSwitch(mExtIpPreampPanel, "mExtIP48VSwitch", QRect(15, 50, 85, 60), "LATCHING_GREY_RED");
    mExtIpGainValue = MakePAFLField(*this, mExtIpPreampPanel, "mExtIpGainValue", QRect(15, 140, 85, 65),
                                cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    mExtIpPadSwitch = MakePAFLSwitch(mExtIpPreampPanel, "mExtIpPadSwitch", QRect(15, 240, 85, 60), "LATCHING_GREY_GREEN");
    mExtIpTrimValue = MakePAFLField(*this, mExtIpPreampPanel, "mExtIpTrimValue", QRect(110, 140, 85, 65),
                                cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    mExtIpSceneSafeSwitch =
        MakePAFLSwitch(mExtIpPreampPanel, "mExtIpSceneSafeSwitch", QRect(105, 240, 95, 60), "LATCHING_GREY_BLUE");
    mExtIpMeter = new cMeterWidget(mExtIpPreampPanel);
    mExtIpMeter->setObjectName(QStringLiteral("mExtIpMeter"));
    mExtIpMeter->setGeometry(210, 50, 11, 241);

    mMainsToPAFLPanel = MakePAFLPanel(this, "mMainsToPAFLPanel", QRect(283, 333, 480, 162));
    mMainsToPAFLPanelLayoutWidget = new QWidget(mMainsToPAFLPanel);
    mMainsToPAFLPanelLayoutWidget->setObjectName(QStringLiteral("mMainsToPAFLPanelLayoutWidget"));
    mMainsToPAFLPanelLayoutWidget->setGeometry(70, 20, 401, 141);
    mMainsToPAFLHolder = new QHBoxLayout(mMainsToPAFLPanelLayoutWidget);
    mMainsToPAFLHolder->setObjectName(QStringLiteral("mMainsToPAFLHolder"));
    mMainsToPAFLHolder->setSpacing(0);
    mMainsToPAFLHolder->setContentsMargins(0, 0, 0, 0);
    mMainsToPAFLLeftLabel = MakePAFLLabel(mMainsToPAFLPanel, "mMainsToPAFLLeftLabel", QRect(5, 75, 75, 17), QString());
    mMainsToPAFLRightLabel = MakePAFLLabel(mMainsToPAFLPanel, "mMainsToPAFLRightLabel", QRect(5, 122, 75, 17), QString());
    for (cTextDisplay* side : {mMainsToPAFLLeftLabel, mMainsToPAFLRightLabel})
        side->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite7Bold));
}

void cPAFLForm::CreateSettingsPanel()
{
    const UBYTE titleHeight = UBYTE(cQRVScreenScaling::Scaled(32));
    mSettingsPanel->SetStyle(QString::fromLatin1(kPAFLTitledPanelStyle));
    mSettingsPanel->SetTitle(tr("PAFL Settings"), titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    mAFLPanel->SetStyle(QString::fromLatin1(kPAFLPlainPanelStyle));
    mPaflNumberLabel->SetText(QStringLiteral("PAFL Number:"));
    mMixFollowsMixPAFLLabel->SetText(tr("Mix Follows Mix PAFL"));
    mMixFollowsInputPAFLLabel->SetText(tr("Mix Follows Input PAFL"));
    mSelFollowsPAFLLabel->SetText(tr("Sel Follows PAFL"));
    mAdditiveModeLabel->SetText(tr("Additive Mode"));
    mOutputAFLLabel->SetText(tr("Output AFL"));
    mInputAFLLabel->SetText(tr("Input AFL"));
    mPaflNumberLabelCross->SetIcon(QStringLiteral("CROSS"));
    for (cSwitchWidget* button : {mMixFollowsMixPAFLSwitch, mMixFollowsInputPAFLSwitch, mSelFollowsPAFLSwitch,
                                  mAdditiveModeSwitch, mOutputAFLSwitch, mInputAFLSwitch})
        button->SetLabelText(PAFLButtonLabel("OFF"), PAFLButtonLabel("ON"));
}

void cPAFLForm::CreateTrimDelayPanel()
{
    mTrimDelayPanel->SetStyle(QString::fromLatin1(kPAFLPlainPanelStyle));
    mDelayField = MakePAFLField(*this, nullptr, "mDelayField", QRect(0, 0, 80, 40), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    mDelayField->setFixedSize(80, 40);
    mTrimField = MakePAFLField(*this, nullptr, "mTrimField", QRect(0, 0, 80, 40), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    mTrimField->setFixedSize(80, 40);
    mDelay->Init(tr("Delay"), cFontManager::StyleOrNone(&cFontManager::mWhite10), mDelayField, 2, LABEL_ABOVE);
    mTrim->Init(tr("PFL Trim"), cFontManager::StyleOrNone(&cFontManager::mWhite10), mTrimField, 2, LABEL_ABOVE);
}

void cPAFLForm::CreateExtIpToPAFLPanel()
{
    const UBYTE titleHeight = UBYTE(cQRVScreenScaling::Scaled(32));
    mExtIpToPAFLPanel->SetStyle(QString::fromLatin1(kPAFLTitledPanelStyle));
    mExtIpToPAFLPanel->SetTitle(tr("Ext Ip To PAFL Source"), titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    mExtIpSourcePanel->SetStyle(QString::fromLatin1(kPAFLPlainPanelStyle));
    mExtIpToPAFLLabel->SetText(tr("Ext Ip Talk To PAFL"));
    mExtIpToPAFLSwitch->SetLabelText(PAFLCommonButtonLabel("OFF"), PAFLCommonButtonLabel("ON"));
    // On while the attenuator's mute is off.
    mExtIpToPAFLSwitch->SetInverted(true);
    mExtIpCross->SetIcon(QStringLiteral("CROSS"));
    mExtIpApplyButton->SetLabelText(PAFLCommonButtonLabel("Apply"));
    mExtIpCancelButton->SetLabelText(PAFLCommonButtonLabel("Cancel"));

    mExtIpPreampPanel->SetStyle(QString::fromLatin1(kPAFLTitledPanelStyle));
    mExtIpPreampPanel->SetTitle(tr("Ext Ip Preamp / Trim"), titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    mExtIP48VSwitch->SetPressAndHoldMode(true);
    mExtIpSceneSafeSwitch->SetLabelText(QStringLiteral("Safe"));
    const sFontStyle& font = cFontManager::StyleOrNone(&cFontManager::mWhite9);
    const auto processing = [](const char* text) {
        return QCoreApplication::translate("cUICommonTr", text, "Processing control");
    };
    // Each label goes above its control, inside the control's place on the panel.
    const auto label = [&font](QWidget* control, const QString& text, QSize size) {
        const QRect place = control->geometry();
        if (cLabeledComponent* labelled = cUIUtility::Label(control, text, font, size))
            labelled->setGeometry(place);
    };
    label(mExtIP48VSwitch, processing("48V (Hold)"), QSize(55, 30));
    label(mExtIpGainValue, processing("Gain"), QSize(80, 40));
    label(mExtIpPadSwitch, processing("PAD"), QSize(55, 30));
    label(mExtIpTrimValue, processing("Trim"), QSize(80, 40));
    label(mExtIpSceneSafeSwitch, PAFLCommonButtonLabel("Scene Recall"), QSize(55, 30));
    mExtIpMeter->Init(-12288, 0, eMeterStyle(0), nullptr, 4608);

    cInputSocketSourcePicker::sWidgets widgets;
    widgets.mSourceSelect = mExtIpSourceSelect;
    widgets.mSocketLabel = mExtIpSocketLabel;
    widgets.mSocketField = mExtIpSocket;
    widgets.mSocketStatus = mExtIpSocketStatus;
    widgets.mChannelName = mChannelName;
    widgets.mCross = mExtIpCross;
    widgets.mApplyButton = mExtIpApplyButton;
    widgets.mCancelButton = mExtIpCancelButton;
    widgets.mPhantomPowerSwitch = mExtIP48VSwitch;
    widgets.mGainValue = mExtIpGainValue;
    widgets.mPadSwitch = mExtIpPadSwitch;
    widgets.mSceneSafeSwitch = mExtIpSceneSafeSwitch;
    widgets.mTrimValue = mExtIpTrimValue;
    widgets.mMeter = mExtIpMeter;
    widgets.mPreampPanel = mExtIpPreampPanel;
    cInputSocketSourcePicker::sDriverNames names;
    names.mSourceCombo = "PAFL Ext Ip Source Combo";
    names.mSocketTextfield = "PAFL Ext Ip Source Socket Textfield";
    names.mPhantomPowerSwitch = "PAFL Ext Ip Source Phantom Power Switch";
    names.mGainTextfield = "PAFL Ext Ip Source Gain Textfield";
    names.mPadSwitch = "PAFL Ext Ip Source Pad Switch";
    names.mPadExponentSwitcher = "PAFL Ext Ip Source Pad Exponent Switcher";
    names.mSceneSafeSwitch = "PAFL Ext Ip Scene Safe Switch";
    mPicker = std::make_unique<cInputSocketSourcePicker>(this, widgets, names,
                                                         cInputSocketSourcePicker::NUMBER_OF_SOURCE_SELECT_INDEXES);
    mPicker->SetOwnerConnectsSignals(true);
    mPicker->SetNameListener(this);
    mPicker->SetOwnerConnectors(
        [this](cAudioReceivePoint* target) {
            return connect(target, &cAudioReceivePoint::SendPointHasChanged, this,
                           &cPAFLForm::ExtIpSendPointHasChanged, Qt::QueuedConnection);
        },
        [this](cSocketProxy* proxy) {
            return connect(proxy, &cSocketProxy::HasPreampChanged, this, &cPAFLForm::ExtIpHasPreampHasChanged);
        });
    connect(mExtIpSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cPAFLForm::ExtIpSocketTypeComboChanged);
    if (cUserControlDataRepresenter* field = mPicker->GetSocketDriver())
        connect(field, &cUserControlDataRepresenter::TextChanged, this, &cPAFLForm::ExtIpSocketTextfieldChanged);
    connect(mExtIpApplyButton, &cSwitchWidget::Released, this, &cPAFLForm::ExtIpApplyPressed);
    connect(mExtIpCancelButton, &cSwitchWidget::Released, this, &cPAFLForm::ExtIpCancelPressed);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this, &cPAFLForm::ExtIpSocketTextfieldChanged);
        if (cSocketProxyManager* proxies = holder->GetSocketProxyManager())
            connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cPAFLForm::TopologyChanged);
    }
    mPicker->Start();
}

void cPAFLForm::CreateMainToPAFLPanel()
{
    const UBYTE titleHeight = UBYTE(cQRVScreenScaling::Scaled(32));
    mMainsToPAFLPanel->SetStyle(QString::fromLatin1(kPAFLTitledPanelStyle));
    mMainsToPAFLPanel->SetTitle(tr("Mains To PAFL"), titleHeight, Qt::Horizontal, Qt::AlignHCenter);
    mMainsToPAFLLeftLabel->SetText(tr("PAFL Left"));
    mMainsToPAFLRightLabel->SetText(tr("PAFL Right"));
}

void cPAFLForm::CreateSetupMenuPopup()
{
    const QColor blue = QColor(0, 0, 255, 190).darker(200);
    const QSize size(cQRVScreenScaling::Scaled(300), cQRVScreenScaling::Scaled(350));
    mSetupMenu = new cFormContextMenu(size, this, tr("PAFL Options"), Qt::Vertical, blue, false);
    mSetupMenu->SetMenuPanelTitle(tr("PAFL Options"));
    SetContextMenu(mSetupMenu);
    mDelayUnitsForm = new cDelayUnitsForm(cDelayUnitsForm::DELAY_UNITS_PAFL, *this, mSetupMenu->mMenuPanel);
    mDelayUnitsForm->setFixedSize(size);
    mSetupMenu->SetMenuPanelTitle(tr("Delay Units"));
    AddChildForm(mDelayUnitsForm);
    connect(mDelayUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cPAFLForm::DelayUnitsChanged);
    connect(mDelayUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cPAFLForm::SetTemperature);
}

void cPAFLForm::CreateDrivers()
{
    const sBindingRow rows[] = {
        sBindingRow::Value(mPaflNumberField, "PAFL Mix Number Textfield", PARAMETER_BASE)
            .Delta()
            .Format(&FORMAT_NO_UNITS)
            .Range(1, kMostPAFLBuses)
            .Unlinked(),
        sBindingRow::Switch(mMixFollowsMixPAFLSwitch, "PAFL Mix Follows Mix PAFL Switch", kMixFollowsMixParameter)
            .Fixed(),
        sBindingRow::Switch(mMixFollowsInputPAFLSwitch, "PAFL Mix Follows Input PAFL Switch",
                            kMixFollowsInputParameter)
            .Fixed(),
        sBindingRow::Switch(mSelFollowsPAFLSwitch, "PAFL Sel Follows PAFL Switch", kSelFollowsParameter).Fixed(),
    };
    mStaticBindings = std::make_unique<cBindingTable>("PAFLForm", GetTouchScreenType(), GetExternalControllerManager());
    mStaticBindings->SetRemotePath(std::string(SurfaceUnitPrefix()) + "Bank Switcher Manager");
    mStaticBindings->AddRows(rows);
    mStaticBindings->Bind(this, -1);
    if (cUserControlDriverWrapper* driver = GetNumberDriver()) {
        if (mPAFLNumber < kMostPAFLBuses)
            driver->PostContinuousControllerValue(UWORD(mPAFLNumber + 1));
        else
            DebugErrTrace(TRACE_HERE, "PAFL number %d of the surface is beyond the %d buses", int(mPAFLNumber),
                          int(kMostPAFLBuses));
        connect(driver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
                &cPAFLForm::PAFLMixNumberChanged);
    }
    mApplyTimer.setSingleShot(true);
    mApplyTimer.setInterval(kApplyDelayMs);
    connect(&mApplyTimer, &QTimer::timeout, this, &cPAFLForm::PAFLNumberApplyTimeout);

    // The bus's controls follow the PAFL number: the "channel" of their tables is the bus.
    const char* dca = mRackPaths[PATH_DCA].constData();
    const sBindingRow busRows[] = {
        sBindingRow::Switch(mAdditiveModeSwitch, "PAFL Additive Mode Switch", kAdditiveModeParameter)
            .At(dca)
            .Stride(1),
        sBindingRow::Switch(mInputAFLSwitch, "PAFL Input AFL Switch", kInputAFLParameter).At(dca).Stride(1),
        sBindingRow::Switch(mOutputAFLSwitch, "PAFL Output AFL Switch", kOutputAFLParameter).At(dca).Stride(1),
    };
    mBusBindings = std::make_unique<cBindingTable>("PAFLForm", GetTouchScreenType(), GetExternalControllerManager());
    mBusBindings->AddRows(busRows);
    mBusBindings->Bind(this, -1);

    const UWORD meter = cMeteringUtility::GetParamPoint(kExtIpMeterType, 0);
    const char* extIp = mRackPaths[PATH_EXT_IP].constData();
    const sBindingRow trimRows[] = {
        sBindingRow::Value(mTrimField, "PAFL Trim TextField", kTrimParameter)
            .At(mRackPaths[PATH_MONITOR_MIXER].constData())
            .Stride(1)
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(0x6800, 0x8000),
        sBindingRow::Value(mDelayField, "PAFL Delay TextField", kDelayParameter)
            .At(mRackPaths[PATH_DELAY].constData())
            .Delta()
            .Format(sChannelDelayUnits::Format(0))
            .Range(0, 16376),
        sBindingRow::Switch(mExtIpToPAFLSwitch, "PAFL Ext Ip To PAFL Switch", kExtIpSwitchParameter).At(extIp),
        sBindingRow::Value(mExtIpTrimValue, "PAFL Ext Ip Source Trim Textfield", kExtIpTrimParameter)
            .At(extIp)
            .Format(&FORMAT_GAIN_DB_FORCE_ZERO_1DP)
            .Range(0x6800, 0x9800),
        sBindingRow::Meter(mExtIpMeter, "PAFL Ext Ip Source Trim Meter", meter)
            .At("Metering Repeater")
            .Stride(UWORD(cMeteringUtility::GetParamPoint(kExtIpMeterType, 1) - meter)),
    };
    mTrimBindings = std::make_unique<cBindingTable>("PAFLForm", GetTouchScreenType(), GetExternalControllerManager());
    mTrimBindings->AddRows(trimRows);
    mTrimBindings->Bind(this, -1);
}

cUserControlDriverWrapper* cPAFLForm::GetNumberDriver() const
{
    return mStaticBindings != nullptr ? mStaticBindings->Wrapper<cUserControlDriverWrapper>(0) : nullptr;
}

cUserControlDriverWrapper* cPAFLForm::GetTrimDriver() const
{
    return mTrimBindings != nullptr ? mTrimBindings->Wrapper<cUserControlDriverWrapper>(0) : nullptr;
}

cUserControlDriverWrapper* cPAFLForm::GetDelayDriver() const
{
    return mTrimBindings != nullptr ? mTrimBindings->Wrapper<cUserControlDriverWrapper>(1) : nullptr;
}

cUserControlDriverWrapper* cPAFLForm::GetMainsDriver(bool right, int channel) const
{
    if (channel < 0 || channel >= kMostMainChannels)
        return nullptr;
    return right ? mRightSlots[size_t(channel)] : mLeftSlots[size_t(channel)];
}

UBYTE cPAFLForm::FieldPAFLNumber() const
{
    const cUserControlDriverWrapper* driver = GetNumberDriver();
    const UWORD value = driver != nullptr ? driver->GetValueInterpreter()->GetCurrentValue() : UWORD(mPAFLNumber + 1);
    return UBYTE(value - 1);
}

void cPAFLForm::ApplyCrossRule()
{
    mPaflNumberLabelCross->setVisible(FieldPAFLNumber() >= PAFLMixer().mNumberOfPAFLs);
}

void cPAFLForm::PAFLMixNumberChanged()
{
    ApplyCrossRule();
    if (FieldPAFLNumber() != mPAFLNumber)
        mApplyTimer.start(kApplyDelayMs);
}

void cPAFLForm::PAFLNumberApplyTimeout()
{
    const UBYTE number = FieldPAFLNumber();
    if (number == mPAFLNumber)
        return;
    CreateDynamicPAFLAssignments(1);
    mPAFLNumber = number;
    if (cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance())
        if (cSurfaceDiscoveryObject* surface = discovery->GetSurfaceDiscoveryObject())
            surface->SetPAFLNumber(mPAFLNumber);
    UpdateExtIpRecievePoint();
    CreateDynamicPAFLAssignments(0);
}

void cPAFLForm::SurfacePAFLNumberChangedSlot(UBYTE NewPAFLNumber)
{
    // The field cannot show it: held at its end, it would come back as a change and be written
    // to the surface unasked.
    if (NewPAFLNumber >= kMostPAFLBuses) {
        DebugErrTrace(TRACE_HERE, "PAFL number %d from the surface is beyond the %d buses", int(NewPAFLNumber),
                      int(kMostPAFLBuses));
        return;
    }
    if (cUserControlDriverWrapper* driver = GetNumberDriver())
        driver->PostContinuousControllerValue(UWORD(NewPAFLNumber + 1));
}

void cPAFLForm::CreateDynamicPAFLAssignments(UBYTE remove)
{
    const sMixerConfigurationSettings mixer = PAFLMixer();
    if (remove != 0) {
        if (!mLinked)
            return;
        mLinked = false;
        for (cBindingTable* table : {mBusBindings.get(), mTrimBindings.get(), mMainsBindings.get()})
            if (table != nullptr && table->IsBound())
                table->Relink(-1);
        return;
    }
    const bool busExists = mPAFLNumber < mixer.mNumberOfPAFLs;
    for (QWidget* widget : {static_cast<QWidget*>(mAdditiveModeLabel), static_cast<QWidget*>(mAdditiveModeSwitch),
                            static_cast<QWidget*>(mAFLPanel), static_cast<QWidget*>(mTrimDelayPanel),
                            static_cast<QWidget*>(mMainsToPAFLPanel)})
        widget->setVisible(busExists);
    if (!busExists) {
        mLinked = false;
        return;
    }
    mLinked = true;
    const int bus = mPAFLNumber;
    if (mBusBindings != nullptr)
        mBusBindings->Relink(bus);
    const bool hasTrim = mPAFLNumber < kBusesWithTrim;
    mTrimDelayPanel->setVisible(hasTrim);
    if (mTrimBindings != nullptr)
        mTrimBindings->Relink(hasTrim ? bus : -1);
    if (mMainsBindings != nullptr && mMainsBindings->IsBound())
        mMainsBindings->Relink(bus);
}

void cPAFLForm::UpdateExtIpRecievePoint()
{
    if (mPicker == nullptr)
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cAudioSendReceivePointManager* points = holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
    const bool hasExtIp = mPAFLNumber < kBusesWithTrim;
    mExtIpToPAFLPanel->setVisible(hasExtIp);
    mExtIpPreampPanel->setVisible(hasExtIp);
    if (!hasExtIp || points == nullptr) {
        mPicker->SetTarget(nullptr);
        return;
    }
    mPicker->SetTarget(points->GetReceivePoint(PAFL_EXTERNAL_INPUT_TARGET, mPAFLNumber));
}

void cPAFLForm::TopologyChanged(eVeloxConnection VeloxConnection)
{
    if (mPicker != nullptr)
        mPicker->TopologyChanged(VeloxConnection);
}

void cPAFLForm::ExtIpSocketTypeComboChanged(int index)
{
    mPicker->SocketTypeComboChanged(index);
}

void cPAFLForm::ExtIpSocketTextfieldChanged()
{
    mPicker->SocketTextfieldChanged();
}

void cPAFLForm::ExtIpApplyPressed()
{
    mPicker->ApplyPressed();
}

void cPAFLForm::ExtIpCancelPressed()
{
    mPicker->CancelPressed();
}

void cPAFLForm::ExtIpSendPointHasChanged()
{
    mPicker->SendPointHasChanged();
}

void cPAFLForm::ExtIpHasPreampHasChanged()
{
    mPicker->HasPreampHasChanged();
}

void cPAFLForm::UpdateExtIpSource(cAudioSendPoint* source)
{
    mPicker->UpdateSource(source);
}

void cPAFLForm::ValidateExtIp()
{
    mPicker->Validate();
}

bool cPAFLForm::CalculateDirtyStatus() const
{
    return mPicker->CalculateDirtyStatus();
}

sChannelStripKey cPAFLForm::GetNameKey() const
{
    return mPicker->GetNameKey();
}

std::vector<cSocketProxy*> cPAFLForm::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    return mPicker->GetInputSocketsBySourceSelectIndex(index);
}

const sRepresentedData* cPAFLForm::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    return mPicker->GetInputSocketsDataRepresenterBySourceSelectIndex(index);
}

void cPAFLForm::CreateExtIpDynamicChannelAssignments(UBYTE remove)
{
    mPicker->CreateDynamicChannelAssignments(remove);
}

void cPAFLForm::CreateExtIpDynamicSocketAssignments(UBYTE remove)
{
    mPicker->CreateDynamicSocketAssignments(remove);
}

void cPAFLForm::NameChanged(sChannelStripKey key, QString name)
{
    if (mPicker != nullptr)
        mPicker->NameChanged(key, name);
}

void cPAFLForm::DelayUnitsChanged(UBYTE Index)
{
    const cKVCCFormat* format = sChannelDelayUnits::Format(Index);
    if (format == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled delay units: %d", int(Index));
        return;
    }
    if (cUserControlDriverWrapper* driver = GetDelayDriver())
        driver->GetValueInterpreter()->SetFormat(format);
}

void cPAFLForm::SetTemperature(float Temperature)
{
    if (cUserControlDriverWrapper* driver = GetDelayDriver())
        driver->GetValueInterpreter()->SetExponent(double(sChannelDelayUnits::SpeedOfSound(Temperature)));
}

void cPAFLForm::MixerConfigurationChanged()
{
    // The old fields' drivers go before the fields, and their links with them.
    mMainsBindings.reset();
    delete mMainsHolder;
    mMainsHolder = nullptr;
    mLeftSlots.fill(nullptr);
    mRightSlots.fill(nullptr);
    CreateDynamicPAFLAssignments(1);

    const double s = cScreenScaling::GetScalingFactor();
    mMainsHolder = new QWidget(mMainsToPAFLPanelLayoutWidget);
    mMainsHolder->setObjectName(QStringLiteral("MainsToPAFLFields"));
    mMainsToPAFLHolder->addWidget(mMainsHolder);
    auto* column = new QVBoxLayout(mMainsHolder);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, int(std::lround(4 * s)), 0);
    auto* names = new QHBoxLayout;
    auto* left = new QHBoxLayout;
    auto* right = new QHBoxLayout;
    for (QHBoxLayout* line : {names, left, right})
        line->setSpacing(int(std::lround(9 * s)));
    column->addLayout(names);
    column->addLayout(left);
    column->addSpacerItem(new QSpacerItem(0, int(std::lround(8 * s)), QSizePolicy::Minimum, QSizePolicy::Fixed));
    column->addLayout(right);

    const sMixerConfigurationSettings mixer = PAFLMixer();
    const int mode = int(mixer.mMainMixMode);
    if (mode == 0) {
        mMainsToPAFLLeftLabel->hide();
        mMainsToPAFLRightLabel->hide();
        mMainsHolder->show();
        // With no mains there is nothing for the bus links to come back to but the bus itself.
        ApplyCrossRule();
        CreateDynamicPAFLAssignments(0);
        return;
    }
    mMainsToPAFLLeftLabel->show();
    mMainsToPAFLRightLabel->show();

    QStringList channelNames{QCoreApplication::translate("cUICommonTr", "Left"),
                             QCoreApplication::translate("cUICommonTr", "Right")};
    switch (mode) {
    case 1:
        break;
    case 2:
        channelNames << QCoreApplication::translate("cUICommonTr", "Mono Sum");
        break;
    case 3:
        channelNames << QCoreApplication::translate("cUICommonTr", "Mono");
        break;
    case 4:
        channelNames << QCoreApplication::translate("cUICommonTr", "Centre");
        break;
    case 5:
        for (const char* name : {"Centre", "LFE", "Left Surround", "Right Surround"})
            channelNames << QCoreApplication::translate("cUICommonTr", name);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled eMainMixMode: %d", mode);
        break;
    }

    const bool surround = mode == 5;
    const int fieldWidth = int(std::lround((surround ? 60 : 80) * s));
    const int nameHeight = int(std::lround(35 * s));
    const int fieldHeight = int(std::lround(40 * s));
    // Six columns take the narrower fields, and smaller faces to fit them.
    const sFontStyle& nameFont =
        cFontManager::StyleOrNone(surround ? &cFontManager::mWhite8DemiBold : &cFontManager::mWhite10);
    const sFontStyle& valueFont = cFontManager::StyleOrNone(surround ? &cFontManager::mWhite9 : &cFontManager::mWhite12);
    const int channels = std::min<int>({mixer.GetNumberOfActiveMainMixChannels(), kMostMainChannels,
                                        int(channelNames.size())});

    std::vector<QByteArray> driverNames;
    std::vector<sBindingRow> rows;
    std::vector<cValueWidget*> fields;
    driverNames.reserve(size_t(2 * channels));
    for (int i = 0; i < channels; ++i) {
        auto* name = new cTextDisplay(channelNames.at(i), nameFont, mMainsHolder);
        name->setFixedSize(fieldWidth, nameHeight);
        name->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        name->SetMargin(1);
        names->addWidget(name, 0, Qt::AlignCenter);
        for (bool toRight : {false, true}) {
            auto* field = new cValueWidget(GetControlFlags(), mMainsHolder);
            field->Init(valueFont, cValueWidgetBase::DISPLAY_STYLE_SLIDER);
            field->setFixedSize(fieldWidth, fieldHeight);
            (toRight ? right : left)->addWidget(field, 1, Qt::AlignCenter);
            driverNames.push_back(
                QString::asprintf(toRight ? "Mains Ch%d To Right PAFL Textfield" : "Mains Ch%d To Left PAFL Textfield",
                                  i + 1)
                    .toLatin1());
            fields.push_back(field);
        }
    }
    for (size_t f = 0; f < fields.size(); ++f) {
        const int channel = int(f / 2);
        const bool toRight = (f % 2) != 0;
        const UWORD side = toRight ? kMainsRightParameter : kMainsLeftParameter;
        const UWORD parameter = UWORD(side + kMainsChannelStride * channel);
        rows.push_back(sBindingRow::Value(fields[f], driverNames[f].constData(), parameter)
                           .Stride(1)
                           .Format(&FORMAT_GAIN_DB_1DP)
                           .Range(0x5800, 0x8000)
                           .LevelType());
    }
    if (!rows.empty()) {
        mMainsBindings =
            std::make_unique<cBindingTable>("PAFLForm Mains", GetTouchScreenType(), GetExternalControllerManager());
        mMainsBindings->SetRemotePath(std::string(StageBoxUnitPrefix()) + "Main PAFL Gains");
        mMainsBindings->AddRows(rows.data(), int(rows.size()));
        mMainsBindings->Bind(this, -1);
        for (size_t f = 0; f < fields.size(); ++f)
            if (auto* driver = mMainsBindings->Wrapper<cUserControlDriverWrapper>(int(f)))
                ((f % 2) != 0 ? mRightSlots : mLeftSlots)[f / 2] = driver;
    }
    mMainsHolder->show();
    ApplyCrossRule();
    CreateDynamicPAFLAssignments(0);
}

#include "moc_PAFLForm.cpp"
