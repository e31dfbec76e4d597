#include "TouchScreen/Forms/Processing/ParametricForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/EQUserControlVisibilityManager.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PFBand.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/PEQOptionsForm.h"
#include "TouchScreen/Forms/Processing/ProcessingTabWidgets.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <algorithm>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";

// The selector lays each band out from 0x1030 + 5 x band.
constexpr UWORD kBandBase = 0x1030;
constexpr UWORD kBandStride = 5;
enum eBandParameter : UWORD
{
    BAND_WIDTH = 0,
    BAND_FREQUENCY = 1,
    BAND_GAIN = 2,
    BAND_RANGE = 3,
    BAND_BYPASS = 4,
};
constexpr UWORD kEQBypass = 0x1044;
constexpr UWORD kLFType = 0x1045;
constexpr UWORD kHFType = 0x1046;

// The graph's four-band driver: each kind of value for bands 0 to 3 from its first parameter.
constexpr UWORD kGraphGain = 0x100A;
constexpr UWORD kGraphFrequency = 0x100E;
constexpr UWORD kGraphWidth = 0x1012;
constexpr UWORD kGraphLFType = 0x1016;
constexpr UWORD kGraphHFType = 0x1019;
constexpr UWORD kGraphBandBypass = 0x101E;
constexpr UWORD kGraphRange = 0x1022;
constexpr UWORD kGraphEQBypass = 0x1005;

constexpr int kBandX[cParametricForm::kBands] = {140, 270, 400, 530};
constexpr int kBypassX[cParametricForm::kBands] = {140, 270, 410, 540};

// "EQ" for inputs and groups, "PEQ" for auxes, the main and matrices, "Parameters" for the
// returns.
constexpr sChannelPermission kPermissions[] = {
    {CST_INPUT, 12},       {CST_MONO_GROUP, 12},    {CST_STEREO_GROUP, 12}, {CST_MONO_AUX, 18},
    {CST_STEREO_AUX, 18},  {CST_MAIN, 18},          {CST_MONO_MATRIX, 18},  {CST_STEREO_MATRIX, 18},
    {CST_FX_RETURN, 26},
};

// At the touch screen's size "10.00 kHz" in the 12-point white is wider than the 80-pixel box;
// the 9-point white keeps the widest value inside it.
const sFontStyle& ValueFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite9);
}

} // namespace

// The widget tree of the form at the 1024 x 768 design size.
struct Ui_cParametricForm
{
    cStereoReadyMeterContainer* mPEQOutputMeter = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cSwitchWidget* mLFBandTypeSwitch = nullptr;
    cSwitchWidget* mHFBandTypeSwitch = nullptr;
    cValueWidget* mFrequency[cParametricForm::kBands] = {};
    cValueWidget* mWidth[cParametricForm::kBands] = {};
    cValueWidget* mGain[cParametricForm::kBands] = {};
    cSwitchWidget* mBypass[cParametricForm::kBands] = {};
    QFlags<cControlData::ControlFlags> mControlFlags;

