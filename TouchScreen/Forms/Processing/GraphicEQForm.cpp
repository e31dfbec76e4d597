#include "TouchScreen/Forms/Processing/GraphicEQForm.h"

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
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQFreqResponseGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQTypeDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetDriver.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAWidgetDriver.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/LibraryForm.h"

#include <QColor>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kFlipSwitch = "Control Surface GEQ Fader Flip Switch";
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
constexpr const char* kMeteringRepeater = "Metering Repeater";
constexpr const char* kGraphName = "Processing";
constexpr const char* kFaderBlockName = "Processing GEQ Widget";
constexpr const char* kTypeDriverName = "GEQ Form Type Driver";

constexpr UWORD kBandGain = 0x106E;
constexpr UWORD kBypass = 0x108A;
constexpr UWORD kType = 0x108B;
constexpr UWORD kCurveData = 0x108C;
constexpr UWORD kRedraw = 0x108D;
constexpr UWORD kPeakBandShown = 0x1008;
constexpr UWORD kAnalyserLevels = 0x16E6;
constexpr UWORD kMeterLeft = 0x1CCF;
constexpr UWORD kMeterRight = 0x1CD0;

constexpr sChannelPermission kPermissions[] = {
    {CST_MONO_AUX, 19},    {CST_STEREO_AUX, 19},   {CST_MAIN, 19},
    {CST_MONO_MATRIX, 19}, {CST_STEREO_MATRIX, 19}, {CST_MONO_GROUP, 12},
    {CST_STEREO_GROUP, 12},
};

} // namespace

struct Ui_cGraphicEQForm
{
    cStyledPanel* mMainPanel = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* mGEQPlotLayout = nullptr;
    cGraphicEQFreqResponseGraph* mGEQPlot = nullptr;
    QHBoxLayout* mGEQFaderLayout = nullptr;
    cStereoReadyMeterContainer* mGEQOutputMeter = nullptr;
    cStyledPanel* mInOutComponentPanel = nullptr;
    cLabeledComponent* mInOutLEDSwitch = nullptr;
    cLabeledComponent* mGEQTypeCombo = nullptr;
    cLabeledComponent* mFaderFlipSwitch = nullptr;

    void setupUi(QWidget* form, const cControlData& controlData)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("cGraphicEQForm"));
        form->resize(820, 590);
        form->setStyleSheet(QStringLiteral("color: rgb(208,208,208);\nfont: 13pt \"Swis721 BlkCn BT\";"));

        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        mMainPanel->setGeometry(10, 10, 770, 411);
        verticalLayout = new QVBoxLayout(mMainPanel);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(10);
        verticalLayout->setContentsMargins(10, 10, 10, 10);
        mGEQPlotLayout = new QHBoxLayout();
        mGEQPlotLayout->setObjectName(QStringLiteral("mGEQPlotLayout"));
        const QMargins margins = mGEQPlotLayout->contentsMargins();
        mGEQPlotLayout->setContentsMargins(margins.left(), 0, 26, 0);
        mGEQPlot = new cGraphicEQFreqResponseGraph(controlData, mMainPanel);
        mGEQPlot->setObjectName(QStringLiteral("mGEQPlot"));
        mGEQPlot->setMinimumHeight(95);
        mGEQPlotLayout->addWidget(mGEQPlot);
        verticalLayout->addLayout(mGEQPlotLayout);
        mGEQFaderLayout = new QHBoxLayout();
        mGEQFaderLayout->setObjectName(QStringLiteral("mGEQFaderLayout"));
        mGEQFaderLayout->setSpacing(6);
        mGEQOutputMeter = new cStereoReadyMeterContainer(mMainPanel);
        mGEQOutputMeter->setObjectName(QStringLiteral("mGEQOutputMeter"));
        mGEQOutputMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        mGEQOutputMeter->setMinimumWidth(20);
        mGEQFaderLayout->addWidget(mGEQOutputMeter);
        verticalLayout->addLayout(mGEQFaderLayout);

        mInOutComponentPanel = new cStyledPanel(form);
        mInOutComponentPanel->setObjectName(QStringLiteral("mInOutComponentPanel"));
        mInOutComponentPanel->setGeometry(10, 427, 770, 122);
        mInOutLEDSwitch = new cLabeledComponent(mInOutComponentPanel);
        mInOutLEDSwitch->setObjectName(QStringLiteral("mInOutLEDSwitch"));
        mInOutLEDSwitch->setGeometry(60, 35, 71, 60);
        mGEQTypeCombo = new cLabeledComponent(mInOutComponentPanel);
        mGEQTypeCombo->setObjectName(QStringLiteral("mGEQTypeCombo"));
        mGEQTypeCombo->setGeometry(270, 30, 201, 60);
        mFaderFlipSwitch = new cLabeledComponent(mInOutComponentPanel);
        mFaderFlipSwitch->setObjectName(QStringLiteral("mFaderFlipSwitch"));
        mFaderFlipSwitch->setGeometry(595, 35, 111, 60);
    }
};

