#include "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "TouchScreen/Forms/Setup/Audio/InputSocketSourcePicker.h"

#include <QCoreApplication>
#include <QFrame>

#include <cmath>
#include <string>

namespace {

// User permission "Audio Settings".
constexpr eUserPermissions kAudioSettings = eUserPermissions(0);
constexpr UWORD kTalkbackInput = 0;
constexpr UBYTE kRemoveLinks = 255;
constexpr const char* kTitledPanel = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr const char* kFilter = "Talkback Highpass Filter - Intermediate";
constexpr UWORD kFilterIn = 0x1005;
constexpr UWORD kFilterFrequency = 0x100B;
// The talkback trim meter of the surface's metering repeater.
constexpr ULONG kTalkbackTrimMeterType = 22;
// -24 dB to +24 dB.
constexpr UWORD kTrimLowest = 0x6800;
constexpr UWORD kTrimHighest = 0x9800;
// 20 Hz to 2 kHz.
constexpr UWORD kFrequencyLowest = 10699;
constexpr UWORD kFrequencyHighest = 41314;

const cKVCCFormat kTrimFormat(cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat kFrequencyFormat(cKVCCFormat::FREQ_HZ, cKVCCFormat::NO_DECIMAL_PLACES);

QString Common(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

QString Own(const char* text)
{
    return QCoreApplication::translate("cTalkbackSourceSelectForm", text);
}

const sFontStyle& Font(sFontStyle cFontManager::*style)
{
    return cFontManager::Instance()->*style;
}

cStyledPanel* Panel(QWidget* form, const char* name, QRect place, const QString& title)
{
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    panel->SetStyle(QString::fromLatin1(kTitledPanel));
    panel->SetFont(Font(&cFontManager::mWhite12));
    // Renames the panel after its title.
    panel->SetTitle(title, UBYTE(std::lround(32 * cScreenScaling::GetScalingFactor())), Qt::Horizontal,
                    Qt::AlignHCenter);
    return panel;
}

cTextDisplay* Text(QWidget* parent, const char* name, QRect place, const QString& text)
{
    auto* label = new cTextDisplay(text, Font(&cFontManager::mWhite12), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

cSwitchWidget* Switch(QWidget* parent, const char* name, QRect place, const char* style)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    return button;
}

// A control with its label above, the pair in the control's place.
void Labelled(QWidget* control, QRect place, const QString& label, QSize size)
{
    cLabeledComponent* labelled = cUIUtility::Label(control, label, Font(&cFontManager::mWhite10), size);
    if (labelled != nullptr)
        labelled->setGeometry(place);
}

cValueWidget* Value(QWidget* parent, const char* name, QRect place, QFlags<cControlData::ControlFlags> flags)
{
    auto* field = new cValueWidget(flags, parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(place);
    field->Init(Font(&cFontManager::mWhite12), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    return field;
}

cAudioSendReceivePointManager* PatchPoints()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
}

// The picker without the bus kinds: some locations number their sockets on the default table,
// a source owned by a channel cannot be shown, and the trim and meter stay while there is none.
class cTalkbackSourcePicker : public cInputSocketSourcePicker
{
public:
    using cInputSocketSourcePicker::cInputSocketSourcePicker;

    static bool IsUnlistedSocket(cAudioSendPoint* source)
    {
        if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
            return false;
        cUIManagerHolder* holder = cUIManagerHolder::Instance();
        const cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
        const cSocketProxy* proxy = proxies != nullptr ? proxies->GetProxy(source->GetParent()) : nullptr;
        return proxy != nullptr && SourceSelectIndexOfLocation(int(proxy->GetProxyKey().mLocation)) == kNoIndex;
    }

    sSourceSettings CalculateCurrentSettings(cAudioSendPoint* source) const override
    {
        if (source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_CHANNEL) {
            DebugErrTrace(TRACE_HERE, "Unhandled cAudioSendPoint ParentType");
            return {kNoIndex, 0, false};
        }
        if (source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_NONE)
            return {SSI_UNASSIGNED, 0, false};
        if (IsUnlistedSocket(source))
            return {kNoIndex, 0, true};
        return cInputSocketSourcePicker::CalculateCurrentSettings(source);
    }

protected:
    void PrepareNumberField(int index) override
    {
        if (index == SSI_KORVO_SOCKETS || index == SSI_SURFACE_SOCKETS) {
            ShowNumberField(true, Common("Socket"));
            GetSocketDriver()->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(index)), 0);
            return;
        }
        if (IsSocketIndex(index)) {
            ShowNumberField(true, Common("Socket"));
            SetSocketRangeOnDefaultData(index);
            return;
        }
        cInputSocketSourcePicker::PrepareNumberField(index);
    }

    // A socket the list has no item for reads as "Unassigned" here: its preamp is neither shown
    // nor bound, so the preamp controls never work a socket the form does not name.
    void UpdateSource(cAudioSendPoint* source) override
    {
        cInputSocketSourcePicker::UpdateSource(source);
        if (mHeldProxy == nullptr || !IsUnlistedSocket(source))
            return;
        CreateDynamicSocketAssignments(kRemoveLinks);
        HoldProxy(nullptr);
        mHasPreamp = false;
        ShowPreampControls(mHasSource, mHasPreamp);
    }

    void ShowPreampControls(bool /*hasSource*/, bool hasPreamp) override
    {
        for (QWidget* control : std::initializer_list<QWidget*>{mWidgets.mPhantomPowerSwitch, mWidgets.mGainValue,
                                                                 mWidgets.mPadSwitch, mWidgets.mSceneSafeSwitch})
            ShowWithLabel(control, hasPreamp);
        ShowWithLabel(mWidgets.mTrimValue, true);
        ShowWithLabel(mWidgets.mMeter, true);
    }
};

} // namespace

void Ui_cTalkbackSourceSelectForm::setupUi(cFormBase* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cTalkbackSourceSelectForm"));
    form->setFixedSize(778, 523);
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();

    mSettingsPanel = Panel(form, "mSettingsPanel", QRect(7, 7, 375, 240), Common("General"));
    mEnableLatchingTalkbackLabel =
        Text(mSettingsPanel, "mEnableLatchingTalkbackLabel", QRect(20, 70, 270, 30), Own("Enable Latching"));
    mEnableLatchingTalkbackSwitch =
        Switch(mSettingsPanel, "mEnableLatchingTalkbackSwitch", QRect(300, 70, 40, 30), "LATCHING_GREY_GREEN");
    mDimPAFLonTalkLabel =
        Text(mSettingsPanel, "mDimPAFLonTalkLabel", QRect(20, 150, 270, 30), Own("Enable Dim PAFL on Talkback"));
    mDimPAFLonTalkSwitch =
        Switch(mSettingsPanel, "mDimPAFLonTalkSwitch", QRect(300, 150, 40, 30), "LATCHING_GREY_GREEN");
    for (cSwitchWidget* button : {mEnableLatchingTalkbackSwitch, mDimPAFLonTalkSwitch}) {
        button->setFixedSize(55, 30);
        button->SetLabelText(Common("OFF", "Button label"), Common("ON", "Button label"));
    }

    mSourceSelectPanel = Panel(form, "mSourceSelectPanel", QRect(388, 7, 375, 240),
                               Common("Source Select", "Processing control"));
    mSourceSelect = new cListSelectionWidget(*this, mSourceSelectPanel);
    mSourceSelect->setObjectName(QStringLiteral("mSourceSelect"));
    mSourceSelect->setGeometry(90, 50, 201, 40);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSourceSelect->GetListbox());
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    mSourceSelect->Init(form, form, Font(&cFontManager::mWhite12), listStyles->Selected, listStyles->Normal,
                        listStyles->Touched, listStyles->Inactive);
    mSocketFrame = new QFrame(mSourceSelectPanel);
    mSocketFrame->setObjectName(QStringLiteral("mSocketFrame"));
    mSocketFrame->setGeometry(150, 100, 80, 81);
    mSocketLabel = new cTextDisplay(Common("Socket"), Font(&cFontManager::mWhite10), mSocketFrame);
    mSocketLabel->setObjectName(QStringLiteral("mSocketLabel"));
    // Four pixels taller than the layout's 15, so that the label's font is not cut at the foot.
    mSocketLabel->setGeometry(0, 0, 80, 19);
    mSocketLabel->SetAlignment(Qt::AlignHCenter);
    mSocketField = new cValueWidget(flags, mSocketFrame);
    mSocketField->setObjectName(QStringLiteral("mSocketField"));
    mSocketField->setGeometry(0, 20, 81, 40);
    mSocketField->setFixedSize(80, 40);
    // FX outputs read on two lines.
    mSocketField->Init(Font(&cFontManager::mWhite10), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mSocketStatus = new cSocketStatusWidget(mSourceSelectPanel);
    mSocketStatus->setObjectName(QStringLiteral("mSocketStatus"));
    mSocketStatus->setGeometry(233, 120, 40, 40);
    mApplyButton = Switch(mSourceSelectPanel, "mApplyButton", QRect(70, 190, 100, 30), "MOMENTARY_GREEN");
    mCancelButton = Switch(mSourceSelectPanel, "mCancelButton", QRect(210, 190, 100, 30), "MOMENTARY_RED");

    mPreampPanel = Panel(form, "mPreampPanel", QRect(7, 253, 375, 242), Common("Talkback Source Preamp"));
    const QRect safePlace(20, 60, 100, 60);
    mSceneSafeSwitch = Switch(mPreampPanel, "mSceneSafeSwitch", safePlace, "LATCHING_GREY_BLUE");
    mSceneSafeSwitch->SetLabelText(Common("Safe", "Processing control"));
    Labelled(mSceneSafeSwitch, safePlace, Common("Scene Recall", "Button label"), QSize(55, 30));
    const QRect phantomPlace(155, 60, 80, 60);
    m48VSwitch = Switch(mPreampPanel, "m48VSwitch", phantomPlace, "LATCHING_GREY_RED");
    m48VSwitch->SetPressAndHoldMode(true);
    Labelled(m48VSwitch, phantomPlace, Common("48V (Hold)", "Processing control"), QSize(55, 30));
    const QRect padPlace(270, 60, 80, 60);
    mPadSwitch = Switch(mPreampPanel, "mPadSwitch", padPlace, "LATCHING_GREY_GREEN");
    Labelled(mPadSwitch, padPlace, Common("PAD", "Processing control"), QSize(55, 30));
    const QRect gainPlace(50, 150, 100, 62);
    mGainValue = Value(mPreampPanel, "mGainValue", gainPlace, flags);
    Labelled(mGainValue, gainPlace, Common("Gain", "Processing control"), QSize(80, 40));
    const QRect trimPlace(220, 150, 100, 62);
    mTrimValue = Value(mPreampPanel, "mTrimValue", trimPlace, flags);
    Labelled(mTrimValue, trimPlace, Common("Trim", "Processing control"), QSize(80, 40));

    mHPFPanel = Panel(form, "mHPFPanel", QRect(388, 253, 375, 242), Common("HPF"));
    mHPFGraph = new cParametricWidget(*this, mHPFPanel);
    mHPFGraph->setObjectName(QStringLiteral("mHPFGraph"));
    mHPFGraph->setGeometry(20, 60, 211, 150);
    mTrimMeter = new cMeterWidget(mHPFPanel);
    mTrimMeter->setObjectName(QStringLiteral("mTrimMeter"));
    mTrimMeter->setGeometry(240, 60, 11, 150);
    mTrimMeter->setMinimumWidth(11);
    mTrimMeter->Init(-12288, 0, eMeterStyle(0), nullptr, 4608);
    const QRect inPlace(275, 60, 80, 50);
    mHPFInSwitch = Switch(mHPFPanel, "mHPFInSwitch", inPlace, "LATCHING_GREY_GREEN");
    mHPFInSwitch->SetInverted(true);
    Labelled(mHPFInSwitch, inPlace, Common("IN", "Processing control"), QSize(55, 30));
    const QRect frequencyPlace(275, 150, 81, 61);
    mHPFValue = Value(mHPFPanel, "mHPFValue", frequencyPlace, flags);
    Labelled(mHPFValue, frequencyPlace, Common("Freq", "Processing control"), QSize(80, 40));
}

cTalkbackSourceSelectForm::cTalkbackSourceSelectForm(const cControlData& controlData, cFormBase* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui::cTalkbackSourceSelectForm>(controlData))
{
    setObjectName(QStringLiteral("TalkbackSourceSelectForm"));
    mHelpTag = QStringLiteral("TalkbackSourceSelect");
    mUi->setupUi(this);
    cQRVScreenScaling::ScaleWidget(this);
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    cAudioSendReceivePointManager* points = PatchPoints();
    if (points != nullptr)
        mPicker->SetTarget(points->GetReceivePoint(TALKBACK_INPUT_TARGET, kTalkbackInput));
    mPicker->Start();
    CreateStaticAssignments();
}

cTalkbackSourceSelectForm::~cTalkbackSourceSelectForm() = default;

void cTalkbackSourceSelectForm::CreateUI()
{
    cInputSocketSourcePicker::sWidgets widgets;
    widgets.mSourceSelect = mUi->mSourceSelect;
    widgets.mSocketLabel = mUi->mSocketLabel;
    widgets.mSocketField = mUi->mSocketField;
    widgets.mSocketFrame = mUi->mSocketFrame;
    widgets.mSocketStatus = mUi->mSocketStatus;
    widgets.mApplyButton = mUi->mApplyButton;
    widgets.mCancelButton = mUi->mCancelButton;
    widgets.mPhantomPowerSwitch = mUi->m48VSwitch;
    widgets.mGainValue = mUi->mGainValue;
    widgets.mPadSwitch = mUi->mPadSwitch;
    widgets.mSceneSafeSwitch = mUi->mSceneSafeSwitch;
    widgets.mTrimValue = mUi->mTrimValue;
    widgets.mMeter = mUi->mTrimMeter;
    widgets.mPreampPanel = mUi->mPreampPanel;
    cInputSocketSourcePicker::sDriverNames names;
    names.mSourceCombo = "Talkback Source Combo";
    names.mSocketTextfield = "Talkback Source Socket Textfield";
    names.mPhantomPowerSwitch = "Talkback Source Phantom Power Switch";
    names.mGainTextfield = "Talkback Source Gain Textfield";
    names.mPadSwitch = "Talkback Source Pad Switch";
    names.mPadExponentSwitcher = "Talkback Source Pad Exponent Switcher";
    names.mSceneSafeSwitch = "Talkback Source Scene Safe Switch";
    mPicker = new cTalkbackSourcePicker(this, widgets, names, cInputSocketSourcePicker::NUMBER_OF_SOCKET_AND_FX_INDEXES,
                                        this);

    const QByteArray graph(ApplyPrefix(GetTouchScreenType(), "Talkback Source HPF Graph").mName);
    mUi->mHPFGraph->Init(graph.constData(), PEQ_MODE_ONE_BAND);
    mUi->mHPFGraph->setObjectName(QStringLiteral("mHPFGraph"));
    mUi->mHPFGraph->SetEQType(0, 4);
    mUi->mHPFGraph->SetUseAltFreqValues(true);
    mUi->mHPFGraph->SetFillSeparateCurves(true);

    auto* block = new cPermissionBlockingWidget(this, this, kAudioSettings, true);
    block->setObjectName(QStringLiteral("AudioSettingsPermissionBlock"));
}

void cTalkbackSourceSelectForm::CreateStaticAssignments()
{
    // Path formats taking no number: a '%' of a host name stays a character.
    const std::string surfaceSettings = cBindingTable::EscapedPath(SurfaceObjectPath("Talkback Settings"));
    const std::string monitorMixer = cBindingTable::EscapedPath(RackObjectPath("Monitor Mixer"));
    const std::string attenuator = cBindingTable::EscapedPath(RackObjectPath("Talkback Digital Attenuator"));
    const std::string filter = cBindingTable::EscapedPath(RackObjectPath(kFilter));
    const std::string metering = cBindingTable::EscapedPath(SurfaceObjectPath("Metering Repeater"));
    const QByteArray graph(ApplyPrefix(GetTouchScreenType(), "Talkback Source HPF Graph").mName);

    const sBindingRow rows[] = {
        sBindingRow::Switch(mUi->mEnableLatchingTalkbackSwitch, "Talkback latching enable switch", 0x1000)
            .At(surfaceSettings.c_str())
            .Fixed(),
        sBindingRow::Switch(mUi->mDimPAFLonTalkSwitch, "Dim PAFL on Talkback switch", 0x1006)
            .At(monitorMixer.c_str())
            .Fixed(),
        sBindingRow::Value(mUi->mTrimValue, "Trim Texfield Name", 0x1000)
            .At(attenuator.c_str())
            .Format(&kTrimFormat)
            .Range(kTrimLowest, kTrimHighest)
            .Fixed(),
        sBindingRow::Switch(mUi->mHPFInSwitch, "Talkback Source HPF InOut Switch", kFilterIn)
            .At(filter.c_str())
            .Fixed(),
        sBindingRow::Value(mUi->mHPFValue, "Talkback Source HPF Freq Textfield", kFilterFrequency)
            .At(filter.c_str())
            .Format(&kFrequencyFormat)
            .Range(kFrequencyLowest, kFrequencyHighest)
            .Fixed(),
        // A drag on the graph moves the filter; a change from anywhere moves the graph.
        sBindingRow::Object(graph.constData(), kFilterIn, kFilterIn).At(filter.c_str()).Fixed(),
        sBindingRow::Object(graph.constData(), kFilterFrequency, kFilterFrequency).At(filter.c_str()).Fixed(),
        sBindingRow::Meter(mUi->mTrimMeter, "Talkback Source Trim Meter",
                           cMeteringUtility::GetParamPoint(kTalkbackTrimMeterType, 0))
            .At(metering.c_str())
            .Fixed(),
    };
    mBindings = std::make_unique<cBindingTable>("TalkbackSourceSelectForm", GetTouchScreenType(),
                                                GetExternalControllerManager());
    // The graph dies with the form and takes its links with it.
    mBindings->SetUnlinkObjectsOnRelease(false);
    mBindings->AddRows(rows);
    mBindings->Bind(this, -1);
}

cAudioReceivePoint* cTalkbackSourceSelectForm::GetTarget() const
{
    return mPicker->GetTarget();
}

std::vector<cSocketProxy*> cTalkbackSourceSelectForm::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    return mPicker->GetInputSocketsBySourceSelectIndex(index);
}

const sRepresentedData* cTalkbackSourceSelectForm::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    return mPicker->GetInputSocketsDataRepresenterBySourceSelectIndex(index);
}

void cTalkbackSourceSelectForm::SocketTypeComboChanged()
{
    mPicker->SocketTypeComboChanged(mPicker->GetSourceSelectIndex());
}

void cTalkbackSourceSelectForm::SocketTextfieldChanged()
{
    mPicker->SocketTextfieldChanged();
}

void cTalkbackSourceSelectForm::ApplyPressed()
{
    mPicker->ApplyPressed();
}

void cTalkbackSourceSelectForm::CancelPressed()
{
    mPicker->CancelPressed();
}

void cTalkbackSourceSelectForm::SendPointHasChanged()
{
    mPicker->SendPointHasChanged();
}

void cTalkbackSourceSelectForm::HasPreampHasChanged()
{
    mPicker->HasPreampHasChanged();
}

void cTalkbackSourceSelectForm::TopologyChanged(eVeloxConnection VeloxConnection)
{
    mPicker->TopologyChanged(VeloxConnection);
}

#include "moc_TalkbackSourceSelectForm.cpp"
