#include "TouchScreen/Forms/Processing/FXPEQObject.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/EQUserControlVisibilityManager.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/Processing/ProcessingTabWidgets.h"

#include <QColor>
#include <QCoreApplication>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kReturnEQObject = "Parametric EQ, FX Return %02d - Intermediate";
constexpr const char* kReturnEQBands[cFXPEQObject::kBands] = {"LF", "LM", "HM", "HF"};

// The return EQ intermediate's parameters, each kind for bands LF to HF from its first.
constexpr UWORD kReturnEQBypass = 0x1005;
constexpr UWORD kReturnEQGain = 0x100A;
constexpr UWORD kReturnEQFrequency = 0x100E;
constexpr UWORD kReturnEQWidth = 0x1012;
constexpr UWORD kReturnEQLFType = 0x1016;
constexpr UWORD kReturnEQHFType = 0x1019;
constexpr UWORD kReturnEQRange = 0x1022;

constexpr int kReturnEQBandX[cFXPEQObject::kBands] = {180, 280, 380, 480};

} // namespace

cFXPEQObject::cFXPEQObject(cFormBase* parentForm, const char* prefix)
    : cColouredWidget(parentForm, QColor(0, 0, 0, 0))
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mParentForm(parentForm)
{
    const QByteArray name(prefix != nullptr ? prefix : "");
    setObjectName(QString::fromLatin1(name + " FX PEQ"));
    mStem = name + " FX";
    Build();
}

cFXPEQObject::cFXPEQObject(cFormBase* parentForm, UBYTE number)
    : cColouredWidget(parentForm, QColor(0, 0, 0, 0))
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
    , mParentForm(parentForm)
{
    setObjectName(QStringLiteral("FX %1 PEQ").arg(int(number) + 1));
    mStem = QByteArray("FX ") + QByteArray::number(int(number) + 1);
    Build();
    SetFXUnit(number);
}

cFXPEQObject::~cFXPEQObject()
{
    // The other drivers, with their links, go with the table and the widget tree; the visibility
    // drivers, which the syscall thread calls, under the messages-poll lock.
    for (cEQUserControlVisibilityManager*& manager : mVisibilityManagers) {
        delete manager;
        manager = nullptr;
    }
    cMessagesPollLocker lock;
    for (cUserControlVisibilityDriver*& driver : mVisibilityDrivers) {
        delete driver;
        driver = nullptr;
    }
}

void cFXPEQObject::Build()
{
    setFixedSize(cQRVScreenScaling::Scaled(700), cQRVScreenScaling::Scaled(256));
    CreateUI();
    CreateTypeDrivers();
    CreateBindings();
    Hide();
    hide();
}

QByteArray cFXPEQObject::DriverName(const char* format, int band) const
{
    return QString::asprintf(format, mStem.constData(), kReturnEQBands[band < kBands ? band : 0]).toLatin1();
}