cGraphicEQForm::cGraphicEQForm(const cControlData& controlData, QWidget* parent)
    : cProcessingTabForm(controlData, parent)
    // With the screen's prefix, as the form's other objects: each screen's GEQ form registers its own.
    , cGraphicEQTypeDriver(ApplyPrefix(controlData.GetTouchScreenType(), kTypeDriverName).mName, 1, false, false)
    , mUi(std::make_unique<Ui_cGraphicEQForm>())
{
    setObjectName(QStringLiteral("GraphicEQForm"));
    mHelpTag = QStringLiteral("GEQ");
    mUi->setupUi(this, *this);
    cQRVScreenScaling::ScaleWidget(this);
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));
    CreateUI();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_GEQ);
    CreatePermissionsBlocks(kPermissions, eBlockedControls::RELEASE);
    CreateStaticAssignments();
    FollowSelectedChannel();
}

cGraphicEQForm::~cGraphicEQForm()
{
    ReleaseBindings();
    mUi.reset();
    // A type arriving until here only stores itself and queues a restyle, which the form's going
    // drops.
    cMessagesPollLocker lock;
    Unregister();
}

cGraphicEQFreqResponseGraph* cGraphicEQForm::GetResponseGraph() const
{
    return mUi->mGEQPlot;
}

void cGraphicEQForm::CreateUI()
{
    const QString panelStyle = QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER");
    mUi->mMainPanel->SetStyle(panelStyle);
    mUi->mInOutComponentPanel->SetStyle(panelStyle);

    mFaderBlock = new cGraphicEQWidget(*this, mUi->mMainPanel);
    mFaderBlock->setObjectName(QStringLiteral("GEQFaderBlock"));
    mUi->mGEQFaderLayout->insertWidget(0, mFaderBlock);

    const cFontManager* fonts = cFontManager::Instance();
    const sFontStyle& label = cFontManager::StyleOrNone(&cFontManager::mWhite10);

    mInOutSwitch = new cSwitchWidget();
    mInOutSwitch->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(mInOutSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    // Lit while the bypass parameter is 0.
    mInOutSwitch->SetInverted(true);
    mUi->mInOutLEDSwitch->Init(QCoreApplication::translate("cUICommonTr", "IN", "Processing control"), label,
                               mInOutSwitch, 2, LABEL_ABOVE);

    mFaderFlipSwitch = new cSwitchWidget();
    mFaderFlipSwitch->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(mFaderFlipSwitch, QStringLiteral("MOMENTARY_DEFAULT"));
    // The smaller face: the label is wider than its place in the panel.
    const sFontStyle& flipLabel = cFontManager::StyleOrNone(&cFontManager::mWhite9);
    mUi->mFaderFlipSwitch->Init(tr("GEQ Fader Flip"), flipLabel, mFaderFlipSwitch, 2, LABEL_ABOVE);

    mUi->mGEQOutputMeter->Init(-12288, 0);
    mUi->mGEQOutputMeter->ShowScaleNumbers(true);
    const QByteArray meterName = QString::asprintf("%s GEQ Out Meter", kGraphName).toLatin1();
    mMeterDriver = new cStereoReadyMeterDriverWrapper(
        mUi->mGEQOutputMeter, ApplyPrefix(GetTouchScreenType(), meterName.constData()).mName);

    mFaderBlock->Init(kFaderBlockName, kBands, QStringLiteral("BACK_IN_BLACK_FADER"), true);
    mUi->mGEQPlot->Init(QString::fromLatin1(kGraphName), kBands);
    mFaderBlock->SetStyle(QStringLiteral("BACK_IN_BLACK_FADER"));

    mTypeList = new cListSelectionWidget(*this, this);
    mTypeList->setObjectName(QStringLiteral("GEQTypeList"));
    if (fonts != nullptr)
        mTypeList->Init(this, this, fonts->mWhite12, fonts->mWhite12, fonts->mGrey12, fonts->mBlack12, fonts->mGrey12);
    // The open list's rows in the touch screen's list fonts.
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mTypeList->GetListbox());
    mTypeList->setFixedHeight(35);
    mUi->mGEQTypeCombo->Init(tr("GEQ Type"), label, mTypeList, 2, LABEL_ABOVE);
    mTypeList->AddItem(tr("Constant-Q"));
    mTypeList->AddItem(tr("Proportional-Q"));
    mTypeList->AddItem(tr("Digi-GEQ"));
    mTypeList->AddItem(tr("Hybrid"));
    mTypeList->SetCurrentIndex(0);

    const sProcessingFrame frames[] = {
        {mFaderBlock, GEQ_TARGET, "CPRHighlightWidget", cUIListenManager::MONITOR_GEQ, 0, QRect(0, 0, 724, 286)},
    };
    CreateFrames(frames);
}

