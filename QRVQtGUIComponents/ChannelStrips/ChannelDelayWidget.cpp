#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ProjectCCFormat.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <cmath>

namespace {

constexpr UWORD kInputDelayLimit = 32767;
constexpr UWORD kMixDelayLimit = 65535;
constexpr const char* kNotInputOrMix = "Channel is not of type Input or Mix Output!";
constexpr const char* kInputDelayObject = "Delay, Input Channel %02d - Intermediate";
constexpr const char* kMixDelayObject = "Delay, Mix Channel %02d - Intermediate";

struct sUnit
{
    const char* mName;
    const cKVCCFormat* mFormat;
};

const sUnit& Unit(UBYTE index)
{
    static const sUnit units[sChannelDelayUnits::kCount] = {
        {QT_TRANSLATE_NOOP("cChannelDelayWidget", "Milliseconds (ms)"), &FORMAT_PROJECT_DELAY_MS},
        {QT_TRANSLATE_NOOP("cChannelDelayWidget", "Metres (m)"), &FORMAT_PROJECT_DELAY_METRES},
        {QT_TRANSLATE_NOOP("cChannelDelayWidget", "Feet (ft)"), &FORMAT_PROJECT_DELAY_FEET},
        {QT_TRANSLATE_NOOP("cChannelDelayWidget", "Samples (S)"), &FORMAT_DELAY_SAMPLES},
    };
    return units[index < sChannelDelayUnits::kCount ? index : 0];
}

bool IsUnit(UBYTE index)
{
    if (index < sChannelDelayUnits::kCount)
        return true;
    DebugErrTrace(TRACE_HERE, "Delay unit %d out of range 0-%d", int(index), int(sChannelDelayUnits::kCount) - 1);
    return false;
}

double Scale()
{
    return cScreenScaling::GetScalingFactor();
}

const sFontStyle& ValueFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite12);
}

const sFontStyle& NameFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mSilver10);
}

QString Elided(const QString& name, int width)
{
    const sFontStyle& style = NameFont();
    const QFont font = style.mFont != nullptr ? style.mFont->mFont : QFont();
    return QFontMetrics(font).elidedText(name, Qt::ElideRight, width);
}

// The rack's prefix: its host name and "/", empty while the rack runs in this process. The host
// name alone in front of "Delay, ..." names no object, so on a live rack no panel would link.
QByteArray RackPrefix()
{
    cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? QByteArray(rack->GetUnitPrefix()) : QByteArray();
}

} // namespace

const char* sChannelDelayUnits::Name(UBYTE index)
{
    return IsUnit(index) ? Unit(index).mName : nullptr;
}

const cKVCCFormat* sChannelDelayUnits::Format(UBYTE index)
{
    return IsUnit(index) ? Unit(index).mFormat : nullptr;
}

bool sChannelDelayUnits::IsDistance(UBYTE index)
{
    return index == 1 || index == 2;
}

float sChannelDelayUnits::SpeedOfSound(float temperature)
{
    return 0.606f * temperature + 331.3f;
}

cChannelDelayWidget::cChannelDelayWidget(UBYTE delayUnits, float temperature, QSize size,
                                         const cControlData& controlData, cChannel* channel, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mChannel(channel)
{
    setFixedSize(size);
    if (!IsUnit(delayUnits))
        delayUnits = 0;
    CreateUI(delayUnits, temperature);
    CreateAssignments(0);
    if (mChannel != nullptr)
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cChannelDelayWidget::ChannelNameChanged);
}

cChannelDelayWidget::~cChannelDelayWidget() = default;

QString cChannelDelayWidget::Title(const cChannel* channel)
{
    if (channel == nullptr)
        return QString();
    const sChannelStripKey key = channel->GetChannelStripKey();
    if (key.mChannelStripType == CST_MAIN)
        return cProjectUIUtility::GetMainChannelTypeDescription(key.mChannelStripTypeNumber);
    const int n = key.mChannelStripTypeNumber;
    QString number = QString::number(n + 1);
    if (channel->IsInput() && channel->IsStereo())
        number =
            QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                        "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                .arg(n + 1)
                .arg(n + 2);
    return QCoreApplication::translate("cUIArgumentOrderTr", "%1 %2", "%1:Channel type, %2:Channel number")
        .arg(cProjectUIUtility::GetChannelTypeShortName(key.mChannelStripType, true), number);
}