void cFXPEQObject::CreateUI()
{
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    mBackground = new cStyledPanel(this);
    mBackground->setObjectName(QStringLiteral("mFXPEQBackgroundPanel"));
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackground->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, 5, 690, 246));

    mGraph = new cParametricWidget(*this, mBackground);
    mGraph->setObjectName(QStringLiteral("mFXPEQGraph"));
    mGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(125, 10, 500, 226));
    mGraph->Init(QString::fromLatin1(ApplyPrefix(GetTouchScreenType(), DriverName("%s PEQ Graph Widget").constData())
                                         .mName)
                     .toLatin1()
                     .constData(),
                 PEQ_MODE_FOUR_BANDS);
    mGraph->SetFillSeparateCurves(true);

    auto meter = [this](const QString& name, int x) {
        auto* container = new cStereoReadyMeterContainer(mBackground);
        container->setObjectName(name);
        container->setGeometry(cQRVScreenScaling::GetScaledGeometry(x, 17, 16, 212));
        container->Init(-12288, 0);
        container->ShowScaleNumbers(true);
        container->SetStereo(true);
        return container;
    };
    mInMeter = meter(QStringLiteral("mFXPEQInMeter"), 83);
    mOutMeter = meter(QStringLiteral("mFXPEQOutMeter"), 650);
    mInMeterDriver = new cStereoReadyMeterDriverWrapper(
        mInMeter, ApplyPrefix(GetTouchScreenType(), DriverName("%s PEQ In Meter").constData()).mName);
    mOutMeterDriver = new cStereoReadyMeterDriverWrapper(
        mOutMeter, ApplyPrefix(GetTouchScreenType(), DriverName("%s PEQ Out Meter").constData()).mName);
    mInMeterDriver->SetStereo(true);
    mOutMeterDriver->SetStereo(true);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    auto highlight = [&](QWidget* parent, eCopyPasteResetTarget target) {
        auto* widget = new cCPRHighlightWidget(parent, target, QString(), QString(), QColor(0, 0, 0, 0));
        widget->hide();
        if (copyPasteReset != nullptr)
            copyPasteReset->ConnectCPRHighlightWidget(widget);
        return widget;
    };

    for (int band = 0; band < kBands; ++band) {
        sBand& widgets = mBands[size_t(band)];
        const QString key = QString::fromLatin1(kReturnEQBands[band]);
        widgets.mPanel = new cStyledPanel(mBackground);
        widgets.mPanel->setObjectName(QStringLiteral("m%1BandPanel").arg(key));
        widgets.mPanel->SetStyle(QStringLiteral("TRANSPARENT"));
        widgets.mPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(kReturnEQBandX[band], 53, 90, 140));
        auto box = [&](const QString& name, int y) {
            auto* value = new cValueWidget(flags, widgets.mPanel);
            value->setObjectName(name);
            value->Init(cFontManager::StyleOrNone(&cFontManager::mWhite9), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
            value->SetCustomStyle(QStringLiteral("PEQ_BAND_%1").arg(band + 1));
            value->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, y, 80, 40));
            value->setFixedSize(cQRVScreenScaling::Scaled(80), cQRVScreenScaling::Scaled(40));
            return value;
        };
        widgets.mFrequency = box(QStringLiteral("m%1BandFrequencyTextField").arg(key), 5);
        widgets.mWidth = box(QStringLiteral("m%1BandWidthTextField").arg(key), 50);
        widgets.mGain = box(QStringLiteral("m%1BandGainTextField").arg(key), 95);

        // Shown only while a reset is pending.
        cCPRHighlightWidget* gain = highlight(widgets.mPanel, eCopyPasteResetTarget(FX_UNIT_PEQ_LF_GAIN_TARGET + band));
        const int grow = band == kBands - 1 ? 5 : cQRVScreenScaling::Scaled(5);
        gain->setGeometry(
            cQRVScreenScaling::GetScaledGeometry(widgets.mGain->geometry().adjusted(-grow, -grow, grow, grow)));
        gain->SetIndicatorIconSize(QSize(cQRVScreenScaling::Scaled(120), cQRVScreenScaling::Scaled(20)));
        gain->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite10));
        gain->SetImageOffset(0);
        gain->mHideDuringCopy = true;
        gain->mHideDuringPaste = true;
        gain->SetRoundedCornerFlags(6);
        widgets.mGainHighlight = gain;
        mHighlights[size_t(2 + band)] = gain;
    }

    auto shelf = [this](const QString& name, int x, const QString& style, cSwitchWidget*& shelfSwitch) {
        auto* panel = new cStyledPanel(mBackground);
        panel->setObjectName(name + QStringLiteral("Panel"));
        panel->SetStyle(QStringLiteral("TRANSPARENT"));
        panel->setGeometry(cQRVScreenScaling::GetScaledGeometry(x, 66, 56, 116));
        shelfSwitch = new cSwitchWidget(panel);
        shelfSwitch->setObjectName(name + QStringLiteral("Switch"));
        shelfSwitch->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, 5, 46, 106));
        SetSwitchStyleAndFonts(shelfSwitch, style);
        return panel;
    };
    mLFShelfPanel = shelf(QStringLiteral("mLFShelf"), 113, QStringLiteral("LF_EQ_TYPE_SWITCH"), mLFShelfSwitch);
    mHFShelfPanel = shelf(QStringLiteral("mHFShelf"), 580, QStringLiteral("HF_EQ_TYPE_SWITCH"), mHFShelfSwitch);

    mGraphSwitch = new cSwitchWidget(mBackground);
    mGraphSwitch->setObjectName(QStringLiteral("mFXPEQGraphSwitch"));
    mGraphSwitch->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));
    mGraphSwitch->move(cQRVScreenScaling::Scaled(14), cQRVScreenScaling::Scaled(14));
    SetSwitchStyleAndFonts(mGraphSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mGraphSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Graph", "Button label"),
                               QCoreApplication::translate("cUICommonTr", "Param", "Button label"));
    connect(mGraphSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXPEQObject::GraphModeSwitchChanged);

    mInOutSwitch = new cSwitchWidget(mBackground);
    mInOutSwitch->setObjectName(QStringLiteral("mFXPEQInOutSwitch"));
    // Lit and reading "In" while the bypass parameter is 0.
    mInOutSwitch->SetInverted(true);
    mInOutSwitch->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));
    mInOutSwitch->move(cQRVScreenScaling::Scaled(14), cQRVScreenScaling::Scaled(108));
    SetSwitchStyleAndFonts(mInOutSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mInOutSwitch->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));

    cCPRHighlightWidget* graph = highlight(mGraph, FX_UNIT_PEQ_TARGET);
    graph->setObjectName(QStringLiteral("CPRParametricHighlightWidget"));
    graph->setFixedSize(mGraph->size());
    mHighlights[0] = graph;
    cCPRHighlightWidget* graphSwitch = highlight(mBackground, FX_UNIT_PEQ_TARGET);
    graphSwitch->setObjectName(QStringLiteral("CPRGraphSwitchHighlightWidget"));
    const int grow = cQRVScreenScaling::Scaled(8);
    graphSwitch->setGeometry(
        cQRVScreenScaling::GetScaledGeometry(mGraphSwitch->geometry().adjusted(-grow, -grow, grow, grow)));
    graphSwitch->SetIndicatorIconSize(QSize(cQRVScreenScaling::Scaled(120), cQRVScreenScaling::Scaled(20)));
    graphSwitch->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite10));
    graphSwitch->SetImageOffset(0);
    mHighlights[1] = graphSwitch;

    auto* block = new cPermissionBlockingWidget(mBackground, mParentForm, eUserPermissions(26), true);
    block->setObjectName(QStringLiteral("mFXPEQPermissionBlock"));
}