    void setupUi(QWidget* form, QFlags<cControlData::ControlFlags> flags)
    {
        mControlFlags = flags;
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cParametricForm"));
        form->resize(790, 560);
        form->setStyleSheet(QStringLiteral("color: rgb(208,208,208);\nfont: 13pt \"Arial\";"));

        mPEQOutputMeter = new cStereoReadyMeterContainer(form);
        mPEQOutputMeter->setObjectName(QStringLiteral("mPEQOutputMeter"));
        mPEQOutputMeter->setGeometry(764, 10, 16, 334);
        mPEQOutputMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        mPEQOutputMeter->setMinimumWidth(16);

        mInOutComponentPanel = new cStyledPanel(form);
        mInOutComponentPanel->setObjectName(QStringLiteral("mInOutComponentPanel"));
        mInOutComponentPanel->setGeometry(10, 350, 770, 200);
        mInOutComponentPanel->setMinimumHeight(200);
        QFont panelFont(QStringLiteral("Arial"), 13);
        panelFont.setWeight(QFont::Normal);
        mInOutComponentPanel->setFont(panelFont);

        static const char* const kBandKeys[cParametricForm::kBands] = {"LF", "LM", "HM", "HF"};
        for (int band = 0; band < cParametricForm::kBands; ++band) {
            mBypass[band] = new cSwitchWidget(mInOutComponentPanel);
            mBypass[band]->setObjectName(QStringLiteral("m%1BandBypassSwitch").arg(kBandKeys[band]));
            mBypass[band]->setGeometry(kBypassX[band], 20, band == 0 ? 81 : 80, band == 0 ? 141 : 140);
            mBypass[band]->hide();
        }
        mLFBandTypeSwitch = new cSwitchWidget(mInOutComponentPanel);
        mLFBandTypeSwitch->setObjectName(QStringLiteral("mLFBandTypeSwitch"));
        mLFBandTypeSwitch->setGeometry(50, 40, 46, 106);
        for (int band = 0; band < cParametricForm::kBands; ++band) {
            const QString key = QString::fromLatin1(kBandKeys[band]);
            mFrequency[band] = Box(QStringLiteral("m%1BandFrequencyTextField").arg(key), kBandX[band], 30);
            mWidth[band] = Box(QStringLiteral("m%1BandWidthTextField").arg(key), kBandX[band], 80);
            mGain[band] = Box(QStringLiteral("m%1BandGainTextField").arg(key), kBandX[band], 130);
        }
        mHFBandTypeSwitch = new cSwitchWidget(mInOutComponentPanel);
        mHFBandTypeSwitch->setObjectName(QStringLiteral("mHFBandTypeSwitch"));
        mHFBandTypeSwitch->setGeometry(650, 40, 46, 106);

        // The value boxes lie above the hidden bypass switches that share their place.
        for (cSwitchWidget* bypass : mBypass)
            bypass->raise();
        for (QObject* child : mInOutComponentPanel->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget != nullptr && std::find(std::begin(mBypass), std::end(mBypass), widget) == std::end(mBypass))
                widget->raise();
        }
    }

    cValueWidget* Box(const QString& name, int x, int y)
    {
        auto* box = new cValueWidget(mControlFlags, mInOutComponentPanel);
        box->setObjectName(name);
        box->setGeometry(x, y, 80, 40);
        return box;
    }
};

cParametricForm::cParametricForm(const cControlData& controlData, bool fxUnitMode, QWidget* parent)
    : cProcessingTabForm(controlData, parent)
    , mUi(std::make_unique<Ui_cParametricForm>())
    , mFXUnitMode(fxUnitMode)
    , mPopupWidth(UWORD(cQRVScreenScaling::Scaled(250)))
    , mPopupHeight(UWORD(cQRVScreenScaling::Scaled(380)))
{
    // Named before the description applies its default name.
    setObjectName(QStringLiteral("%1ParametricForm").arg(fxUnitMode ? QStringLiteral("FX") : QStringLiteral("Channel")));
    mHelpTag = QStringLiteral("PEQ");
    mUi->setupUi(this, GetControlFlags());
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));

    CreateUI();
    if (!mFXUnitMode)
        CreateSetupMenuPopup();
    CreateStaticAssignments();
    FollowSelectedChannel();
}

cParametricForm::~cParametricForm()
{
    // The links go first, then the visibility drivers, which the syscall thread calls, with their
    // managers, all under the messages-poll lock.
    ReleaseBindings();
    {
        cMessagesPollLocker lock;
        for (cEQUserControlVisibilityManager*& manager : mVisibilityManagers) {
            delete manager;
            manager = nullptr;
        }
        for (cUserControlVisibilityDriver*& driver : mVisibilityDrivers) {
            delete driver;
            driver = nullptr;
        }
    }
    mUi.reset();
}

