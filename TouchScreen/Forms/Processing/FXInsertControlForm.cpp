#include "TouchScreen/Forms/Processing/FXInsertControlForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/FaderLookup.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/MeterPoint.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QColor>
#include <QCoreApplication>
#include <QFontMetrics>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kInsertFXManager = "FX Manager %02d";
constexpr const char* kInsertReturnEQ = "Parametric EQ, FX Return %02d - Intermediate";
constexpr UWORD kInsertDryWet = 0x1062;
constexpr UWORD kInsertWet = 0x1063;
constexpr UWORD kInsertDry = 0x1064;
constexpr UWORD kInsertEQBypass = 0x1005;
constexpr UWORD kInsertBypass = 0x1001;

const sFontStyle& InsertFont(int which)
{
    switch (which) {
    case 1:
        return cFontManager::StyleOrNone(&cFontManager::mWhite10); // caption
    case 2:
        return cFontManager::StyleOrNone(&cFontManager::mWhite11); // status
    case 3:
        return cFontManager::StyleOrNone(&cFontManager::mWhite12); // value
    case 4:
        return cFontManager::StyleOrNone(&cFontManager::mWhite10Bold); // label, small cut
    default:
        return cFontManager::StyleOrNone(&cFontManager::mWhite12Bold); // label
    }
}

const cFaderLookup& InsertDryWetLaw()
{
    static const cFaderLookup law(FADER_LAW_0DB_POSITION);
    return law;
}

// A receive point's name in the label font where it fits its display, as the design has it. A
// channel's eight letters and its kind ("Choeur G - Ip A") are wider than the 124 design pixels
// the name has in that font: such a name takes the label's ten point cut, and ends in an
// ellipsis only where even that is too wide, rather than lose its end unseen.
void ShowReceivePointName(cTextDisplay* display, const QString& name)
{
    const auto fits = [&](const sFontStyle& style) {
        return style.mFont == nullptr
            || QFontMetrics(style.mFont->mFont, display).horizontalAdvance(name) <= display->contentsRect().width();
    };
    const sFontStyle& label = InsertFont(0);
    const sFontStyle& small = InsertFont(4);
    const bool labelFits = fits(label);
    display->SetFontStyle(labelFits ? label : small);
    display->SetElideMode(labelFits || fits(small) ? Qt::ElideNone : Qt::ElideRight);
    display->SetText(name);
}

// The rack's object of a unit, by its format taking the unit's number from 1.
std::string UnitObjectPath(const char* format, UBYTE unitNumber)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, int(unitNumber) + 1);
    return RackObjectPath(name);
}

} // namespace

cFXInsertControlForm::cFXInsertControlForm(cFormBase* parentForm, bool inInsertForm)
    : cFormBase(parentForm)
    , mInInsertForm(inInsertForm)
{
    Init();
    InitSizes();
}

cFXInsertControlForm::~cFXInsertControlForm()
{
    DisconnectUnit();
    for (auto& drivers : {mSendMeterDrivers, mReturnMeterDrivers})
        for (cStereoReadyMeterDriverWrapper* driver : drivers)
            if (driver != nullptr)
                driver->UnlinkMeters();
    // The drivers' links go with their objects when the table deletes them.
    mBindings.reset();
}

void cFXInsertControlForm::Init()
{
    auto panel = [this](const char* name) {
        auto* p = new cStyledPanel(this);
        p->setObjectName(QString::fromLatin1(name));
        p->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
        return p;
    };
    mInsertPanel = panel("mInsertPanel");
    mFXUnitPanel = panel("mFXUnitPanel");
    mSendPanel = panel("mSendPanel");
    mPEQPanel = panel("mPEQPanel");
    mDryWetPanel = panel("mDryWetPanel");
    mReturnPanel = panel("mReturnPanel");
    mInsertPanel->setVisible(!mInInsertForm);
    mFXUnitPanel->setVisible(mInInsertForm);
}

void cFXInsertControlForm::InitSizes()
{
    // The insert and FX-unit panels share one place; only one of them is shown.
    mInsertPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 134, 162));
    mFXUnitPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 134, 162));
    mSendPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(139, 0, 133, 162));
    mPEQPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(277, 0, 81, 162));
    mDryWetPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(363, 0, 133, 162));
    mReturnPanel->setGeometry(cQRVScreenScaling::GetScaledGeometry(501, 0, 133, 162));
}

