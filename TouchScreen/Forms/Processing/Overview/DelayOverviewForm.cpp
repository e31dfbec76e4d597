#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelDelayWidget.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

using namespace OverviewBlock;

namespace {

constexpr const char* kDelaySettings = "Delay Settings";
constexpr UWORD kTemperatureParameter = 0x1000;
constexpr UWORD kUnitsParameter = 0x1001;
constexpr UWORD kSettingsTemperature = 0x1006;
constexpr UWORD kSettingsInputUnits = 0x1000;
constexpr UWORD kSettingsMixUnits = 0x1002;
constexpr UWORD kDelayTime = 0x1000;
constexpr UWORD kDelayBypass = 0x1001;

} // namespace

cDelayOverviewFormDriver::cDelayOverviewFormDriver(const char* name, cDelayOverviewForm& view)
    : cNetObject(name, 2, false, false)
    , mView(view)
{
}

cDelayOverviewFormDriver::~cDelayOverviewFormDriver()
{
    Unregister();
}

void cDelayOverviewFormDriver::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kTemperatureParameter:
        if (message.GetLength() >= 2) {
            const UWORD word = message.GetDataBufferUWORD(0);
            mView.SetTemperature(float((int(word) - 0x8000) / 256.0));
        }
        return;
    case kUnitsParameter:
        if (message.GetLength() >= 1)
            mView.SetUnits(message.GetDataBufferUBYTE(0));
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

cDelayOverviewForm::cDelayOverviewForm(bool halfHeight, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mHalfHeight(halfHeight)
{
    setObjectName(QStringLiteral("DelayOverviewForm"));
    setFixedSize(120, halfHeight ? 131 : 267);
}

cDelayOverviewForm::~cDelayOverviewForm()
{
    cMessagesPollLocker lock;
    mDriver.reset();
}

void cDelayOverviewForm::Init(const QString& prefix)
{
    mPanel = TitledPanel(this, size(), Common("Delay"));
    mValueField = new cValueWidget(GetControlFlags(), mPanel);
    mValueField->setGeometry(14, mHalfHeight ? 68 : 136, 92, 25);
    mValueField->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_FIXED_BACKGROUND);
    mValueField->setAttribute(Qt::WA_TransparentForMouseEvents);
    mValueDriver = new cUserControlDriverWrapper(sChannelDelayUnits::Format(0), mValueField,
                                                 Name(prefix, "%s Delay TextField").constData(), 0, 65535, false,
                                                 nullptr, cUserControl::LINEAR);
    mValueField->ConnectToValueInterpreter(mValueDriver->GetValueInterpreter());
    mValueField->setObjectName(QStringLiteral("DelayTextField"));

    mBypassedLabel = new cTextDisplay(Common("Bypassed", "Processing control"), LabelFont(), mPanel);
    mBypassedLabel->setObjectName(QStringLiteral("BypassedTextDisplay"));
    mBypassedLabel->setGeometry(14, mHalfHeight ? 37 : 71, 92, 25);

    mBypassSwitch = new cSwitchWidget(mPanel);
    mBypassSwitch->hide();
    connect(mBypassSwitch, &cSwitchWidget::StateChangedSignal, this, &cDelayOverviewForm::BypassChanged,
            Qt::QueuedConnection);
    mBypassDriver = new cSwitchControlDriverWrapper(mBypassSwitch, Name(prefix, "%s Delay Bypass").constData());
    BypassChanged();

    {
        cMessagesPollLocker lock;
        mDriver = std::make_unique<cDelayOverviewFormDriver>(Name(prefix, "%s Delay Overview Form Driver").constData(),
                                                             *this);
    }
    const std::string settings = RackObjectPath(kDelaySettings);
    CreateAssignmentsUtility(settings.c_str(), kSettingsTemperature, mDriver->GetName(), kTemperatureParameter, false,
                             0, 1);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cDelayOverviewForm::ChangeChannel);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cDelayOverviewForm::MixerConfigurationChanged);
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cDelayOverviewForm::InputConfigurationChanged);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

void cDelayOverviewForm::SetTemperature(float temperature)
{
    mValueDriver->GetValueInterpreter()->SetExponent(double(sChannelDelayUnits::SpeedOfSound(temperature)));
}

void cDelayOverviewForm::SetUnits(UBYTE index)
{
    const cKVCCFormat* format = index < sChannelDelayUnits::kCount ? sChannelDelayUnits::Format(index) : nullptr;
    if (format == nullptr) {
        DebugErrTrace(TRACE_HERE, "Delay units %u outside the table: the view keeps its units", unsigned(index));
        return;
    }
    mValueDriver->GetValueInterpreter()->SetFormat(format);
}

void cDelayOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasDelays() || channel == mChannel)
        return;
    if (!mLinkedObject.isEmpty())
        Link(255);
    mChannel = channel;
    mChannelIsInput = channel->IsInput();
    const QString object =
        mChannelIsInput ? QString::asprintf("Delay, Input Channel %02d - Intermediate", channel->GetChannelNumber() + 1)
                        : QString::asprintf("Delay, Mix Channel %02d - Intermediate", channel->GetMixNumber() + 1);
    mLinkedObject = QByteArray::fromStdString(RackObjectPath(object.toLatin1().constData()));
    Link(0);
}

void cDelayOverviewForm::Link(UBYTE remove)
{
    // The removal repeats the links as they were made, whatever the channel is now.
    mValueDriver->Link(mLinkedObject.constData(), kDelayTime, remove, true);
    mBypassDriver->Link(mLinkedObject.constData(), kDelayBypass, remove, 1);
    const std::string settings = RackObjectPath(kDelaySettings);
    CreateAssignmentsUtility(settings.c_str(), mChannelIsInput ? kSettingsInputUnits : kSettingsMixUnits,
                             mDriver->GetName(), kUnitsParameter, false, remove, 1);
    if (remove != 0)
        mLinkedObject.clear();
}

void cDelayOverviewForm::BypassChanged()
{
    mBypassedLabel->setVisible(mBypassSwitch->GetIsOn());
}

void cDelayOverviewForm::InputConfigurationChanged()
{
    // The channel objects are made anew and the next selection links afresh. The old links are
    // taken down first by their remembered path: should the old delay object outlive the change,
    // its link and the new one would otherwise both drive the value.
    if (mChannel != nullptr && mChannelIsInput) {
        Link(255);
        mChannel = nullptr;
    }
}

void cDelayOverviewForm::MixerConfigurationChanged()
{
    if (mChannel != nullptr && !mChannelIsInput) {
        Link(255);
        mChannel = nullptr;
    }
}

#include "moc_DelayOverviewForm.cpp"