void cFXPEQObject::CreateTypeDrivers()
{
    const cSwitchWidget* switches[2] = {mLFShelfSwitch, mHFShelfSwitch};
    const sBand* bands[2] = {&mBands[0], &mBands[kBands - 1]};
    for (int i = 0; i < 2; ++i) {
        const bool lf = i == 0;
        mTypeDrivers[size_t(i)] = new cEQTypeSwitchDriverWrapper(
            const_cast<cSwitchWidget*>(switches[i]),
            ApplyPrefix(GetTouchScreenType(),
                        DriverName(lf ? "%s PEQ Low Shelf Switch" : "%s PEQ High Shelf Switch").constData())
                .mName,
            lf ? cEQTypeSwitchDriver::EQ_FREQUENCY_LF : cEQTypeSwitchDriver::EQ_FREQUENCY_HF);
        auto* manager = new cEQUserControlVisibilityManager(GetExternalControllerManager());
        manager->Init(bands[i]->mFrequency, bands[i]->mWidth, bands[i]->mGain, bands[i]->mGainHighlight);
        mVisibilityManagers[size_t(i)] = manager;
        const QByteArray name = DriverName(lf ? "%s PEQ Low Shelf Visibility Manager"
                                              : "%s PEQ High Shelf Visibility Manager");
        cMessagesPollLocker lock;
        mVisibilityDrivers[size_t(i)] =
            new cUserControlVisibilityDriver(manager, ApplyPrefix(GetTouchScreenType(), name.constData()).mName);
    }
}