QByteArray cFXInsertControlForm::DriverName(const char* format) const
{
    return QString::asprintf(format, mPrefix.constData()).toLatin1();
}

void cFXInsertControlForm::CreateComponents(const QString& name)
{
    if (mInSwitch != nullptr) {
        DebugErrTrace(TRACE_HERE, "FX insert control form %s built twice", qPrintable(objectName()));
        return;
    }
    mPrefix = name.toLatin1();
    setObjectName(QString::fromLatin1(mPrefix + " FX Insert Control Form"));
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    auto text = [](const QString& content, int font, QWidget* parent, QRect place, Qt::Alignment alignment,
                   const char* objectName) {
        auto* display = new cTextDisplay(content, InsertFont(font), parent);
        display->setObjectName(QString::fromLatin1(objectName));
        display->setGeometry(cQRVScreenScaling::GetScaledGeometry(place));
        display->SetAlignment(alignment);
        return display;
    };
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment centred = Qt::AlignCenter;
    auto prefixed = [this](const char* format) {
        return QByteArray(ApplyPrefix(GetTouchScreenType(), DriverName(format).constData()).mName);
    };

    // Insert panel.
    text(tr("Insert"), 0, mInsertPanel, QRect(5, 3, 124, 18), left, "mInsertTitle");
    mFirstName = text(QString(), 0, mInsertPanel, QRect(5, 21, 124, 18), left, "mFirstReceivePointName");
    mSecondName = text(tr("Second Name"), 0, mInsertPanel, QRect(5, 84, 124, 18), left, "mSecondReceivePointName");
    auto inSwitch = [&](const char* objectName, int y) {
        auto* widget = new cSwitchWidget(mInsertPanel);
        widget->setObjectName(QString::fromLatin1(objectName));
        // Lit and reading "In" while the insert's bypass is 0.
        widget->SetInverted(true);
        widget->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));
        widget->move(cQRVScreenScaling::Scaled(39), cQRVScreenScaling::Scaled(y));
        SetSwitchStyleAndFonts(widget, QStringLiteral("LATCHING_GREY_GREEN"));
        widget->SetLabelText(QStringLiteral("Out"), QStringLiteral("In"));
        return widget;
    };
    mInSwitch = inSwitch("mInsertInSwitch", 45);
    mSecondInSwitch = inSwitch("mInsertSecondInSwitch", 112);
    mInsertStateText = text(QString(), 2, mInsertPanel, QRect(5, 110, 124, 18), centred, "mInsertStateText");
    auto* block = new cPermissionBlockingWidget(mInsertPanel, this, eUserPermissions(31), true);
    block->setObjectName(QStringLiteral("mInsertPermissionBlock"));
    mInDriver = new cSwitchControlDriverWrapper(mInSwitch, prefixed("FX Insert Control %s In").constData());
    mSecondInDriver =
        new cSwitchControlDriverWrapper(mSecondInSwitch, prefixed("FX Insert Control %s 2nd In").constData());

    // FX-unit panel.
    mFXUnitText = text(tr("FX Unit:"), 0, mFXUnitPanel, QRect(5, 3, 124, 18), left, "mFXUnitText");
    mDualMonoLabel = text(QString(), 0, mFXUnitPanel, QRect(5, 33, 124, 18), left, "mDualMonoLabel");
    mProgramName = text(tr("Insert"), 0, mFXUnitPanel, QRect(5, 63, 124, 18), left, "mProgramName");
    mProgramName->hide();

    // Send and return panels.
    auto meterPanel = [&](cStyledPanel* panel, const QString& second, const char* kind,
                          const std::array<const char*, 2>& patterns,
                          std::array<cStereoReadyMeterContainer*, 2>& meters,
                          std::array<cStereoReadyMeterDriverWrapper*, 2>& drivers) {
        text(tr("Insert"), 0, panel, QRect(5, 62, 73, 18), centred, "mInsertLabel");
        text(second, 0, panel, QRect(5, 80, 73, 18), centred, "mKindLabel");
        for (int i = 0; i < 2; ++i) {
            auto* meter = new cStereoReadyMeterContainer(panel);
            meter->setObjectName(QStringLiteral("m%1Meter%2").arg(QString::fromLatin1(kind)).arg(i + 1));
            meter->setGeometry(cQRVScreenScaling::GetScaledGeometry(i == 0 ? 78 : 103, 15, 16, 131));
            meter->Init(-12288, 0);
            meter->ShowScaleNumbers(true);
            meters[size_t(i)] = meter;
            drivers[size_t(i)] = new cStereoReadyMeterDriverWrapper(meter, prefixed(patterns[size_t(i)]).constData());
        }
    };
    meterPanel(mSendPanel, tr("Send"), "Send",
               {"FX Insert Control %s Send Meter", "FX Insert Control %s 2nd Send Meter"}, mSendMeters,
               mSendMeterDrivers);
    meterPanel(mReturnPanel, tr("Return"), "Return",
               {"FX Insert Control %s Return Meter", "FX Insert Control %s 2nd Return Meter"}, mReturnMeters,
               mReturnMeterDrivers);

    // PEQ panel.
    text(tr("FX Unit"), 0, mPEQPanel, QRect(5, 3, 71, 18), left, "mPEQTitle");
    text(tr("Output"), 1, mPEQPanel, QRect(5, 23, 71, 16), left, "mPEQCaption");
    // Yellow while the return's EQ is in, grey while it is bypassed.
    mEQStatePanel = new cSwitchableColouredPanel(mPEQPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    mEQStatePanel->setObjectName(QStringLiteral("mEQStatePanel"));
    mEQStatePanel->setFixedSize(cQRVScreenScaling::Scaled(59), cQRVScreenScaling::Scaled(34));
    mEQStatePanel->move(cQRVScreenScaling::Scaled(11), cQRVScreenScaling::Scaled(64));
    mPEQSwitch = new cSwitchWidget(mEQStatePanel);
    mPEQSwitch->setObjectName(QStringLiteral("mPEQSwitch"));
    mPEQSwitch->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));
    mPEQSwitch->move(cQRVScreenScaling::Scaled(2), cQRVScreenScaling::Scaled(2));
    SetSwitchStyleAndFonts(mPEQSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    const QString peq = QCoreApplication::translate("cUICommonTr", "PEQ", "Processing control");
    mPEQSwitch->SetLabelText(peq, peq);
    connect(mPEQSwitch, &cSwitchWidget::Pressed, this, &cFXInsertControlForm::FXUnitPEQPressed);
    mHighlight = new cCPRHighlightWidget(mPEQPanel, FX_UNIT_PEQ_TARGET, QString(), QString(), QColor(0, 0, 0, 0));
    mHighlight->setObjectName(QStringLiteral("CPRParametricHighlightWidget"));
    mHighlight->setFixedSize(mPEQPanel->size());
    mHighlight->SetIndicatorIconSize(QSize(cQRVScreenScaling::Scaled(240), cQRVScreenScaling::Scaled(40)));
    mHighlight->hide();
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cUICopyPasteResetManager* copyPasteReset = holder->GetCopyPasteResetManager())
            copyPasteReset->ConnectCPRHighlightWidget(mHighlight);

    // Dry/wet panel: the mix rotary is linked but never shown.
    mDryWetRotary = new cRotaryWidget(flags);
    mDryWetRotary->setObjectName(QStringLiteral("mDryWetRotary"));
    mDryWetRotary->SetStandardSize(cRotaryWidget::ROTARY_SIZE_REGULAR);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cRotaryImages* images = holder->GetRotaryImages())
            mDryWetRotary->SetAffinePotImages(images->GetGreyRotary(cRotaryWidget::ROTARY_SIZE_REGULAR), true);
    mDryWetRotary->EnableExternalControlEffect(true);
    mDryWetComponent = new cLabeledComponent(mDryWetPanel);
    mDryWetComponent->setObjectName(QStringLiteral("mDryWetComponent"));
    mDryWetComponent->Init(tr("Dry / Wet"), InsertFont(0), mDryWetRotary, 2, LABEL_ABOVE);
    mDryWetComponent->setGeometry(cQRVScreenScaling::GetScaledGeometry(5, 45, 123, 70));
    mDryWetComponent->hide();
    auto box = [&](const QString& label, const char* objectName, int y) {
        // Sized as it is made: made bare, its pictures were first drawn at a new widget's 640 x 480
        // and kept in the shared cache, 1.2 MB each, never to be shown.
        auto* value = new cValueWidget(InsertFont(3),
                                       QSize(cQRVScreenScaling::Scaled(68), cQRVScreenScaling::Scaled(40)), flags,
                                       cValueWidgetBase::DISPLAY_STYLE_SLIDER);
        value->setObjectName(QString::fromLatin1(objectName));
        auto* component = new cLabeledComponent(mDryWetPanel);
        component->Init(label, InsertFont(0), value, 2, LABEL_ABOVE);
        component->setGeometry(cQRVScreenScaling::GetScaledGeometry(31, y, 71, 65));
        return value;
    };
    mDryBox = box(QCoreApplication::translate("cUICommonTr", "Dry", "Processing control"), "mDryBox", 10);
    mWetBox = box(QCoreApplication::translate("cUICommonTr", "Wet", "Processing control"), "mWetBox", 85);

    CreateBindings();
    connect(mInSwitch, &cSwitchWidget::StateChangedSignal, this, &cFXInsertControlForm::InsertStateChanged);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cFXInsertControlForm::InputConfigurationChanged);
}