const char* cParametricForm::BandName(eBand band)
{
    static const char* const names[kBands] = {"LF", "LM", "HM", "HF"};
    return names[band < kBands ? band : 0];
}

QByteArray cParametricForm::DriverName(const char* format, eBand band) const
{
    const char* mode = mFXUnitMode ? "FX Unit" : "Channel";
    const QByteArray name = QString::asprintf(format, mode, BandName(band)).toLatin1();
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name.constData()).mName);
}

cSwitchWidget* cParametricForm::GetBandTypeSwitch(eBand band) const
{
    if (band == BAND_LF)
        return mUi->mLFBandTypeSwitch;
    if (band == BAND_HF)
        return mUi->mHFBandTypeSwitch;
    return nullptr;
}

void cParametricForm::CreateUI()
{
    mGraph = new cParametricWidget(*this, this);
    mGraph->setObjectName(QStringLiteral("mPEQGraph"));
    mGraph->setEnabled(true);
    mGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(10, 10, 748, 334));
    mGraph->lower();
    mUi->mInOutComponentPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));

    mInOutSwitch = new cSwitchWidget(mUi->mInOutComponentPanel);
    mInOutSwitch->setObjectName(QStringLiteral("PEQInOutSwitch"));
    // Lit and reading "In" while the bypass parameter is 0.
    mInOutSwitch->SetInverted(true);
    mInOutSwitch->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));
    mInOutSwitch->move(cQRVScreenScaling::Scaled(14), cQRVScreenScaling::Scaled(160));
    SetSwitchStyleAndFonts(mInOutSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mInOutSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Processing control"),
                               QCoreApplication::translate("cUICommonTr", "In", "Processing control"));

    const sProcessingFrame frames[] = {
        {this, mFXUnitMode ? FX_UNIT_PEQ_TARGET : CHANNEL_PEQ_TARGET, "CPRParametricHighlightWidget",
         cUIListenManager::MONITOR_PEQ, 0, mGraph->geometry(), true},
    };
    CreateFrames(frames);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;

    const eCopyPasteResetTarget firstGainTarget = mFXUnitMode ? FX_UNIT_PEQ_LF_GAIN_TARGET : CHANNEL_PEQ_LF_GAIN_TARGET;
    for (int band = 0; band < kBands; ++band) {
        sBandWidgets& widgets = mBands[size_t(band)];
        widgets.mFrequency = mUi->mFrequency[band];
        widgets.mWidth = mUi->mWidth[band];
        widgets.mGain = mUi->mGain[band];
        widgets.mBypass = mUi->mBypass[band];
        const QString style = QStringLiteral("PEQ_BAND_%1").arg(band + 1);
        for (cValueWidget* box : {widgets.mFrequency, widgets.mWidth, widgets.mGain}) {
            box->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
            box->SetCustomStyle(style);
            box->setFixedSize(cQRVScreenScaling::Scaled(80), cQRVScreenScaling::Scaled(40));
        }
        // Shown only while a reset is pending.
        auto* highlight = new cCPRHighlightWidget(mUi->mInOutComponentPanel,
                                                  eCopyPasteResetTarget(firstGainTarget + band), QString(), QString(),
                                                  QColor(0, 0, 0, 0));
        highlight->setGeometry(widgets.mGain->geometry().adjusted(-5, -5, 5, 5));
        highlight->SetIndicatorIconSize(QSize(cQRVScreenScaling::Scaled(120), cQRVScreenScaling::Scaled(20)));
        highlight->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite10));
        highlight->SetImageOffset(0);
        highlight->mHideDuringCopy = true;
        highlight->mHideDuringPaste = true;
        highlight->SetRoundedCornerFlags(6);
        highlight->hide();
        if (copyPasteReset != nullptr)
            copyPasteReset->ConnectCPRHighlightWidget(highlight);
        widgets.mGainHighlight = highlight;

        SetSwitchStyleAndFonts(widgets.mBypass, QStringLiteral("LATCHING_GREY_GREEN"));
        widgets.mBypass->hide();
    }
    SetSwitchStyleAndFonts(mUi->mLFBandTypeSwitch, QStringLiteral("LF_EQ_TYPE_SWITCH"));
    SetSwitchStyleAndFonts(mUi->mHFBandTypeSwitch, QStringLiteral("HF_EQ_TYPE_SWITCH"));
    CreateBandTypeDrivers(BAND_LF);
    CreateBandTypeDrivers(BAND_HF);

    const QByteArray peq = DriverName("%s PEQ Graph Widget");
    const QByteArray hpf = DriverName("%s HPF Graph Widget");
    const QByteArray lpf = DriverName("%s LPF Graph Widget");
    if (mFXUnitMode) {
        mGraph->Init(peq.constData(), PEQ_MODE_FOUR_BANDS, hpf.constData(), lpf.constData());
        mGraph->SetFillSeparateCurves(true);
    } else {
        mGraph->Init(peq.constData(), PEQ_MODE_INPUT_CHANNEL, hpf.constData(), lpf.constData());
    }

    for (const sBandWidgets& widgets : mBands) {
        for (cValueWidget* box : {widgets.mFrequency, widgets.mWidth, widgets.mGain})
            connect(box, &cUserControl::ConnectionChanged, this, &cParametricForm::GraphRepresentedTextFieldSelected);
    }
    connect(this, &cParametricForm::RequestPEQGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectPEQBand);

    mUi->mPEQOutputMeter->Init(-12288, 0);
    mUi->mPEQOutputMeter->ShowScaleNumbers(true);
    mMeterDriver = new cStereoReadyMeterDriverWrapper(mUi->mPEQOutputMeter, DriverName("%s PEQ Out Meter").constData());

    mLibrary = new cLibraryForm(this, mFXUnitMode ? LIBRARY_TYPE_FX_PEQ : LIBRARY_TYPE_PEQ);

    CreatePermissionsBlocks(kPermissions, eBlockedControls::RELEASE);
}

