// The Preamp tab's construction, its bindings and the channel change; what it shows for the
// channel's socket and how it asks before an edit is in PreampFormBehaviour.cpp.
#include "TouchScreen/Forms/Processing/PreampForm.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PreampModelTypeWatcher.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/UIUtility.h"
#include "QtGUIComponents/Widgets/UserControl.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "QtGUIComponents/Widgets/WidthValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceAssociatePreampPopupForm.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPanel.h"
#include "TouchScreen/Forms/Processing/GlobalPreAmpOptions.h"
#include "TouchScreen/Forms/Processing/InputSourceSelection.h"
#include "TouchScreen/Forms/Processing/PreampFormLayout.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include <QColor>
#include <QCoreApplication>

#include <string>

using namespace PreampFormLayout;

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kOptionManager = "PreAmp Option Manager";
// "Preamp" and "Ext In" of eUserPermissions; "Control Setup" enables the setup menu.
constexpr int kPreampPermission = 10;
constexpr int kExtInPermission = 17;
constexpr int kControlSetupPermission = 1;
// "Revavir AzaviVezuz" of eUserPermissions, for the virtual soundcheck switch.
constexpr int kVirtualSoundCheckPermission = 41;
constexpr int kNumberOfPermissions = 50;

enum eRow : int
{
    ROW_GAIN,
    ROW_TRIM,
    ROW_PHANTOM_POWER,
    ROW_PAD,
    ROW_POLARITY,
    ROW_SRC_BYPASS,
    ROW_MODEL_IN,
    ROW_TSV_IN,
    ROW_TSV_TYPE,
    ROW_STAGE1_VALVE_TYPE,
    ROW_GRID_RESONANCE,
    ROW_STAGE2_VALVE_TYPE,
    ROW_DRIVE,
    ROW_STAGE2_BIAS,
    ROW_HARMONIC,
    ROW_OUT_TRIM,
    ROW_TSV_LEVEL,
    ROW_TSV_DRIVE,
    ROW_GAIN_TRACKING,
    ROW_STEREO_MODE,
    ROW_STEREO_WIDTH,
    ROW_PREAMP_ON_SURFACE,
    ROW_VIRTUAL_SOUND_CHECK,
    ROW_COUNT,
};

const cKVCCFormat kGainFormat(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat kTrimFormat(cKVCCFormat::GAIN_OFFSET_DB_FORCE_ZERO, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat kModelLevelFormat(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE);

QByteArray Named(const char* format)
{
    return QString::asprintf(format, "Preamp Form").toLatin1();
}

} // namespace

cPreampForm::cPreampForm(const cControlData& controlData, QWidget* parent)
    : cProcessingTabForm(controlData, parent)
    , mUi(std::make_unique<sUi>())
{
    setObjectName(QStringLiteral("PreampForm"));
    mHelpTag = QStringLiteral("Preamp");
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));
    mUi->Build(this, GetControlFlags());
    CreateUI();
    CreateModelPanels();
    CreateSetupMenu();
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_PREAMP_MODEL);
    connect(mUi->mModelPressCatcher, &cColouredWidget::Pressed, mLibrary, [this](QPoint) { mLibrary->Open(); });
    CreateStaticAssignments();
    CreatePermissionBlocks();
    CreateHighlights();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    if (profiles != nullptr) {
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this, &cPreampForm::PermissionChanged);
        for (int permission = 0; permission < kNumberOfPermissions; ++permission)
            PermissionChanged(profiles->GetCurrentUserPermission(eUserPermissions(permission)),
                              eUserPermissions(permission));
    }
    FollowSelectedChannel();
    // Whether a receiver can be associated, and which one feeds the socket.
    if (cUIExternalDeviceManager* devices = ExternalDeviceManager()) {
        connect(devices, &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged, this,
                &cPreampForm::ExternalDeviceAudioSourceChanged);
        connect(devices, &cUIExternalDeviceManager::DevicesRegisteredUpdated, this, &cPreampForm::ShowRFInfo);
    }
    // The switch shows only for sockets inside the range the rack plays into.
    connect(cSocketContext::Installed(), &cSocketContext::VirtualSoundCheckRangeChanged, this,
            &cPreampForm::VirtualSoundCheckModeChanged);
    PreampModelTSVTypeChanged();
    ShowRFInfo();
}