void cFXInsertControlForm::CreateBindings()
{
    const QByteArray rotary = DriverName("FX Insert Control %s Wet Dry");
    const QByteArray dry = DriverName("FX Insert Control %s Dry");
    const QByteArray wet = DriverName("FX Insert Control %s Wet");
    const QByteArray state = DriverName("FX Insert Control %s PEQ Switch");
    const sBindingRow rows[] = {
        sBindingRow::Value(mDryWetRotary, rotary.constData(), kInsertDryWet)
            .Unlinked()
            .Format(&FORMAT_NO_UNITS)
            .Range(0, 44)
            .LevelType(),
        sBindingRow::Value(mDryBox, dry.constData(), kInsertDry)
            .Unlinked()
            .Law(&InsertDryWetLaw())
            .Format(&FORMAT_GAIN_DB_1DP),
        sBindingRow::Value(mWetBox, wet.constData(), kInsertWet)
            .Unlinked()
            .Law(&InsertDryWetLaw())
            .Format(&FORMAT_GAIN_DB_1DP),
        sBindingRow::Switch(mEQStatePanel, state.constData(), kInsertEQBypass).Unlinked(),
    };

    mBindings = std::make_unique<cBindingTable>(qPrintable(objectName()), GetTouchScreenType(),
                                                GetExternalControllerManager());
    // The rack may be another unit, or start later.
    mBindings->SetCheckRemoteObjects(false);
    mBindings->AddRows(rows);
    mBindings->Bind(this, -1);
}