void cParametricForm::CreateBandTypeDrivers(eBand band)
{
    const bool lf = band == BAND_LF;
    const int index = lf ? 0 : 1;
    sBandWidgets& widgets = mBands[band];
    mTypeDrivers[size_t(index)] = new cEQTypeSwitchDriverWrapper(
        GetBandTypeSwitch(band), DriverName(lf ? "%s PEQ Low Shelf Switch" : "%s PEQ High Shelf Switch").constData(),
        lf ? cEQTypeSwitchDriver::EQ_FREQUENCY_LF : cEQTypeSwitchDriver::EQ_FREQUENCY_HF);
    auto* manager = new cEQUserControlVisibilityManager(GetExternalControllerManager());
    manager->Init(widgets.mFrequency, widgets.mWidth, widgets.mGain, widgets.mGainHighlight);
    mVisibilityManagers[size_t(index)] = manager;
    const QByteArray name =
        DriverName(lf ? "%s PEQ Low Shelf Visibility Manager" : "%s PEQ High Shelf Visibility Manager");
    cMessagesPollLocker lock;
    mVisibilityDrivers[size_t(index)] = new cUserControlVisibilityDriver(manager, name.constData());
}

void cParametricForm::CreateSetupMenuPopup()
{
    QColor blue(0, 0, 255, 190);
    blue = blue.darker(200);
    cFormContextMenu* menu = CreateSetupMenu(QSize(mPopupWidth, mPopupHeight), tr("PEQ Options"),
                                             tr("Global Input Channels\nPEQ Options"), QStringLiteral("PEQOptions"), blue);
    mOptionsForm = new cPEQOptionsForm(*this, menu->mMenuPanel);
    AddChildForm(mOptionsForm);
    mOptionsForm->setGeometry(0, 0, mPopupWidth, mPopupHeight);
    mOptionsForm->show();
    mGraph->SetFillSeparateCurves(mOptionsForm->GetFillCurves());
    connect(mOptionsForm, &cPEQOptionsForm::FillCurvesOptionChanged, mGraph, &cParametricWidget::SetFillSeparateCurves);
}