void cChannelDelayWidget::CreateUI(UBYTE delayUnits, float temperature)
{
    const double scale = Scale();
    const int w = width();
    const int h = height();

    mBackground = new cStyledPanel(this);
    mBackground->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    mBackground->setGeometry(rect());

    mValueWidget = new cValueWidget(GetControlFlags(), this);
    mValueWidget->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    mValueWidget->setFixedSize(qRound(70 * scale), qRound(40 * scale));
    mValueWidget->SetMousePressRedirect(false);
    mValueWidget->SetMouseReleaseRedirect(false);

    mBypassSwitch = new cSwitchWidget(this);
    mBypassSwitch->SetPressActivated(false);
    mBypassSwitch->SetMousePressRedirect(false);
    mBypassSwitch->SetMouseReleaseRedirect(false);
    SetSwitchStyleAndFonts(mBypassSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mBypassSwitch->SetLabelText(tr("Out"), tr("In"));
    // Lit "In" while the bypass parameter is 0.
    mBypassSwitch->SetInverted(true);
    mBypassSwitch->setFixedSize(qRound(55 * scale), qRound(30 * scale));

    Bind(delayUnits);
    if (sChannelDelayUnits::IsDistance(delayUnits))
        SetTemperature(temperature);

    const int labelWidth = int(w * 0.9);
    const QString name = mChannel != nullptr ? mChannel->GetName() : QString();
    mNameDisplay = new cTextDisplay(Elided(name, labelWidth), NameFont());
    mTitleDisplay = new cTextDisplay(Title(mChannel), ValueFont());
    auto* labels = new cLabeledComponent(mTitleDisplay, mNameDisplay, this);
    labels->Init(mTitleDisplay, mNameDisplay, 0, LABEL_ABOVE);
    mLabelBlock = new cLabeledComponent(this);
    mLabelBlock->Init(labels, mValueWidget, 2, LABEL_ABOVE);
    mLabelBlock->setGeometry(w / 2 - labelWidth / 2, int(h * 0.05), labelWidth, int(h * 0.8));

    mBypassSwitch->move((w - mBypassSwitch->width()) / 2, int(h * 0.7));
    mBypassSwitch->raise();

    // Test names, after the drivers have named their controls after their objects.
    const bool stereo = mChannel != nullptr && mChannel->IsStereo();
    const UBYTE number = mChannel != nullptr ? UBYTE(mChannel->GetChannelStripKey().mChannelStripTypeNumber + 1) : 0;
    const QString prefix = stereo ? QStringLiteral("Stereo") : QString();
    mValueWidget->SetDynamicName(prefix + QStringLiteral("DelayValueChannel"), number);
    mBypassSwitch->SetDynamicName(prefix + QStringLiteral("BypassChannel"), number);
}

void cChannelDelayWidget::Bind(UBYTE delayUnits)
{
    UWORD upper = 0;
    const int strip = mChannel != nullptr ? int(mChannel->GetChannelStripKey().mChannelStripTypeNumber) + 1 : 0;
    if (mChannel != nullptr && mChannel->IsInput()) {
        upper = kInputDelayLimit;
        mValueDriverName = QStringLiteral("Input Channel %1 Delay TextField").arg(strip).toLatin1();
        mBypassDriverName = QStringLiteral("Input Channel %1 Delay Bypass Switch").arg(strip).toLatin1();
    } else if (mChannel != nullptr && mChannel->IsMixOutput()) {
        upper = kMixDelayLimit;
        const int type = int(mChannel->GetChannelStripKey().mChannelStripType);
        mValueDriverName = QString::asprintf("%d Channel %02d Delay TextField", type, strip).toLatin1();
        mBypassDriverName = QString::asprintf("%d Channel %d Delay Bypass Switch", type, strip).toLatin1();
    } else {
        DebugErrTrace(TRACE_HERE, "%s", kNotInputOrMix);
        // Named after the panel itself, so such a panel still has drivers of unique names.
        mValueDriverName = QStringLiteral("Delay TextField %1").arg(quintptr(this), 0, 16).toLatin1();
        mBypassDriverName = QStringLiteral("Delay Bypass Switch %1").arg(quintptr(this), 0, 16).toLatin1();
    }

    const int index = TargetIndex();
    const bool linked = mChannel != nullptr && (mChannel->IsInput() || mChannel->IsMixOutput()) && index >= 0;
    if (linked)
        mTargetObject =
            RackPrefix()
            + QString::asprintf(mChannel->IsInput() ? kInputDelayObject : kMixDelayObject, index + 1).toLatin1();

    const sBindingRow rows[] = {
        sBindingRow::Value(mValueWidget, mValueDriverName.constData(), kDelayParameter)
            .Format(sChannelDelayUnits::Format(delayUnits))
            .Range(0, upper),
        sBindingRow::Switch(mBypassSwitch, mBypassDriverName.constData(), kBypassParameter),
    };
    mBindings = std::make_unique<cBindingTable>("Channel Delay", GetTouchScreenType(), GetExternalControllerManager());
    // The number goes in by the table, at the target's index.
    if (linked)
        mBindings->SetRemotePath(RackPrefix().toStdString(),
                                 mChannel->IsInput() ? kInputDelayObject : kMixDelayObject);
    mBindings->AddRows(rows);
    // The drivers now, the links by CreateAssignments.
    mBindings->Bind(this, -1);
}

int cChannelDelayWidget::TargetIndex() const
{
    if (mChannel == nullptr)
        return -1;
    if (mChannel->IsInput())
        return mChannel->GetChannelStripKey().mChannelStripTypeNumber;
    if (mChannel->IsMixOutput() && mChannel->GetMixNumber() != cChannel::kNoMixNumber)
        return mChannel->GetMixNumber();
    return -1;
}

void cChannelDelayWidget::CreateAssignments(UBYTE remove)
{
    if (mBindings == nullptr)
        return;
    const int index = TargetIndex();
    if (mTargetObject.isEmpty() || index < 0) {
        DebugErrTrace(TRACE_HERE, "Cannot Create Assignment. %s", kNotInputOrMix);
        return;
    }
    if (!mChannel->IsLeftHand()) {
        DebugErrTrace(TRACE_HERE, "Input delay widget trying to link RHS of stereo channel.");
        return;
    }
    mBindings->Relink(remove != 0 ? -1 : index);
    mLinked = remove == 0;
}

cUserControlDriverWrapper* cChannelDelayWidget::GetValueDriver() const
{
    return mBindings != nullptr ? mBindings->Wrapper<cUserControlDriverWrapper>(0) : nullptr;
}

cSwitchControlDriverWrapper* cChannelDelayWidget::GetBypassDriver() const
{
    return mBindings != nullptr ? mBindings->Wrapper<cSwitchControlDriverWrapper>(1) : nullptr;
}

void cChannelDelayWidget::SetTemperature(float temperature)
{
    if (cUserControlDriverWrapper* driver = GetValueDriver())
        driver->GetValueInterpreter()->SetExponent(double(sChannelDelayUnits::SpeedOfSound(temperature)));
}

void cChannelDelayWidget::DelayUnitsChanged(UBYTE units)
{
    if (!IsUnit(units))
        return;
    if (cUserControlDriverWrapper* driver = GetValueDriver())
        driver->GetValueInterpreter()->SetFormat(Unit(units).mFormat);
}

void cChannelDelayWidget::ChannelNameChanged(QString name)
{
    mNameDisplay->SetText(Elided(name, mLabelBlock->width()));
}

cChannel* cChannelDelayWidget::GetChannel() const
{
    return mChannel;
}

#include "moc_ChannelDelayWidget.cpp"