cPreampForm::~cPreampForm()
{
    // Off the layer while this form can still take it back, and its help tag with it.
    if (mAssociatePopup != nullptr && mAssociatePopup->IsDisplaying())
        ExternalDeviceAssociatePreampPopupFormClosed();
    delete mAssociatePopup;
    mAssociatePopup = nullptr;
    // The drivers go before the widgets they drive.
    if (cUIExternalDeviceManager* devices = ExternalDeviceManager())
        disconnect(devices, nullptr, this, nullptr);
    ReleaseBindings();
    cMessagesPollLocker lock;
    // Children of their meters, but net objects: they go under the lock.
    for (cStereoReadyMeterDriverWrapper** meter : {&mTrimMeterDriver, &mModelMeterDriver, &mTSVMeterDriver}) {
        delete *meter;
        *meter = nullptr;
    }
    delete mPadExponent;
    mPadExponent = nullptr;
    delete mModelType;
    mModelType = nullptr;
    delete mOptionDriver;
    mOptionDriver = nullptr;
    delete mVirtualSoundCheckMode;
    mVirtualSoundCheckMode = nullptr;
    delete mSceneSafeDriver;
    mSceneSafeDriver = nullptr;
}

cSocketProxy* cPreampForm::GetSocket() const { return mSocket.data(); }
cStyledPanel* cPreampForm::GetPreampPanel() const { return mUi->mPreampPanel; }
cStyledPanel* cPreampForm::GetStereoImagePanel() const { return mUi->mStereoImagePanel; }
cValueWidget* cPreampForm::GetGainValue() const { return mUi->mGain; }
cValueWidget* cPreampForm::GetTrimValue() const { return mUi->mTrim; }
cSwitchWidget* cPreampForm::GetPhantomPowerSwitch() const { return mUi->mPhantomPower; }
cSwitchWidget* cPreampForm::GetPadSwitch() const { return mUi->mPad; }
cSwitchWidget* cPreampForm::GetPolaritySwitch() const { return mUi->mPolarity; }
cSwitchWidget* cPreampForm::GetSRCBypassSwitch() const { return mUi->mSRCBypass; }
cSwitchWidget* cPreampForm::GetSceneSafeSwitch() const { return mUi->mSceneSafe; }
cSwitchWidget* cPreampForm::GetGainTrackingSwitch() const { return mUi->mGainTracking; }
cSwitchWidget* cPreampForm::GetPreampOnSurfaceButton() const { return mUi->mPreampOnSurface; }
cSwitchWidget* cPreampForm::GetModelInSwitch() const { return mUi->mModelIn; }
cSwitchWidget* cPreampForm::GetTSVInSwitch() const { return mUi->mTSVIn; }
cSwitchWidget* cPreampForm::GetStage1ValveTypeSwitch() const { return mUi->mStage1ValveType; }
cSwitchWidget* cPreampForm::GetStage2ValveTypeSwitch() const { return mUi->mStage2ValveType; }
cSwitchWidget* cPreampForm::GetDriveSwitch() const { return mUi->mDrive; }
cRotaryWidget* cPreampForm::GetHarmonicRotary() const { return mUi->mHarmonic; }
cRotaryWidget* cPreampForm::GetStage2BiasRotary() const { return mUi->mBias; }
cRotaryWidget* cPreampForm::GetGridResonanceRotary() const { return mUi->mGridResonance; }
cRotaryWidget* cPreampForm::GetOutTrimRotary() const { return mUi->mOutTrim; }
cRotaryWidget* cPreampForm::GetTSVTypeRotary() const { return mUi->mTSVType; }
cRotaryWidget* cPreampForm::GetTSVDriveRotary() const { return mUi->mTSVDrive; }
cRotaryWidget* cPreampForm::GetTSVLevelRotary() const { return mUi->mTSVLevel; }
cListSelectionWidget* cPreampForm::GetStereoImageMode() const { return mUi->mStereoMode; }
QWidget* cPreampForm::GetStereoWidth() const { return mUi->mStereoWidth; }
cImageWidget* cPreampForm::GetDualStagePicture() const { return mUi->mDualStage; }
cImageWidget* cPreampForm::GetSingleStagePicture() const { return mUi->mSingleStage; }
cLEDWidgetBase* cPreampForm::GetModelInLED() const { return mUi->mModelInLED; }
cLEDWidgetBase* cPreampForm::GetTSVInLED() const { return mUi->mTSVInLED; }
cColouredWidget* cPreampForm::GetModelPressCatcher() const { return mUi->mModelPressCatcher; }
cTextDisplay* cPreampForm::GetModelEmptyText() const { return mUi->mModelEmptyText; }
cColouredWidget* cPreampForm::GetRFPressCatcher() const { return mUi->mRFPressCatcher; }
cTextDisplay* cPreampForm::GetAssociateText() const { return mUi->mRFSpot; }
cSwitchWidget* cPreampForm::GetVirtualSoundCheckSwitch() const { return mUi->mVirtualSoundCheck; }