void cParametricForm::CreateStaticAssignments()
{
    // The table prefixes driver rows itself; OBJECT rows name their objects in full.
    auto unprefixed = [this](const char* format, eBand band = BAND_LF) {
        const char* mode = mFXUnitMode ? "FX Unit" : "Channel";
        return QString::asprintf(format, mode, BandName(band)).toLatin1();
    };
    const QByteArray inOut = unprefixed("%s PEQ In Out Switch");
    QByteArray frequency[kBands], width[kBands], gain[kBands], bypass[kBands], type[kBands], visibility[kBands];
    for (int b = 0; b < kBands; ++b) {
        const eBand band = eBand(b);
        frequency[b] = unprefixed("%s PEQ %s Freq TFT Edit Box", band);
        width[b] = unprefixed("%s PEQ %s Width TFT Edit Box", band);
        gain[b] = unprefixed("%s PEQ %s Gain TFT Edit Box", band);
        bypass[b] = unprefixed("%s PEQ %s Band Bypass Switch", band);
        if (band == BAND_LF || band == BAND_HF) {
            const cNetObject* typeObject = mTypeDrivers[band == BAND_LF ? 0 : 1]->GetAudioObject();
            if (typeObject != nullptr)
                type[b] = typeObject->GetName();
            visibility[b] = DriverName(band == BAND_LF ? "%s PEQ Low Shelf Visibility Manager"
                                                       : "%s PEQ High Shelf Visibility Manager");
        }
    }

    std::vector<sBindingRow> rows;
    rows.reserve(64);
    rows.push_back(sBindingRow::Switch(mInOutSwitch, inOut.constData(), kEQBypass).Fixed());
    for (int b = 0; b < kBands; ++b) {
        const sBandWidgets& widgets = mBands[size_t(b)];
        const UWORD base = UWORD(kBandBase + kBandStride * b);
        const sBindingRow frequencyRow =
            sBindingRow::Value(widgets.mFrequency, frequency[b].constData(), UWORD(base + BAND_FREQUENCY)).Fixed();
        const ProcessingTabWidgets::sEQBandLimits& limits = ProcessingTabWidgets::kEQFrequencyRanges[b];
        rows.push_back(frequencyRow.Format(&FORMAT_FREQ_HZ).Range(limits.mLowest, limits.mHighest));
        // After its value row: the range row shares that row's driver.
        rows.push_back(frequencyRow.RangeFrom(UWORD(base + BAND_RANGE)));
        rows.push_back(sBindingRow::Data(widgets.mWidth, width[b].constData(), UWORD(base + BAND_WIDTH),
                                         cProjectUIUtility::GetPEQWidthRepresentedData())
                           .Fixed());
        rows.push_back(sBindingRow::Value(widgets.mGain, gain[b].constData(), UWORD(base + BAND_GAIN))
                           .Format(&FORMAT_GAIN_DB_1DP)
                           .Range(ProcessingTabWidgets::kEQGainLower, ProcessingTabWidgets::kEQGainUpper)
                           .Fixed());
        if (b == BAND_LF || b == BAND_HF) {
            const UWORD typeParameter = b == BAND_LF ? kLFType : kHFType;
            if (!type[b].isEmpty())
                rows.push_back(sBindingRow::Object(type[b].constData(), PARAMETER_BASE, typeParameter).Fixed());
            rows.push_back(sBindingRow::Object(visibility[b].constData(), PARAMETER_BASE, typeParameter)
                               .Direction(eLinkDirection::FROM)
                               .Fixed());
        }
        // Lit while the band is in.
        widgets.mBypass->SetInverted(true);
        rows.push_back(sBindingRow::Switch(widgets.mBypass, bypass[b].constData(), UWORD(base + BAND_BYPASS)).Fixed());
    }

    // The graphs' drivers: which of the selector's parameters reach which of theirs.
    const QByteArray hpf = DriverName("%s HPF Graph Widget");
    const QByteArray lpf = DriverName("%s LPF Graph Widget");
    const QByteArray graph = DriverName("%s PEQ Graph Widget");
    struct sGraphLink
    {
        const QByteArray* mObject;
        UWORD mObjectParameter;
        UWORD mParameter;
        bool mBoth;
    };
    std::vector<sGraphLink> links;
    if (!mFXUnitMode)
        links = {{&hpf, 0x1001, 0x1004, false}, {&hpf, 0x1002, 0x1003, true}, {&hpf, 0x1003, 0x1005, false},
                 {&lpf, 0x1000, 0x1007, false}, {&lpf, 0x1001, 0x1006, true}};
    for (UWORD band = 0; band < kBands; ++band) {
        const UWORD base = UWORD(kBandBase + kBandStride * band);
        links.push_back({&graph, UWORD(kGraphRange + band), UWORD(base + BAND_RANGE), false});
        links.push_back({&graph, UWORD(kGraphFrequency + band), UWORD(base + BAND_FREQUENCY), true});
        links.push_back({&graph, UWORD(kGraphWidth + band), UWORD(base + BAND_WIDTH), true});
        links.push_back({&graph, UWORD(kGraphGain + band), UWORD(base + BAND_GAIN), true});
        links.push_back({&graph, UWORD(kGraphBandBypass + band), UWORD(base + BAND_BYPASS), true});
        if (band == BAND_LF)
            links.push_back({&graph, kGraphLFType, kLFType, false});
    }
    links.push_back({&graph, kGraphHFType, kHFType, false});
    links.push_back({&graph, kGraphEQBypass, kEQBypass, true});
    for (const sGraphLink& l : links)
        rows.push_back(sBindingRow::Object(l.mObject->constData(), l.mObjectParameter, l.mParameter)
                           .Direction(l.mBoth ? eLinkDirection::BOTH : eLinkDirection::FROM)
                           .Fixed());

    MakeBindings(mFXUnitMode ? "FX Unit PEQ" : "Channel PEQ", kSelector);
    BindRows(rows.data(), int(rows.size()));
}