void cGraphicEQForm::CreateStaticAssignments()
{
    const QByteArray flip = SurfacePathFormat(kFlipSwitch);
    const QByteArray bankSwitcher = SurfacePathFormat(kBankSwitcherManager);

    std::vector<sBindingRow> rows;
    rows.reserve(kBands + 12);
    for (UBYTE band = 0; band < kBands; ++band)
        rows.push_back(
            sBindingRow::Object(mFaderBlock->GetBandFaderNetObjectName(band), PARAMETER_BASE, UWORD(kBandGain + band))
                .Fixed());
    const cNetObject* block = mFaderBlock->GetGraphicEQDriver();
    const cNetObject* curve = mUi->mGEQPlot->cGraphicEQWidgetBase::GetGraphicEQDriver();
    const cNetObject* analyser = mUi->mGEQPlot->cRTAWidgetBase::GetDriver();
    auto listening = [](const cNetObject* object, UWORD objectParameter, UWORD parameter) {
        return sBindingRow::Object(object->GetName(), objectParameter, parameter).Direction(eLinkDirection::FROM).Fixed();
    };
    if (block != nullptr)
        rows.push_back(listening(block, cGraphicEQWidgetDriver::P_BYPASS, kBypass));
    if (curve != nullptr) {
        rows.push_back(listening(curve, cGraphicEQWidgetDriver::P_BYPASS, kBypass));
        rows.push_back(listening(curve, cGraphicEQWidgetDriver::P_BAND_COEFFICIENTS, kCurveData));
        rows.push_back(listening(curve, cGraphicEQWidgetDriver::P_REDRAW, kRedraw));
    }
    rows.push_back(sBindingRow::List(mTypeList->GetListbox(), "GEQ Type Select Combo", kType).Fixed());
    // The form's own follower only listens: it has nothing to send back.
    rows.push_back(listening(this, PARAMETER_BASE, kType));
    rows.push_back(sBindingRow::Switch(mInOutSwitch, "GEQ In Out Switch", kBypass).Fixed());
    if (analyser != nullptr) {
        rows.push_back(listening(analyser, cRTAWidgetDriver::P_PEAK_BAND_SHOWN, kPeakBandShown).At(bankSwitcher.constData()));
        rows.push_back(
            listening(analyser, cRTAWidgetDriver::P_ALL_BANDS, kAnalyserLevels).At(kMeteringRepeater).Sync(0));
    }
    rows.push_back(
        sBindingRow::Switch(mFaderFlipSwitch, "GEQ Fader Flip Switch", PARAMETER_BASE).At(flip.constData()).Fixed());

    MakeBindings("GEQ", kSelector);
    BindRows(rows.data(), int(rows.size()));
    // A type this screen does not know (from a unit of another version) reads "Unknown" rather
    // than Hybrid's name: the list keeps it as it came until the person picks one.
    if (auto* wrapper = mTypeList->GetListbox()->findChild<cListboxControlDriverWrapper*>())
        if (auto* typeDriver = dynamic_cast<cListboxSwitchDriverQObject*>(wrapper->SwitchDriver()))
            typeDriver->SetShowsUnknownStates(true);
    // Linked once for every channel: the links stay when a channel change makes the meter stereo
    // or mono, as nothing would link them again.
    if (mMeterDriver != nullptr)
        mMeterDriver->Link(kMeteringRepeater, kMeterLeft, kMeterRight, 0, true);
}

bool cGraphicEQForm::TakesChannel(const cChannel* channel) const
{
    return channel != nullptr && channel->HasGEQ();
}

void cGraphicEQForm::ChannelChanged(cChannel*)
{
    if (mMeterDriver != nullptr)
        mMeterDriver->SetStereo(GetChannel()->IsStereo());
}

void cGraphicEQForm::FillCurvesSwitchStateChanged(UBYTE state)
{
    mUi->mGEQPlot->SetFillSeparateCurves(state != 0);
}

void cGraphicEQForm::NewGEQType(eGEQType type)
{
    // Nothing but the two atomics is touched here: the skin's name and the faders belong to the
    // GUI thread, which a queued call without arguments hands the work to.
    mPendingType.store(int(type));
    if (!mRestyleQueued.exchange(true))
        QMetaObject::invokeMethod(this, "ApplyGEQType", Qt::QueuedConnection);
}

void cGraphicEQForm::ApplyGEQType()
{
    // Cleared before the type is read: a type stored after the read queues another call.
    mRestyleQueued.store(false);
    // Traced for a type past the table, which takes the first type's skin.
    const QString style = cGraphicEQTypeDriver::GetFaderStyleFromGEQType(eGEQType(mPendingType.load()));
    if (mFaderBlock != nullptr)
        mFaderBlock->SetStyle(style);
}

#include "moc_GraphicEQForm.cpp"