// The block is laid out for the assign popup; on this form it covers the source panel and its
// widgets take the form's own places on it.
void cPreampForm::PlaceSourceBlock()
{
    mSource->setGeometry(QRect(QPoint(0, 0), mUi->mSourcePanel->size()));
    const struct
    {
        QWidget* mWidget;
        QRect mPlace;
    } places[] = {
        {mSource->GetSourceList(false), QRect(10, 60, 200, 35)},
        {mSource->GetSourceList(true), QRect(10, 60, 200, 35)},
        {mSource->GetApplyButton(), QRect(350, 40, 100, 30)},
        {mSource->GetCancelButton(), QRect(350, 80, 100, 30)},
        // Five pixels taller than the form gives it, as in the popup: the label font is cut at 15.
        {mSource->GetSocketLabel(), QRect(190, 40, 160, 20)},
        {mSource->GetSocketField(), QRect(230, 60, 80, 40)},
        {mSource->GetSocketStatus(), QRect(313, 60, 40, 40)},
        {mSource->GetPAFLWarning(), QRect(10, 10, 160, 15)},
        {mSource->GetChannelNameText(), QRect(225, 105, 90, 15)},
        {mSource->GetCross(), QRect(313, 65, 30, 30)},
    };
    for (const auto& place : places)
        if (place.mWidget != nullptr)
            place.mWidget->setGeometry(cQRVScreenScaling::GetScaledGeometry(place.mPlace.x(), place.mPlace.y(),
                                                                            place.mPlace.width(),
                                                                            place.mPlace.height()));
    if (cTextDisplay* warning = mSource->GetPAFLWarning())
        warning->SetText(tr("Do NOT PAFL this!"));
    // Over the block, which now covers the whole panel.
    mSource->GetApplyButton()->raise();
    mSource->GetCancelButton()->raise();
    mUi->mVirtualSoundCheck->raise();
}

void cPreampForm::CreateUI()
{
    mUi->Style(this);
    // Named in full, as the form's other drivers are; the assign popup's block keeps the
    // prefixed default names, so the two never meet.
    static const cInputSourceSelection::sDriverNames kDriverNames = {
        "Preamp Mono Source Select", "Preamp Stereo Source Select", "Preamp Socket Driver", false};
    mSource = new cInputSourceSelection(this, "cPreampForm", mUi->mSourcePanel, mUi->mSourcePanel, kDriverNames);
    PlaceSourceBlock();
    mUi->mSourceSpot->hide();
    mListTop = mSource->GetSourceList(false)->y();
    mReceiver = new cExternalDevicePreampPanel(mUi->mRFInfoPanel, this);
    mReceiver->setObjectName(QString::fromLatin1(cExternalDevicePreampPanel::kObjectName));
    mReceiver->setGeometry(cQRVScreenScaling::GetScaledGeometry(1, 32, 150, 150));
    mUi->mRFSpot->hide();
    mUi->mRFPressCatcher->hide();
    mUi->mRFPressCatcher->raise();
    connect(mUi->mRFPressCatcher, &cColouredWidget::Pressed, this,
            [this](QPoint) { DisplayExternalDeviceAssociatePopup(); });
    // The panel cannot call up into the form: it tells, and the form decides.
    connect(mReceiver, &cExternalDevicePreampPanel::AssociationMayHaveChanged, this,
            &cPreampForm::ShowExternalDevicePreampPanel);
    connect(mSource, &cInputSourceSelection::PatchReread, this, [this](cAudioSendPoint*) { UpdateToReceivePoint(); });
    connect(mUi->mStereoMode, &cListSelectionWidget::CurrentIndexChanged, this, &cPreampForm::StereoImageModeChanged);
}