void cFXInsertControlForm::CreateStaticAssignments(const char* fxManagerPath, const char* eqPath, UBYTE remove)
{
    if (mBindings == nullptr || fxManagerPath == nullptr || eqPath == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX insert control form %s: no static links to make", qPrintable(objectName()));
        return;
    }
    const struct
    {
        int mRow;
        UWORD mParameter;
    } levels[] = {{0, kInsertDryWet}, {1, kInsertDry}, {2, kInsertWet}};
    for (const auto& level : levels)
        if (cUserControlDriverWrapper* driver = mBindings->Wrapper<cUserControlDriverWrapper>(level.mRow))
            driver->Link(fxManagerPath, level.mParameter, remove, true);
    if (cSwitchControlDriverWrapper* state = mBindings->Wrapper<cSwitchControlDriverWrapper>(3))
        state->Link(eqPath, kInsertEQBypass, remove, 1);
}

void cFXInsertControlForm::CreateStaticAssignments(UBYTE unitNumber, UBYTE remove)
{
    const std::string manager = UnitObjectPath(kInsertFXManager, unitNumber);
    const std::string eq = UnitObjectPath(kInsertReturnEQ, unitNumber);
    CreateStaticAssignments(manager.c_str(), eq.c_str(), remove);
}

void cFXInsertControlForm::DisconnectUnit()
{
    for (QMetaObject::Connection& connection : mUnitConnections)
        disconnect(connection);
}