void cFXPEQObject::CreateBindings()
{
    auto prefixed = [this](const QByteArray& name) {
        return QByteArray(ApplyPrefix(GetTouchScreenType(), name.constData()).mName);
    };
    const QByteArray inOut = DriverName("%s PEQ In Out Switch");
    QByteArray frequency[kBands], width[kBands], gain[kBands], type[kBands], visibility[kBands];
    for (int band = 0; band < kBands; ++band) {
        frequency[band] = DriverName("%s PEQ %s Freq TFT Edit Box", band);
        width[band] = DriverName("%s PEQ %s Width TFT Edit Box", band);
        gain[band] = DriverName("%s PEQ %s Gain TFT Edit Box", band);
        if (band == 0 || band == kBands - 1) {
            const int index = band == 0 ? 0 : 1;
            if (const cNetObject* typeObject = mTypeDrivers[size_t(index)]->GetAudioObject())
                type[band] = typeObject->GetName();
            visibility[band] = prefixed(DriverName(index == 0 ? "%s PEQ Low Shelf Visibility Manager"
                                                              : "%s PEQ High Shelf Visibility Manager"));
        }
    }

    std::vector<sBindingRow> rows;
    rows.reserve(64);
    rows.push_back(sBindingRow::Switch(mInOutSwitch, inOut.constData(), kReturnEQBypass));
    for (int band = 0; band < kBands; ++band) {
        const sBand& widgets = mBands[size_t(band)];
        const sBindingRow frequencyRow =
            sBindingRow::Value(widgets.mFrequency, frequency[band].constData(), UWORD(kReturnEQFrequency + band));
        rows.push_back(frequencyRow.Format(&FORMAT_FREQ_HZ)
                           .Range(ProcessingTabWidgets::kEQFrequencyRanges[band].mLowest,
                                  ProcessingTabWidgets::kEQFrequencyRanges[band].mHighest));
        // After its value row: the range row shares that row's driver.
        rows.push_back(frequencyRow.RangeFrom(UWORD(kReturnEQRange + band)));
        // A width box shows its table's text through its representer.
        rows.push_back(sBindingRow::Data(widgets.mWidth, width[band].constData(), UWORD(kReturnEQWidth + band),
                                         cProjectUIUtility::GetPEQWidthRepresentedData())
                           .DataType(cUserControl::LINEAR)
                           .NotShown());
        rows.push_back(sBindingRow::Value(widgets.mGain, gain[band].constData(), UWORD(kReturnEQGain + band))
                           .Format(&FORMAT_GAIN_DB_1DP)
                           .Range(ProcessingTabWidgets::kEQGainLower, ProcessingTabWidgets::kEQGainUpper));
        if (band == 0 || band == kBands - 1) {
            const UWORD typeParameter = band == 0 ? kReturnEQLFType : kReturnEQHFType;
            if (!type[band].isEmpty())
                rows.push_back(sBindingRow::Object(type[band].constData(), PARAMETER_BASE, typeParameter));
            rows.push_back(sBindingRow::Object(visibility[band].constData(), PARAMETER_BASE, typeParameter)
                               .Direction(eLinkDirection::FROM));
        }
    }

    // The graph edits gains, frequencies, widths and the bypass; band types and ranges only
    // reach it, each at the parameter of the same number.
    const QByteArray graph = prefixed(DriverName("%s PEQ Graph Widget"));
    std::vector<std::pair<UWORD, bool>> graphLinks;
    for (UWORD band = 0; band < kBands; ++band) {
        graphLinks.push_back({UWORD(kReturnEQRange + band), false});
        graphLinks.push_back({UWORD(kReturnEQFrequency + band), true});
        graphLinks.push_back({UWORD(kReturnEQWidth + band), true});
        graphLinks.push_back({UWORD(kReturnEQGain + band), true});
        if (band == 0)
            graphLinks.push_back({kReturnEQLFType, false});
    }
    graphLinks.push_back({kReturnEQHFType, false});
    graphLinks.push_back({kReturnEQBypass, true});
    for (const auto& [parameter, both] : graphLinks)
        rows.push_back(sBindingRow::Object(graph.constData(), parameter, parameter)
                           .Direction(both ? eLinkDirection::BOTH : eLinkDirection::FROM));

    mBindings = std::make_unique<cBindingTable>(qPrintable(objectName()), GetTouchScreenType(),
                                                GetExternalControllerManager());
    // The OBJECT rows' objects die with the panel and take their links with them.
    mBindings->SetUnlinkObjectsOnRelease(false);
    mBindings->SetRemotePath(RackObjectPath(""), kReturnEQObject);
    // The rack may be another unit, or start later.
    mBindings->SetCheckRemoteObjects(false);
    mBindings->AddRows(rows.data(), int(rows.size()));
    mBindings->Bind(this, -1);
    for (int i = 0; i < int(rows.size()) && i < mBindings->GetRowCount(); ++i) {
        // The table shows a maker's row itself; a range row shares its value row's driver, whose
        // interpreter the box already shows.
        if (rows[size_t(i)].mShowValue || rows[size_t(i)].mDirection == eLinkDirection::RANGE)
            continue;
        auto* wrapper = mBindings->Wrapper<cUserControlDriverWrapper>(i);
        if (auto* box = qobject_cast<cValueWidget*>(rows[size_t(i)].mControl); box != nullptr && wrapper != nullptr)
            box->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    }
}