void cPreampForm::CreateModelPanels()
{
    cPreampModelImages* images = cPreampModelImages::Instance();
    mUi->BuildModels(this, images, GetControlFlags());
    mDualStageRotaries = {mUi->mHarmonic, mUi->mBias, mUi->mGridResonance, mUi->mOutTrim};
    mSingleStageRotaries = {mUi->mTSVType, mUi->mTSVDrive, mUi->mTSVLevel};
    connect(mUi->mModelIn, &cSwitchWidget::StateChangedSignal, this, &cPreampForm::PreampModelInStateChanged);
    connect(mUi->mTSVIn, &cSwitchWidget::StateChangedSignal, this, &cPreampForm::PreampModelInStateChanged);
}

void cPreampForm::CreateSetupMenu()
{
    const QColor green = QColor(0, 255, 0, 190).darker(200);
    const QSize size = cQRVScreenScaling::GetScaledGeometry(0, 0, 400, 400).size();
    cFormContextMenu* menu =
        cProcessingTabForm::CreateSetupMenu(size, tr("Preamp Options"), tr("Global Input Channels\nPreamp Option"),
                                            QStringLiteral("InputPreAmpOptions"), green);
    mOptions = new cGlobalPreAmpOptions(*this, menu->mMenuPanel);
    AddChildForm(mOptions);
    mOptions->show();
    connect(menu, &cFormContextMenu::Opened, mOptions, &cGlobalPreAmpOptions::SetChannelNames);
}