void cFXInsertControlForm::ConnectUnit(cFXUnit* unit)
{
    // Queued to the GUI thread when a name changes elsewhere: the name's font follows its width.
    mUnitConnections[0] = connect(unit, &cFXUnit::FirstReceivePointNameChanged, mFirstName,
                                  [this](const QString& name) { ShowReceivePointName(mFirstName, name); });
    ShowReceivePointName(mFirstName, unit->GetFirstReceivePointName());
    mUnitConnections[1] = connect(unit, &cFXUnit::SecondReceivePointNameChanged, mSecondName,
                                  [this](const QString& name) { ShowReceivePointName(mSecondName, name); });
    ShowReceivePointName(mSecondName, unit->GetSecondReceivePointName());
    mUnitConnections[2] =
        connect(unit, &cFXUnit::FXIsDualMonoInsert, this, &cFXInsertControlForm::DualMonoInsertChanged);
    mFXUnitText->SetText(QStringLiteral("FX Unit: %1").arg(int(unit->GetFXUnitNumber()) + 1));
    mUnitConnections[3] = connect(unit, &cFXUnit::ProgramNameChanged, mProgramName, &cTextDisplay::TextChanged);
    mProgramName->SetText(unit->GetProgramName());
    mHighlight->SetChannelLocked(sChannelStripKey{CST_FX_RETURN, unit->GetFXUnitNumber()});
}

void cFXInsertControlForm::SetFXUnit(cFXUnit* unit, cChannel* channel)
{
    if (mInSwitch == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX insert control form not built");
        return;
    }
    if (unit == nullptr || unit->GetFXUnitNumber() >= cFXRack::kNumberOfFXUnits) {
        DebugErrTrace(TRACE_HERE, "FX insert control form %s given no unit of the rack", qPrintable(objectName()));
        return;
    }
    const bool changed = unit != mFXUnit;
    if (changed && mFXUnit != nullptr) {
        CreateStaticAssignments(mFXUnit->GetFXUnitNumber(), 255);
        DisconnectUnit();
    }
    mFXUnit = unit;
    Rebind(channel);
    if (changed) {
        CreateStaticAssignments(unit->GetFXUnitNumber(), 0);
        ConnectUnit(unit);
    }
}

void cFXInsertControlForm::Rebind(cChannel* channel)
{
    const bool stereo = cFXUnit::TreatSourceAsStereo(mFXUnit->GetAudioSourceForFirstAudioReceivePoint());
    Reset(mFXUnit, channel);
    ResetSendPointMeters(stereo);
    ResetReceivePointMeters(stereo);
    LinkSendPointMeters(mFXUnit, stereo);
    LinkReceivePointMeters(mFXUnit, stereo);
}

void cFXInsertControlForm::Reset(cFXUnit* unit, cChannel* channel)
{
    mChannel = channel;
    if (mInSwitch == nullptr || unit == nullptr)
        return;
    const bool dualMono = unit->IsFXDualMonoInsert();
    mInSwitch->move(cQRVScreenScaling::Scaled(39), cQRVScreenScaling::Scaled(dualMono ? 45 : 65));
    mInsertStateText->setVisible(!dualMono);
    mSecondName->setVisible(dualMono);
    mSecondInSwitch->setVisible(dualMono);
    mSendMeters[1]->setVisible(dualMono);
    mReturnMeters[1]->setVisible(dualMono);
    if (!dualMono || channel == nullptr) {
        mDualMonoLabel->hide();
        return;
    }
    const sChannelStripKey key = channel->GetChannelStripKey();
    auto feeds = [&](UBYTE input) {
        cAudioReceivePoint* point = unit->GetAudioReceivePoint(input);
        const cAudioSendPoint* source = point != nullptr ? point->GetSendPoint() : nullptr;
        const auto* owner = source != nullptr ? dynamic_cast<const cChannel*>(source->GetParent()) : nullptr;
        return owner != nullptr && owner->GetChannelStripKey() == key;
    };
    if (feeds(0))
        mDualMonoLabel->SetText(QStringLiteral("Dual Mono Left"));
    else if (feeds(1))
        mDualMonoLabel->SetText(QStringLiteral("Dual Mono Right"));
    else
        mDualMonoLabel->SetText(QStringLiteral("Dual Mono ??"));
    mDualMonoLabel->show();
}