void cFXPEQObject::CreateAssignments(UBYTE remove)
{
    if (remove != 0) {
        mBindings->Relink(-1);
        mInMeterDriver->UnlinkMeters();
        mOutMeterDriver->UnlinkMeters();
        return;
    }
    mBindings->Relink(mFXUnit);
    if (mFXReturnChannel == nullptr)
        return;
    cGUIMeteringUtility::LinkToMeteringRepeater(mInMeterDriver, mFXReturnChannel->GetFXUnitPreEQMeterPoint());
    cGUIMeteringUtility::LinkToMeteringRepeater(mOutMeterDriver, mFXReturnChannel->GetFXUnitPostEQMeterPoint());
}

void cFXPEQObject::SetFXUnit(UBYTE number)
{
    if (number >= cFXRack::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX PEQ %s given unit %u of %d", qPrintable(objectName()), number,
                      cFXRack::kNumberOfFXUnits);
        return;
    }
    // Every old link goes before a new one is asked for, the same unit's too: the synchronised
    // links then send their values again.
    if (IsLinked())
        CreateAssignments(255);
    mFXUnit = number;
    const sChannelStripKey key{CST_FX_RETURN, number};
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    mFXReturnChannel = channels != nullptr ? channels->GetChannel(key) : nullptr;
    for (cCPRHighlightWidget* highlight : mHighlights)
        if (highlight != nullptr)
            highlight->SetChannelLocked(key);
    CreateAssignments(0);
}

QByteArray cFXPEQObject::GetEQPath() const
{
    if (!IsLinked())
        return QByteArray();
    return QByteArray::fromStdString(RackObjectPath(QString::asprintf(kReturnEQObject, mFXUnit + 1).toLatin1().constData()));
}

bool cFXPEQObject::IsGraphView() const
{
    return mGraphSwitch != nullptr && mGraphSwitch->GetStateProperty() != 0;
}

cValueWidget* cFXPEQObject::GetFrequencyBox(int band) const
{
    return band >= 0 && band < kBands ? mBands[size_t(band)].mFrequency : nullptr;
}

cValueWidget* cFXPEQObject::GetWidthBox(int band) const
{
    return band >= 0 && band < kBands ? mBands[size_t(band)].mWidth : nullptr;
}

cValueWidget* cFXPEQObject::GetGainBox(int band) const
{
    return band >= 0 && band < kBands ? mBands[size_t(band)].mGain : nullptr;
}

cStyledPanel* cFXPEQObject::GetBandPanel(int band) const
{
    return band >= 0 && band < kBands ? mBands[size_t(band)].mPanel : nullptr;
}

void cFXPEQObject::DisconnectValueBoxes()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager == nullptr)
        return;
    for (const sBand& band : mBands)
        for (cValueWidget* box : {band.mFrequency, band.mWidth, band.mGain})
            manager->DisconnectThisWidget(box);
}

void cFXPEQObject::ApplyView()
{
    const bool graph = IsGraphView();
    if (graph)
        DisconnectValueBoxes();
    for (const sBand& band : mBands)
        band.mPanel->setVisible(!graph);
    mLFShelfPanel->setVisible(!graph);
    mHFShelfPanel->setVisible(!graph);
    mGraph->setVisible(graph);
    cDrawingUtility::Update(mBackground);
}

void cFXPEQObject::GraphModeSwitchChanged()
{
    ApplyView();
}

void cFXPEQObject::Show()
{
    if (cExternalControllerManagerBase* manager = GetExternalControllerManager())
        manager->DisconnectCurrentWidget();
    mInOutSwitch->show();
    mInMeter->show();
    mOutMeter->show();
    ApplyView();
    show();
    raise();
}

void cFXPEQObject::Hide()
{
    DisconnectValueBoxes();
    mInOutSwitch->hide();
    mInMeter->hide();
    mOutMeter->hide();
    mGraph->hide();
    for (const sBand& band : mBands)
        band.mPanel->hide();
    mLFShelfPanel->hide();
    mHFShelfPanel->hide();
    hide();
}

#include "moc_FXPEQObject.cpp"