void cPreampForm::CreateStaticAssignments()
{
    // The option follows the input: "%d" takes the channel number, and the parameter moves by one
    // per input from 0x1000.
    const QByteArray options = QByteArray::fromStdString(cBindingTable::EscapedPath(RackObjectPath(kOptionManager)));

    const QByteArray gain = Named("%s Preamp Gain Textfield");
    const QByteArray trim = Named("%s Preamp Trim Textfield");
    const QByteArray phantom = Named("%s Preamp 48V Switch");
    const QByteArray polarity = Named("%s Preamp Polarity Switch");
    const QByteArray bypass = Named("%s Preamp SRC Bypass Switch");

    // By index: the form reads the table's rows by them.
    sBindingRow rows[ROW_COUNT];
    rows[ROW_GAIN] = sBindingRow::Value(mUi->mGain, gain.constData(), kGainParameter)
                         .Format(&kGainFormat)
                         .Range(kGainLowest, kGainHighest)
                         .Fixed();
    rows[ROW_TRIM] = sBindingRow::Value(mUi->mTrim, trim.constData(), kTrimParameter)
                         .Format(&kTrimFormat)
                         .Range(kTrimLowest, kTrimHighest)
                         .Fixed();
    rows[ROW_PHANTOM_POWER] = sBindingRow::Switch(mUi->mPhantomPower, phantom.constData(), kPhantomPowerParameter).Fixed();
    rows[ROW_PAD] = sBindingRow::Switch(mUi->mPad, "Preamp Pad Switch", kPadParameter).Fixed();
    rows[ROW_POLARITY] = sBindingRow::Switch(mUi->mPolarity, polarity.constData(), kPolarityParameter).Fixed();
    rows[ROW_SRC_BYPASS] = sBindingRow::Switch(mUi->mSRCBypass, bypass.constData(), kSRCBypassParameter).Fixed();
    // Both models' In switches are the one In of the channel's model.
    rows[ROW_MODEL_IN] = sBindingRow::Switch(mUi->mModelIn, "Preamp Model In Switch", kModelInParameter).Fixed();
    rows[ROW_TSV_IN] = sBindingRow::Switch(mUi->mTSVIn, "Preamp Model TSV In Switch", kModelInParameter).Fixed();
    rows[ROW_TSV_TYPE] = sBindingRow::Value(mUi->mTSVType, "Preamp Model TSV Type Control", kTSVTypeParameter)
                             .Format(&FORMAT_NO_UNITS)
                             .Range(kTSVTypeLowest, kTSVTypeHighest)
                             .Fixed();
    // The models' own controls; the rotaries' values are words, the switches' bytes.
    rows[ROW_STAGE1_VALVE_TYPE] =
        sBindingRow::Switch(mUi->mStage1ValveType, "Preamp Model Stage 1 Valve Type", kStage1ValveTypeParameter).Fixed();
    rows[ROW_STAGE2_VALVE_TYPE] =
        sBindingRow::Switch(mUi->mStage2ValveType, "Preamp Model Stage 2 Valve Type", kStage2ValveTypeParameter).Fixed();
    rows[ROW_DRIVE] = sBindingRow::Switch(mUi->mDrive, "Preamp Model Drive Rotary", kDriveParameter).Fixed();
    const struct
    {
        int mRow;
        cRotaryWidget* mRotary;
        eBindingKind mKind;
        const char* mObject;
        UWORD mParameter;
        const cKVCCFormat* mFormat;
        UWORD mLower;
        UWORD mUpper;
    } rotaries[] = {
        {ROW_GRID_RESONANCE, mUi->mGridResonance, eBindingKind::VALUE, "Preamp Model Grid Resonance Control",
         kGridResonanceParameter, &kModelLevelFormat, kGridResonanceLowest, kGridResonanceHighest},
        // The bias steps through its 23 clip tables.
        {ROW_STAGE2_BIAS, mUi->mBias, eBindingKind::DELTA, "Preamp Model Stage 2 Bias Rotary", kStage2BiasParameter,
         &FORMAT_NO_UNITS, 0, kStage2BiasHighest},
        {ROW_HARMONIC, mUi->mHarmonic, eBindingKind::VALUE, "Preamp Model Harmonic Control", kHarmonicParameter,
         &kModelLevelFormat, kHarmonicLowest, kHarmonicHighest},
        {ROW_OUT_TRIM, mUi->mOutTrim, eBindingKind::VALUE, "Preamp Model Out Trim Control", kOutTrimParameter,
         &kModelLevelFormat, kOutTrimLowest, kOutTrimHighest},
        {ROW_TSV_LEVEL, mUi->mTSVLevel, eBindingKind::VALUE, "Preamp Model TSV Level Control", kOutTrimParameter,
         &kModelLevelFormat, kOutTrimLowest, kOutTrimHighest},
        {ROW_TSV_DRIVE, mUi->mTSVDrive, eBindingKind::VALUE, "Preamp Model TSV Drive Control", kTSVDriveParameter,
         &FORMAT_NO_UNITS, 0, kTSVDriveHighest},
    };
    for (const auto& r : rotaries) {
        const sBindingRow row =
            sBindingRow::Value(r.mRotary, r.mObject, r.mParameter).Format(r.mFormat).Range(r.mLower, r.mUpper).Fixed();
        rows[r.mRow] = r.mKind == eBindingKind::DELTA ? row.Delta() : row;
    }
    rows[ROW_GAIN_TRACKING] =
        sBindingRow::Switch(mUi->mGainTracking, "Preamp Gain Compensation Switch", kGainTrackingParameter).Fixed();
    rows[ROW_STEREO_MODE] =
        sBindingRow::List(mUi->mStereoMode->GetListbox(), "Preamp Stereo Image Mode Select", kStereoModeParameter).Fixed();
    // The width box shows its table's text its own way.
    rows[ROW_STEREO_WIDTH] = sBindingRow::Data(mUi->mStereoWidth, "Preamp Stereo Image Width Textfield",
                                               kStereoWidthParameter, cProjectUIUtility::GetStereoWidthRepresentedData())
                                 .NotShown()
                                 .Fixed();
    rows[ROW_PREAMP_ON_SURFACE] =
        sBindingRow::Switch(mUi->mPreampOnSurface, "Preamp Preamp On Surface Switch", kOptionParameter)
            .At(options.constData())
            .Stride(1);
    rows[ROW_VIRTUAL_SOUND_CHECK] =
        sBindingRow::Switch(mUi->mVirtualSoundCheck, "Preamp Revavir AzaviVezuz Switch", kVirtualSoundCheckSwitchParameter)
            .Fixed();

    cBindingTable& table = MakeBindings("Preamp", kSelector);
    // The hardware controller and remote maps know these drivers by their own names.
    table.SetScreenPrefix(false);
    BindRows(rows, ROW_COUNT);
    // The option value, as the rack holds it for the input: 0 puts the preamp on the surface. A
    // driver of its own hears it, whatever the button shows.
    {
        cMessagesPollLocker optionLock;
        mOptionDriver = new cSwitchWidgetDriver("Preamp Option Driver", nullptr, nullptr);
    }
    connect(mOptionDriver, &cSwitchWidgetDriver::Pressed, this, &cPreampForm::PreampOptionChanged,
            Qt::QueuedConnection);
    const struct
    {
        int mRow;
        cTwinTextWidget* mReadOut;
        cRotaryWidget* mRotary;
    } readOuts[] = {
        {ROW_HARMONIC, mUi->mHarmonicReadOut, mUi->mHarmonic},
        {ROW_STAGE2_BIAS, mUi->mBiasReadOut, mUi->mBias},
        {ROW_GRID_RESONANCE, mUi->mGridResonanceReadOut, mUi->mGridResonance},
        {ROW_OUT_TRIM, mUi->mOutTrimReadOut, mUi->mOutTrim},
        {ROW_TSV_DRIVE, mUi->mTSVDriveReadOut, mUi->mTSVDrive},
        {ROW_TSV_LEVEL, mUi->mTSVLevelReadOut, mUi->mTSVLevel},
    };
    for (const auto& r : readOuts) {
        if (auto* driver = GetBindings()->Wrapper<cUserControlDriverWrapper>(r.mRow))
            r.mReadOut->ConnectToValueInterpreter(driver->GetValueInterpreter());
        r.mReadOut->ConnectToExternalControlState(r.mRotary);
        // A press on the figures hands the rotary to the surface or takes it back.
        connect(r.mReadOut, &cTwinTextWidget::MousePressed, r.mRotary, &cUserControl::PublicToggleConnection);
    }
    if (auto* type = GetBindings()->Wrapper<cUserControlDriverWrapper>(ROW_TSV_TYPE)) {
        mTSVTypeValue = type->GetValueInterpreter();
        connect(mTSVTypeValue, &cKVCCValueInterpreterQObject::ValueChanged, this,
                &cPreampForm::PreampModelTSVTypeChanged);
    }

    // The gain reads 20 dB lower while the pad is in.
    auto* gainDriver = GetBindings()->Wrapper<cUserControlDriverWrapper>(ROW_GAIN);
    cMessagesPollLocker lock;
    if (gainDriver != nullptr) {
        const QByteArray name = Named("%s Preamp Pad Exponent Switcher");
        mPadExponent = new cKVCCExponentSwitcher(name.constData(), gainDriver->GetValueInterpreter(), 0, -5120);
    }
    mModelType = new cPreampModelTypeWatcher("Preamp Model Mode Control");
    connect(mModelType, &cPreampModelTypeWatcher::preampModelTypeChanged, this, &cPreampForm::PreampModelModeChanged,
            Qt::QueuedConnection);
    const std::string path = SurfaceObjectPath(kSelector);
    if (mPadExponent != nullptr)
        mPadExponent->Link(path.c_str(), kPadParameter, 0);
    mModelType->Link(path.c_str(), kModelTypeParameter, 0, 1);
    mSceneSafeDriver = new cSwitchControlDriverWrapper(mUi->mSceneSafe, "Preamp Scene Safe Switch");
    mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(mUi->mTrimMeter, "Preamp Trim Meter");
    mModelMeterDriver = new cStereoReadyMeterDriverWrapper(mUi->mDSVMeter, "Preamp Model Meter");
    mTSVMeterDriver = new cStereoReadyMeterDriverWrapper(mUi->mTSVMeter, "Preamp Model TSV Meter");
    // Read period 50 and polling: values set here raise no signals, values from the rack do.
    mVirtualSoundCheckMode =
        new cQtSignalSlotSwitchDriver(QString::asprintf("%s Preamp Revavir AzaviVezuz Mode", "PreampForm").toLatin1().constData(), 50, true);
    connect(mVirtualSoundCheckMode, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cPreampForm::VirtualSoundCheckModeChanged, Qt::QueuedConnection);
    const std::string mapper = RackObjectPath("Channel Mapper");
    mVirtualSoundCheckMode->Link(mapper.c_str(), kVirtualSoundCheckModeParameter, 0, 1, true);
}