bool cParametricForm::TakesChannel(const cChannel* channel) const
{
    return channel != nullptr && (channel->HasPEQ() || channel->HasFXUnitPEQ());
}

void cParametricForm::ChannelChanged(cChannel*)
{
    cChannel* channel = GetChannel();
    if (mMeterDriver != nullptr) {
        mMeterDriver->SetStereo(channel->IsStereo());
        cGUIMeteringUtility::LinkToMeteringRepeater(mMeterDriver, channel->GetPostPEQMeterPoint());
    }
    const bool input = channel->GetChannelType() == cChannel::CT_INPUT;
    mHelpSubTag = input ? QStringLiteral("PEQInput") : QString();
    if (!mFXUnitMode) {
        if (cPFBand* hpf = mGraph->GetPreampHPFBand())
            hpf->SetVisible(input);
        if (cPFBand* lpf = mGraph->GetPreampLPFBand())
            lpf->SetVisible(input);
        mGraph->update();
    }
}

void cParametricForm::GraphRepresentedTextFieldSelected(bool connectedToExternalControl)
{
    if (!connectedToExternalControl)
        return;
    const QObject* box = sender();
    for (int band = 0; band < kBands; ++band) {
        const sBandWidgets& widgets = mBands[size_t(band)];
        if (box == widgets.mFrequency || box == widgets.mWidth || box == widgets.mGain) {
            Q_EMIT RequestPEQGraphBandSelection(UBYTE(band));
            return;
        }
    }
}

#include "moc_ParametricForm.cpp"