void cFXInsertControlForm::ResetSendPointMeters(bool stereo)
{
    if (mSendMeterDrivers[0] == nullptr)
        return;
    mSendMeterDrivers[0]->SetStereo(stereo);
    for (cStereoReadyMeterDriverWrapper* driver : mSendMeterDrivers)
        driver->UnlinkMeters();
}

void cFXInsertControlForm::ResetReceivePointMeters(bool stereo)
{
    if (mReturnMeterDrivers[0] == nullptr)
        return;
    mReturnMeterDrivers[0]->SetStereo(stereo);
    for (cStereoReadyMeterDriverWrapper* driver : mReturnMeterDrivers)
        driver->UnlinkMeters();
}

void cFXInsertControlForm::LinkSendPointMeters(cFXUnit* unit, bool stereo)
{
    if (unit == nullptr || mSendMeterDrivers[0] == nullptr)
        return;
    const UBYTE number = unit->GetFXUnitNumber();
    if (stereo) {
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[0], sMeterPoint{MT_FX_INPUT_0, number});
    } else if (unit->IsFXDualMonoInsert()) {
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[0], sMeterPoint{MT_FX_INPUT_0, number});
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[1], sMeterPoint{MT_FX_INPUT_1, number});
    } else {
        cGUIMeteringUtility::LinkToMeteringRepeater(mSendMeterDrivers[0], sMeterPoint{MT_FX_INPUT_2, number});
    }
}

void cFXInsertControlForm::LinkReceivePointMeters(cFXUnit* unit, bool stereo)
{
    if (unit == nullptr || mReturnMeterDrivers[0] == nullptr)
        return;
    const UBYTE number = unit->GetFXUnitNumber();
    cGUIMeteringUtility::LinkToMeteringRepeater(mReturnMeterDrivers[0], sMeterPoint{MT_FX_INPUT_10, number});
    if (!stereo && unit->IsFXDualMonoInsert())
        cGUIMeteringUtility::LinkToMeteringRepeater(mReturnMeterDrivers[1], sMeterPoint{MT_FX_INPUT_11, number});
}

sParameterLinkingCommand cFXInsertControlForm::InsertCommand(const char* insertPath,
                                                             const cSwitchControlDriverWrapper* driver) const
{
    sParameterLinkingCommand command;
    const cNetObject* object = driver != nullptr ? driver->GetAudioObject() : nullptr;
    if (insertPath == nullptr || object == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX insert control form %s: no insert link before it is built",
                      qPrintable(objectName()));
        return command;
    }
    command.SetSourcePath(insertPath);
    command.mSourceParam = kInsertBypass;
    command.SetDestinationPath(object->GetName());
    command.mDestParam = PARAMETER_BASE;
    command.mBidirect = 1;
    command.mSync = 1;
    command.mRemove = 0;
    command.mDataGram = 0;
    return command;
}

sParameterLinkingCommand cFXInsertControlForm::CreateInsertLinkingCommand(const char* insertPath) const
{
    return InsertCommand(insertPath, mInDriver);
}

sParameterLinkingCommand cFXInsertControlForm::CreateInsertSecondLinkingCommand(const char* insertPath) const
{
    return InsertCommand(insertPath, mSecondInDriver);
}

UBYTE cFXInsertControlForm::GetPEQSwitchState() const
{
    return mPEQSwitch != nullptr ? UBYTE(mPEQSwitch->GetStateProperty()) : 0;
}

void cFXInsertControlForm::SetPEQSwitchState(UBYTE state)
{
    if (mPEQSwitch == nullptr) {
        DebugErrTrace(TRACE_HERE, "FX insert control form not built");
        return;
    }
    mPEQSwitch->SetState(state != 0 ? 1 : 0);
}

void cFXInsertControlForm::InsertStateChanged(UBYTE State)
{
    if (mInsertStateText != nullptr)
        mInsertStateText->SetText(State != 0 ? tr("Insert Bypassed") : QStringLiteral(" "));
}

void cFXInsertControlForm::InputConfigurationChanged()
{
    if (mFXUnit != nullptr)
        SetFXUnit(mFXUnit, mChannel);
}

void cFXInsertControlForm::DualMonoInsertChanged()
{
    if (mFXUnit != nullptr)
        Rebind(mChannel);
}

#include "moc_FXInsertControlForm.cpp"