void cPreampForm::CreatePermissionBlocks()
{
    mPreampBlock =
        new cPermissionBlockingWidget(mUi->mPreampPanel, this, eUserPermissions(kPreampPermission), true);
    mStereoBlock =
        new cPermissionBlockingWidget(mUi->mStereoImagePanel, this, eUserPermissions(kPreampPermission), true);
    new cPermissionBlockingWidget(mUi->mPreampOnSurface, this, eUserPermissions(kControlSetupPermission), true);
    new cPermissionBlockingWidget(mUi->mVirtualSoundCheck, this, eUserPermissions(kVirtualSoundCheckPermission), true);
}

void cPreampForm::CreateHighlights()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    const double scale = cScreenScaling::GetScalingFactor();
    const struct
    {
        QWidget* mOver;
        const char* mName;
        eCopyPasteResetTarget mTarget;
        int mCorners;
    } copies[] = {
        {mUi->mTrimPanel, "CPRTrimHighlightWidget", DIGITAL_ATTENUATOR_TARGET, 3},
        {mUi->mPreampPanel, "CPRPreampHighlightWidget", PREAMP_TARGET, 3},
        {mUi->mStereoImagePanel, "CPRStereoImageHighlightWidget", STEREO_IMAGE_TARGET, 3},
        {mUi->mModelPanel, "CPRPreampModelEmptyHighlightWidget", PREAMP_MODEL_TARGET, 0},
        {mUi->mDualStage, "CPRPreampModelDSVHighlightWidget", PREAMP_MODEL_TARGET, 15},
        {mUi->mSingleStage, "CPRPreampModelTSVHighlightWidget", PREAMP_MODEL_TARGET, 15},
    };
    for (const auto& c : copies) {
        auto* frame = new cCPRHighlightWidget(c.mOver, c.mTarget, QString(), QString(), QColor(0, 0, 0, 0));
        frame->setObjectName(QString::fromLatin1(c.mName));
        frame->setGeometry(QRect(QPoint(0, 0), c.mOver->size()));
        frame->SetRoundedCornerFlags(c.mCorners);
        if (c.mTarget == STEREO_IMAGE_TARGET)
            frame->SetIndicatorIconSize(QSize(qRound(240 * scale), qRound(40 * scale)));
        frame->hide();
        if (copyPasteReset != nullptr)
            copyPasteReset->ConnectCPRHighlightWidget(frame);
        if (c.mOver == mUi->mTrimPanel)
            mPanelCopyHighlights[0] = frame;
        else if (c.mOver == mUi->mPreampPanel)
            mPanelCopyHighlights[1] = frame;
    }
    const struct
    {
        QWidget* mOver;
        cUIListenManager::eMonitorSourcePoint mPoint;
    } listens[] = {
        {mUi->mTrimPanel, cUIListenManager::MONITOR_TRIM},
        {mUi->mPreampPanel, cUIListenManager::MONITOR_PREAMP},
    };
    for (size_t i = 0; i < 2; ++i) {
        auto* frame = new cListenHighlightWidget(listens[i].mOver, listens[i].mPoint, QStringLiteral("Listen"));
        frame->setGeometry(QRect(QPoint(0, 0), listens[i].mOver->size()));
        frame->SetRoundedCornerFlags(3);
        frame->hide();
        if (listen != nullptr)
            listen->ConnectListenHighlightWidget(frame);
        mPanelListenHighlights[i] = frame;
    }
}

