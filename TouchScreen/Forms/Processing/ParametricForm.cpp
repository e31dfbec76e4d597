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

#include <QColor>
#include <QCoreApplication>
#include <QFont>

#include <algorithm>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr UWORD kGainLower = 0x7100;
constexpr UWORD kGainUpper = 0x8F00;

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

struct sBandLimits
{
    UWORD mLowest;
    UWORD mHighest;
};
// Start ranges only: the selector's range links replace them.
constexpr sBandLimits kFrequencyRanges[cParametricForm::kBands] = {
    {10699, 26007},
    {14420, 36707},
    {32098, 54709},
    {41314, 56622},
};

constexpr int kBandX[cParametricForm::kBands] = {140, 270, 400, 530};
constexpr int kBypassX[cParametricForm::kBands] = {140, 270, 410, 540};

int Scaled(int length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}

// At the touch screen's size "10.00 kHz" in the 12-point white is wider than the 80-pixel box;
// the 9-point white keeps the widest value inside it.
const sFontStyle& ValueFont()
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? fonts->mWhite9 : none;
}

const sFontStyle& HighlightFont()
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? fonts->mWhite10 : none;
}

} // namespace

// The widget tree of the form at the 1024 x 768 design size.
struct cParametricForm::sUi
{
    cStereoReadyMeterContainer* mPEQOutputMeter = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cSwitchWidget* mLFBandTypeSwitch = nullptr;
    cSwitchWidget* mHFBandTypeSwitch = nullptr;
    cValueWidget* mFrequency[kBands] = {};
    cValueWidget* mWidth[kBands] = {};
    cValueWidget* mGain[kBands] = {};
    cSwitchWidget* mBypass[kBands] = {};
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