void cPreampForm::UpdateHighlight(size_t panel, bool show)
{
    cCPRHighlightWidget* copy = mPanelCopyHighlights[panel];
    cListenHighlightWidget* frame = mPanelListenHighlights[panel];
    // A panel that shows nothing offers nothing to copy or listen to.
    if (copy != nullptr)
        copy->SetIgnoreVisibilityChanges(!show);
    if (frame != nullptr)
        frame->SetIgnoreVisibilityChanges(!show);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    if (copy != nullptr && copyPasteReset != nullptr && copyPasteReset->PendingTask() != NO_TASK)
        copy->setVisible(show);
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    if (frame != nullptr && listen != nullptr && listen->IsListenSwitchOn())
        frame->setVisible(show);
}

void cPreampForm::LinkMeters()
{
    if (GetChannel() == nullptr)
        return;
    const bool stereo = GetChannel()->IsStereo();
    if (mTrimMeterDriver != nullptr) {
        mTrimMeterDriver->SetStereo(stereo);
        cGUIMeteringUtility::LinkToMeteringRepeater(mTrimMeterDriver, GetChannel()->GetPostDigitalAttenMeterPoint());
    }
    // A mix channel's external input has no preamp model to meter.
    if (!GetChannel()->IsInput())
        return;
    for (cStereoReadyMeterDriverWrapper* model : {mModelMeterDriver, mTSVMeterDriver}) {
        if (model == nullptr)
            continue;
        model->SetStereo(stereo);
        cGUIMeteringUtility::LinkToMeteringRepeater(model, GetChannel()->GetPostPreampModelMeterPoint());
    }
}

bool cPreampForm::TakesChannel(const cChannel* channel) const
{
    return channel != nullptr && channel->HasChannelTypeGotPreamp();
}

void cPreampForm::ChannelChanged(cChannel* previous)
{
    cChannel* channel = GetChannel();
    if (previous != nullptr) {
        disconnect(previous, nullptr, this, nullptr);
        if (previous->IsInput() && !channel->IsInput())
            for (cStereoReadyMeterDriverWrapper* model : {mModelMeterDriver, mTSVMeterDriver})
                if (model != nullptr)
                    model->UnlinkMeters();
    }
    UpdateFormContextMenu();
    PreampModelModeChanged();

    const bool input = channel->IsInput();
    mHelpTag = input ? QStringLiteral("Preamp") : QStringLiteral("ExtIn");
    mUi->mModelEmptyText->setVisible(input);
    mUi->mModelPressCatcher->SetMouseReportingEnabled(input);
    if (!input && mLibrary->IsOpen())
        mLibrary->Close();
    ShowStereoImage(input && channel->IsStereo());
    LinkMeters();

    mSource->ChangeChannel(channel);
    connect(channel, &cChannel::virtualInputActiveChanged, this, &cPreampForm::UpdatePreampPanel);
    connect(channel, &cChannel::HasPreampChanged, this, &cPreampForm::UpdatePreampPanel);
    // The block follows the channel's own patch; a new virtual soundcheck source changes which
    // socket the switch stands for, so it re-reads the same way.
    connect(channel, &cChannel::VirtualSourceReceivePointUpdated, this,
            [this](cChannel* changed) { mSource->ReceivePointUpdated(changed); });
    UpdateToReceivePoint();
    UpdatePreampBlock();
    ReleaseBlockedGain();
    CreateDynamicChannelAssignments(0);
    mGainEditConfirmed = false;
}

void cPreampForm::UpdatePreampBlock()
{
    if (GetChannel() == nullptr)
        return;
    const eChannelStripType strip = GetChannel()->Key().mChannelStripType;
    const bool extIn = strip == CST_MONO_AUX || strip == CST_STEREO_AUX || strip == CST_MAIN ||
                       strip == CST_MONO_MATRIX || strip == CST_STEREO_MATRIX;
    mPreampBlock->SetPermission(eUserPermissions(extIn ? kExtInPermission : kPreampPermission));
}

void cPreampForm::ReleaseBlockedGain()
{
    if (mPreampBlock->IsBlocking())
        ReleaseFromRotary(mUi->mGain);
}

void cPreampForm::CreateDynamicChannelAssignments(UBYTE remove)
{
    // The option driver follows one input at a time: the old input's link goes first.
    if (mOptionInput >= 0)
        LinkOption(mOptionInput, 1);
    mOptionInput = -1;
    if (remove == 0 && GetChannel() != nullptr && GetChannel()->IsInput()) {
        RelinkBindings(int(GetChannel()->GetChannelNumber()));
        mOptionInput = int(GetChannel()->GetChannelNumber());
        LinkOption(mOptionInput, 0);
        return;
    }
    // Not an input: no option, so nothing is asked.
    RelinkBindings(-1);
    if (remove == 0)
        SetProtection(false);
}

void cPreampForm::LinkOption(int input, UBYTE remove)
{
    if (mOptionDriver == nullptr)
        return;
    const std::string options = RackObjectPath(kOptionManager);
    CreateAssignmentsUtility(options.c_str(), UWORD(PARAMETER_BASE + input), mOptionDriver->GetAudioObject()->GetName(),
                             PARAMETER_BASE, true, remove, 1);
}

void cPreampForm::PermissionChanged(bool, eUserPermissions permission)
{
    if (int(permission) == kControlSetupPermission)
        UpdateFormContextMenu();
}

void cPreampForm::UpdateFormContextMenu()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    const bool allowed = profiles != nullptr &&
                         profiles->GetCurrentUserPermission(eUserPermissions(kControlSetupPermission));
    const bool enable = allowed && GetChannel() != nullptr && GetChannel()->IsInput();
    mSetupMenuEnabled = enable;
    SetContextMenuEnabled(enable);
    if (!enable)
        GetSetupMenu()->ColouredWidgetVisibility(false);
}

void cPreampForm::AboutToShowForm()
{
    // An unapplied choice does not outlive the tab.
    mSource->Reread();
    cFormBase::AboutToShowForm();
}

void cPreampForm::AboutToHideForm()
{
    mGainEditConfirmed = false;
    CloseAssociatePopup();
    cFormBase::AboutToHideForm();
}

#include "moc_PreampForm.cpp"