        static const char* const kBandKeys[kBands] = {"LF", "LM", "HM", "HF"};
        for (int band = 0; band < kBands; ++band) {
            mBypass[band] = new cSwitchWidget(mInOutComponentPanel);
            mBypass[band]->setObjectName(QStringLiteral("m%1BandBypassSwitch").arg(kBandKeys[band]));
            mBypass[band]->setGeometry(kBypassX[band], 20, band == 0 ? 81 : 80, band == 0 ? 141 : 140);
            mBypass[band]->hide();
        }
        mLFBandTypeSwitch = new cSwitchWidget(mInOutComponentPanel);
        mLFBandTypeSwitch->setObjectName(QStringLiteral("mLFBandTypeSwitch"));
        mLFBandTypeSwitch->setGeometry(50, 40, 46, 106);
        for (int band = 0; band < kBands; ++band) {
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
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<sUi>())
    , mFXUnitMode(fxUnitMode)
    , mPopupWidth(UWORD(Scaled(250)))
    , mPopupHeight(UWORD(Scaled(380)))
{
    // Named before the description applies its default name.
    setObjectName(QStringLiteral("%1ParametricForm").arg(fxUnitMode ? QStringLiteral("FX") : QStringLiteral("Channel")));
    mHelpTag = QStringLiteral("PEQ");
    mUi->setupUi(this, GetControlFlags());
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    setFixedSize(Scaled(790), Scaled(560));

    CreateUI();
    if (!mFXUnitMode)
        CreateSetupMenuPopup();
    CreateStaticAssignments();

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cParametricForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

cParametricForm::~cParametricForm()
{
    // The links go first, then the visibility drivers, which the syscall thread calls, with their
    // managers, all under the messages-poll lock.
    mBindings.reset();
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
    mInOutSwitch->setFixedSize(Scaled(55), Scaled(30));
    mInOutSwitch->move(Scaled(14), Scaled(160));
    SetSwitchStyleAndFonts(mInOutSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mInOutSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Out", "Processing control"),
                               QCoreApplication::translate("cUICommonTr", "In", "Processing control"));

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;

    mGraphHighlight = new cCPRHighlightWidget(this, mFXUnitMode ? FX_UNIT_PEQ_TARGET : CHANNEL_PEQ_TARGET, QString(),
                                              QString(), QColor(0, 0, 0, 0));
    mGraphHighlight->setGeometry(mGraph->geometry());
    mGraphHighlight->setFixedSize(mGraph->size());
    mGraphHighlight->setObjectName(QStringLiteral("CPRParametricHighlightWidget"));
    // The frames show only while their managers arm a task.
    mGraphHighlight->hide();
    if (copyPasteReset != nullptr)
        copyPasteReset->ConnectCPRHighlightWidget(mGraphHighlight);

    mListenHighlight = new cListenHighlightWidget(this, cUIListenManager::MONITOR_PEQ, QStringLiteral("Listen"));
    mListenHighlight->setGeometry(mGraph->geometry());
    mListenHighlight->setFixedSize(mGraph->size());
    mListenHighlight->hide();
    if (listen != nullptr)
        listen->ConnectListenHighlightWidget(mListenHighlight);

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
            box->setFixedSize(Scaled(80), Scaled(40));
        }
        // Shown only while a reset is pending.
        auto* highlight = new cCPRHighlightWidget(mUi->mInOutComponentPanel,
                                                  eCopyPasteResetTarget(firstGainTarget + band), QString(), QString(),
                                                  QColor(0, 0, 0, 0));
        highlight->setGeometry(widgets.mGain->geometry().adjusted(-5, -5, 5, 5));
        highlight->SetIndicatorIconSize(QSize(Scaled(120), Scaled(20)));
        highlight->SetFontStyle(HighlightFont());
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

    for (const sBandWidgets& widgets : mBands)
        for (cValueWidget* box : {widgets.mFrequency, widgets.mWidth, widgets.mGain})
            connect(box, &cUserControl::ConnectionChanged, this, &cParametricForm::GraphRepresentedTextFieldSelected);
    connect(this, &cParametricForm::RequestPEQGraphBandSelection, mGraph, &cParametricWidget::ExternalSelectPEQBand);

    mUi->mPEQOutputMeter->Init(-12288, 0);
    mUi->mPEQOutputMeter->ShowScaleNumbers(true);
    mMeterDriver = new cStereoReadyMeterDriverWrapper(mUi->mPEQOutputMeter, DriverName("%s PEQ Out Meter").constData());

    mLibrary = new cLibraryForm(this, mFXUnitMode ? LIBRARY_TYPE_FX_PEQ : LIBRARY_TYPE_PEQ);

    CreatePermissionsBlocks();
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
    mSetupMenu = new cFormContextMenu(QSize(mPopupWidth, mPopupHeight), this, tr("PEQ Options"), Qt::Vertical, blue);
    SetContextMenu(mSetupMenu);
    mSetupMenu->SetMenuPanelTitle(tr("Global Input Channels\nPEQ Options"));
    mSetupMenu->mHelpTag = QStringLiteral("PEQOptions");

    mOptionsForm = new cPEQOptionsForm(*this, mSetupMenu->mMenuPanel);
    AddChildForm(mOptionsForm);
    mOptionsForm->setGeometry(0, 0, mPopupWidth, mPopupHeight);
    mOptionsForm->show();
    mGraph->SetFillSeparateCurves(mOptionsForm->GetFillCurves());
    connect(mOptionsForm, &cPEQOptionsForm::FillCurvesOptionChanged, mGraph, &cParametricWidget::SetFillSeparateCurves);
}

void cParametricForm::CreateStaticAssignments()
{
    const std::string selectorPath = SurfaceObjectPath(kSelector);
    QByteArray selector = QByteArray::fromStdString(selectorPath);
    // The table reads the path as a format: a '%' of the host name stays a character.
    selector.replace('%', "%%");

    std::vector<QByteArray> names;
    names.reserve(64);
    std::vector<sBindingRow> rows;
    rows.reserve(64);
    auto row = [&](QObject* control, eBindingKind kind, const QByteArray& object, UWORD parameter,
                   eLinkDirection direction) -> sBindingRow& {
        names.push_back(object);
        sBindingRow r;
        r.mControl = control;
        r.mKind = kind;
        r.mObjectName = names.back().constData();
        r.mRemotePathFormat = selector.constData();
        r.mParameter = parameter;
        r.mDirection = direction;
        r.mPerChannel = false;
        rows.push_back(r);
        return rows.back();
    };
    // The table prefixes driver rows itself; OBJECT rows name their objects in full.
    auto unprefixed = [this](const char* format, eBand band = BAND_LF) {
        const char* mode = mFXUnitMode ? "FX Unit" : "Channel";
        return QString::asprintf(format, mode, BandName(band)).toLatin1();
    };

    row(mInOutSwitch, eBindingKind::SWITCH, unprefixed("%s PEQ In Out Switch"), kEQBypass, eLinkDirection::BOTH);
    for (int b = 0; b < kBands; ++b) {
        const eBand band = eBand(b);
        const sBandWidgets& widgets = mBands[size_t(b)];
        const UWORD base = UWORD(kBandBase + kBandStride * b);
        const QByteArray frequency = unprefixed("%s PEQ %s Freq TFT Edit Box", band);
        sBindingRow& value =
            row(widgets.mFrequency, eBindingKind::VALUE, frequency, UWORD(base + BAND_FREQUENCY), eLinkDirection::BOTH);
        value.mFormat = &FORMAT_FREQ_HZ;
        value.mLower = kFrequencyRanges[b].mLowest;
        value.mUpper = kFrequencyRanges[b].mHighest;
        // After its value row: the range row shares that row's driver.
        row(widgets.mFrequency, eBindingKind::VALUE, frequency, UWORD(base + BAND_RANGE), eLinkDirection::RANGE);
        sBindingRow& width = row(widgets.mWidth, eBindingKind::REPRESENTED_DATA,
                                 unprefixed("%s PEQ %s Width TFT Edit Box", band), UWORD(base + BAND_WIDTH),
                                 eLinkDirection::BOTH);
        width.mData = cProjectUIUtility::GetPEQWidthRepresentedData();
        sBindingRow& gain = row(widgets.mGain, eBindingKind::VALUE, unprefixed("%s PEQ %s Gain TFT Edit Box", band),
                                UWORD(base + BAND_GAIN), eLinkDirection::BOTH);
        gain.mFormat = &FORMAT_GAIN_DB_1DP;
        gain.mLower = kGainLower;
        gain.mUpper = kGainUpper;
        if (band == BAND_LF || band == BAND_HF) {
            const int index = band == BAND_LF ? 0 : 1;
            const UWORD type = band == BAND_LF ? kLFType : kHFType;
            const cNetObject* typeObject = mTypeDrivers[size_t(index)]->GetAudioObject();
            if (typeObject != nullptr)
                row(nullptr, eBindingKind::OBJECT, QByteArray(typeObject->GetName()), type, eLinkDirection::BOTH);
            const QByteArray visibility = DriverName(band == BAND_LF ? "%s PEQ Low Shelf Visibility Manager"
                                                                     : "%s PEQ High Shelf Visibility Manager");
            row(nullptr, eBindingKind::OBJECT, visibility, type, eLinkDirection::FROM);
        }
        // Lit while the band is in.
        widgets.mBypass->SetInverted(true);
        row(widgets.mBypass, eBindingKind::SWITCH, unprefixed("%s PEQ %s Band Bypass Switch", band),
            UWORD(base + BAND_BYPASS), eLinkDirection::BOTH);
    }

    if (!mFXUnitMode) {
        const QByteArray hpf = DriverName("%s HPF Graph Widget");
        const QByteArray lpf = DriverName("%s LPF Graph Widget");
        row(nullptr, eBindingKind::OBJECT, hpf, 0x1004, eLinkDirection::FROM).mObjectParameter = 0x1001;
        row(nullptr, eBindingKind::OBJECT, hpf, 0x1003, eLinkDirection::BOTH).mObjectParameter = 0x1002;
        row(nullptr, eBindingKind::OBJECT, hpf, 0x1005, eLinkDirection::FROM).mObjectParameter = 0x1003;
        row(nullptr, eBindingKind::OBJECT, lpf, 0x1007, eLinkDirection::FROM).mObjectParameter = 0x1000;
        row(nullptr, eBindingKind::OBJECT, lpf, 0x1006, eLinkDirection::BOTH).mObjectParameter = 0x1001;
    }

    const QByteArray graph = DriverName("%s PEQ Graph Widget");
    for (UWORD band = 0; band < kBands; ++band) {
        const UWORD base = UWORD(kBandBase + kBandStride * band);
        row(nullptr, eBindingKind::OBJECT, graph, UWORD(base + BAND_RANGE), eLinkDirection::FROM).mObjectParameter =
            UWORD(kGraphRange + band);
        row(nullptr, eBindingKind::OBJECT, graph, UWORD(base + BAND_FREQUENCY), eLinkDirection::BOTH)
            .mObjectParameter = UWORD(kGraphFrequency + band);
        row(nullptr, eBindingKind::OBJECT, graph, UWORD(base + BAND_WIDTH), eLinkDirection::BOTH).mObjectParameter =
            UWORD(kGraphWidth + band);
        row(nullptr, eBindingKind::OBJECT, graph, UWORD(base + BAND_GAIN), eLinkDirection::BOTH).mObjectParameter =
            UWORD(kGraphGain + band);
        row(nullptr, eBindingKind::OBJECT, graph, UWORD(base + BAND_BYPASS), eLinkDirection::BOTH).mObjectParameter =
            UWORD(kGraphBandBypass + band);
        if (band == BAND_LF)
            row(nullptr, eBindingKind::OBJECT, graph, kLFType, eLinkDirection::FROM).mObjectParameter = kGraphLFType;
    }
    row(nullptr, eBindingKind::OBJECT, graph, kHFType, eLinkDirection::FROM).mObjectParameter = kGraphHFType;
    row(nullptr, eBindingKind::OBJECT, graph, kEQBypass, eLinkDirection::BOTH).mObjectParameter = kGraphEQBypass;

    mBindings = std::make_unique<cBindingTable>(mFXUnitMode ? "FX Unit PEQ" : "Channel PEQ", GetTouchScreenType(),
                                                GetExternalControllerManager());
    // The objects of the table's OBJECT rows die with the form and take their links with them: a
    // removal queued for them would reach the system builder after they are gone.
    mBindings->SetUnlinkObjectsOnRelease(false);
    mBindings->AddRows(rows.data(), int(rows.size()));
    mBindings->Bind(this, -1);

    // Each box shows its value through its driver's interpreter.
    for (int i = 0; i < mBindings->GetRowCount(); ++i) {
        auto* wrapper = mBindings->Wrapper<cUserControlDriverWrapper>(i);
        if (wrapper == nullptr || rows[size_t(i)].mDirection == eLinkDirection::RANGE)
            continue;
        if (auto* box = qobject_cast<cValueWidget*>(rows[size_t(i)].mControl))
            box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    }
}

void cParametricForm::CreatePermissionsBlocks()
{
    mPermissionBlock = new cPermissionBlockingWidget(this, eUserPermissions(12), true);
    UpdatePermissionsBlocks();
}

void cParametricForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || (!channel->HasPEQ() && !channel->HasFXUnitPEQ()))
        return;
    mChannel = channel;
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
    UpdatePermissionsBlocks();
    UpdateTFTConnectedControls();
}

void cParametricForm::UpdatePermissionsBlocks()
{
    if (mPermissionBlock == nullptr)
        return;
    if (mChannel == nullptr) {
        mPermissionBlock->SetEnabled(false);
        return;
    }
    int permission = -1;
    switch (mChannel->GetChannelStripKey().mChannelStripType) {
    case CST_INPUT:
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        permission = 12;
        break;
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        permission = 18;
        break;
    case CST_FX_RETURN:
        permission = 26;
        break;
    default:
        break;
    }
    if (permission < 0) {
        mPermissionBlock->SetEnabled(false);
        return;
    }
    mPermissionBlock->SetPermission(eUserPermissions(permission));
    mPermissionBlock->SetEnabled(true);
}

void cParametricForm::UpdateTFTConnectedControls()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager == nullptr || mPermissionBlock == nullptr || !mPermissionBlock->IsBlocking())
        return;
    for (QObject* widget = manager->ConnectedWidget(); widget != nullptr; widget = widget->parent()) {
        if (widget == this) {
            manager->DisconnectCurrentWidget();
            return;
        }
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
