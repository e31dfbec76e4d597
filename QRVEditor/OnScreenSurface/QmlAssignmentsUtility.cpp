#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/LinkCommandHandOff.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscoveryBase.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"

#include <QQmlEngine>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr UWORD kStateParameter = 0x1000;
constexpr UWORD kControllerValueParameter = 0x1000;
constexpr UWORD kControllerRangeParameter = 0x1002;
constexpr const char* kSurfaceSwitchManagerName = "Surface Switch Manager";
constexpr const char* kChannelMapperName = "Channel Mapper";
constexpr const char* kTalkSwitchName = "Control Surface Talk Switch";
constexpr UWORD kLatchingTalkInput = 0x10E3;
constexpr UWORD kMomentaryTalkInput = 0x10E4;
constexpr UBYTE kFlagSet = 255;

cQmlAssignmentsUtility::tLinkCommandSink& LinkCommandSink()
{
    static cQmlAssignmentsUtility::tLinkCommandSink sink;
    return sink;
}

void HandToSystemBuilder(const sParameterLinkingCommand& command, bool bidirectional)
{
    if (LinkCommandSink()) {
        LinkCommandSink()(command, bidirectional);
        return;
    }
    HandLinkCommandToSystemBuilder(command, bidirectional);
}

// A path is copied whole or not at all: one cut short would name another object.
bool FitsPathField(const char* path)
{
    const size_t length = std::strlen(path);
    if (length < size_t(sParameterLinkingCommand::kPathSize))
        return true;
    DebugErrTrace(TRACE_HERE, "Link path '%s' too long (%d)", path, int(length));
    return false;
}

} // namespace

bool cQmlAssignmentsUtility::mDelayingCreateAssignments = true;
std::vector<sParameterLinkingCommand> cQmlAssignmentsUtility::mDelayedAssignments;

const char* cQmlAssignmentsUtility::BankSwitcherName(int bankNumber)
{
    switch (bankNumber) {
    case 2:
        return "Channel Middle Bank Switcher";
    case 3:
        return "Channel Right Bank Switcher";
    default:
        return "Channel Left Bank Switcher";
    }
}

cQmlAssignmentsUtility::cQmlAssignmentsUtility(QObject* parent)
    : QObject(parent)
{
}

cQmlAssignmentsUtility* cQmlAssignmentsUtility::GetInstance()
{
    static cQmlAssignmentsUtility* const instance = new cQmlAssignmentsUtility;
    return instance;
}

QObject* cQmlAssignmentsUtility::GetQmlAssignmentUtility(QQmlEngine*, QJSEngine*)
{
    cQmlAssignmentsUtility* instance = GetInstance();
    // The engine must not delete the instance the program's own objects keep using.
    QQmlEngine::setObjectOwnership(instance, QQmlEngine::CppOwnership);
    return instance;
}

void cQmlAssignmentsUtility::CreateDelayedAssignment(const char* sourcePath, UWORD sourceParam,
                                                     const char* destinationPath, UWORD destinationParam,
                                                     bool bidirectional, UBYTE remove, UBYTE sync)
{
    if (!FitsPathField(sourcePath) || !FitsPathField(destinationPath))
        return;
    sParameterLinkingCommand command;
    std::memcpy(command.mSourcePath, sourcePath, std::strlen(sourcePath) + 1);
    std::memcpy(command.mDestinationPath, destinationPath, std::strlen(destinationPath) + 1);
    command.mSourceParam = sourceParam;
    command.mDestParam = destinationParam;
    command.mBidirect = bidirectional ? 1 : 0;
    command.mRemove = remove;
    command.mSync = sync;
    if (mDelayingCreateAssignments) {
        mDelayedAssignments.push_back(command);
        return;
    }
    HandToSystemBuilder(command, bidirectional);
}

void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    mDelayingCreateAssignments = false;
    const std::vector<sParameterLinkingCommand> snapshot = std::move(mDelayedAssignments);
    mDelayedAssignments.clear();
    mDelayedAssignments.shrink_to_fit();
    for (const sParameterLinkingCommand& command : snapshot)
        HandToSystemBuilder(command, command.mBidirect != 0);
}

void cQmlAssignmentsUtility::ResetDelayedAssignments()
{
    mDelayingCreateAssignments = true;
}

bool cQmlAssignmentsUtility::IsDelaying()
{
    return mDelayingCreateAssignments;
}

int cQmlAssignmentsUtility::GetDelayedAssignmentCount()
{
    return int(mDelayedAssignments.size());
}

void cQmlAssignmentsUtility::SetLinkCommandSink(tLinkCommandSink sink)
{
    LinkCommandSink() = std::move(sink);
}

void cQmlAssignmentsUtility::CheckNameLength(const char* name) const
{
    const int length = int(std::strlen(name));
    if (length > kMaximumNameLength)
        DebugErrTrace(TRACE_HERE, "Net object name '%s' too long (%d)", name, length);
}

QByteArray cQmlAssignmentsUtility::SurfacePrefix()
{
    const cSurfaceDiscoveryObject* object = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject();
    return object != nullptr ? QByteArray(object->GetUnitPrefix()) : QByteArray();
}

QByteArray cQmlAssignmentsUtility::RackPrefix()
{
    const cStageBoxDiscoveryObject* object = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
    return object != nullptr ? QByteArray(object->GetUnitPrefix()) : QByteArray();
}

void cQmlAssignmentsUtility::CreateSurfaceLink(const char* surfaceName, UWORD surfaceParam, const char* qmlName,
                                               UWORD qmlParam) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const QByteArray path = SurfacePrefix() + surfaceName;
    CreateDelayedAssignment(path.constData(), surfaceParam, qmlName, qmlParam, true, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceSwitchLink(const char* surfaceName, const char* qmlName) const
{
    CreateSurfaceLink(surfaceName, kStateParameter, qmlName, kStateParameter);
}

void cQmlAssignmentsUtility::CreateSurfaceLEDLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const QByteArray path = SurfacePrefix() + surfaceName;
    CreateDelayedAssignment(path.constData(), kStateParameter, qmlName, kStateParameter, false, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceContinuousControllerLink(const char* surfaceName, const char* qmlName) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const QByteArray path = SurfacePrefix() + surfaceName;
    // The range first, so the value arrives in a controller that already has its span.
    CreateDelayedAssignment(path.constData(), kControllerRangeParameter, qmlName, kControllerRangeParameter, false, 0,
                            1);
    CreateDelayedAssignment(path.constData(), kControllerValueParameter, qmlName, kControllerValueParameter, true, 0,
                            1);
}

void cQmlAssignmentsUtility::CreateSurfaceMeterLink(const char* surfaceName, const char* qmlName, UWORD param) const
{
    CheckNameLength(surfaceName);
    CheckNameLength(qmlName);
    const QByteArray path = SurfacePrefix() + surfaceName;
    CreateDelayedAssignment(path.constData(), param, qmlName, param, false, 0, 0);
}

void cQmlAssignmentsUtility::CreateSurfaceSwitchManagerLink(UWORD param, const char* qmlName) const
{
    CheckNameLength(qmlName);
    const QByteArray path = SurfacePrefix() + kSurfaceSwitchManagerName;
    CreateDelayedAssignment(path.constData(), param, qmlName, kStateParameter, true, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLink(int bankNumber, UWORD bankSwitcherParam,
                                                           const char* qmlName, UWORD qmlParam, bool qmlIsSource) const
{
    const char* bankSwitcher = BankSwitcherName(bankNumber);
    CheckNameLength(bankSwitcher);
    CheckNameLength(qmlName);
    const QByteArray path = SurfacePrefix() + bankSwitcher;
    if (qmlIsSource)
        CreateDelayedAssignment(qmlName, qmlParam, path.constData(), bankSwitcherParam, true, 0, 0);
    else
        CreateDelayedAssignment(path.constData(), bankSwitcherParam, qmlName, qmlParam, false, 0, 1);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherSwitchLink(int bankNumber, UWORD bankSwitcherParam,
                                                                 const char* qmlName, bool qmlIsSource) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParam, qmlName, kStateParameter, qmlIsSource);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherLEDLink(int bankNumber, UWORD bankSwitcherParam,
                                                              const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParam, qmlName, kStateParameter, false);
}

void cQmlAssignmentsUtility::CreateSurfaceBankSwitcherModeLink(int bankNumber, UWORD bankSwitcherParam,
                                                               const char* qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParam, qmlName, kStateParameter, false);
}

QString cQmlAssignmentsUtility::QmlName(const char* text, int first)
{
    return QString::fromLatin1(text).arg(first);
}

QString cQmlAssignmentsUtility::QmlName(const char* text, int first, int second)
{
    return QString::fromLatin1(text).arg(first).arg(second);
}

QByteArray cQmlAssignmentsUtility::SurfaceName(const char* format, int first)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), format, first);
    return QByteArray(name);
}

QByteArray cQmlAssignmentsUtility::SurfaceName(const char* format, int first, int second)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), format, first, second);
    return QByteArray(name);
}

QByteArray cQmlAssignmentsUtility::ChildName(const QByteArray& rotaryName, int child)
{
    char name[sParameterLinkingCommand::kPathSize];
    std::snprintf(name, sizeof(name), "%s - Child %02d", rotaryName.constData(), child);
    return QByteArray(name);
}

void cQmlAssignmentsUtility::LinkSwitch(const QByteArray& surfaceName, const QString& qmlName) const
{
    CreateSurfaceLink(surfaceName.constData(), kStateParameter, qmlName.toLocal8Bit().constData(), kStateParameter);
}

void cQmlAssignmentsUtility::LinkSwitch(const QByteArray& surfaceName, UWORD surfaceParam,
                                        const QString& qmlName) const
{
    CreateSurfaceLink(surfaceName.constData(), surfaceParam, qmlName.toLocal8Bit().constData(), kStateParameter);
}

void cQmlAssignmentsUtility::LinkLED(const QByteArray& surfaceName, const QString& qmlName) const
{
    CreateSurfaceLEDLink(surfaceName.constData(), qmlName.toLocal8Bit().constData());
}

void cQmlAssignmentsUtility::LinkController(const QByteArray& surfaceName, const QString& qmlName) const
{
    CreateSurfaceContinuousControllerLink(surfaceName.constData(), qmlName.toLocal8Bit().constData());
}

void cQmlAssignmentsUtility::LinkMeter(const QByteArray& surfaceName, const QString& qmlName, UWORD param) const
{
    CreateSurfaceMeterLink(surfaceName.constData(), qmlName.toLocal8Bit().constData(), param);
}

void cQmlAssignmentsUtility::LinkSwitchManager(UWORD param, const QString& qmlName) const
{
    CreateSurfaceSwitchManagerLink(param, qmlName.toLocal8Bit().constData());
}

void cQmlAssignmentsUtility::LinkBankPress(int bankNumber, UWORD bankSwitcherParam, const QString& qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParam, qmlName.toLocal8Bit().constData(), kStateParameter,
                                  true);
}

void cQmlAssignmentsUtility::LinkBankIndicator(int bankNumber, UWORD bankSwitcherParam, const QString& qmlName) const
{
    CreateSurfaceBankSwitcherLink(bankNumber, bankSwitcherParam, qmlName.toLocal8Bit().constData(), kStateParameter,
                                  false);
}

void cQmlAssignmentsUtility::LinkBankDisplay(int bankNumber, UWORD bankSwitcherParam, const QString& qmlName) const
{
    const QByteArray name = qmlName.toLocal8Bit();
    CheckNameLength(name.constData());
    static const cSurfaceHardwareDiscoveryBase names;
    const char* bankSwitcher = names.GetBankSwitcherName(eBank(bankNumber - 1));
    const QByteArray path = SurfacePrefix() + bankSwitcher;
    CreateDelayedAssignment(path.constData(), bankSwitcherParam, name.constData(), kStateParameter, false, 0, 1);
}

QString cQmlAssignmentsUtility::qmlControlSurfaceChannelRotaryName(int RotaryType, int ChannelNumber) const
{
    return QmlName("Editor Qml Control Surface Channel Rotary %1 Child %2", ChannelNumber, RotaryType);
}

void cQmlAssignmentsUtility::createControlSurfaceChannelRotaryLink(int RotaryType, int ChannelNumber) const
{
    if (RotaryType < 1 || RotaryType > 7) {
        DebugErrTrace(TRACE_HERE, "Unknown rotary type");
        return;
    }
    LinkController(ChildName(SurfaceName("Control Surface Channel Rotary %02d", ChannelNumber), RotaryType),
                   qmlControlSurfaceChannelRotaryName(RotaryType, ChannelNumber));
}

void cQmlAssignmentsUtility::relinkSurfaceTalkbackSwitch(bool Latching) const
{
    const QByteArray mapper = RackPrefix() + kChannelMapperName;
    if (!FitsPathField(mapper.constData()))
        return;
    sParameterLinkingCommand command;
    std::memcpy(command.mSourcePath, mapper.constData(), size_t(mapper.size()) + 1);
    std::memcpy(command.mDestinationPath, kTalkSwitchName, std::strlen(kTalkSwitchName) + 1);
    command.mDestParam = kStateParameter;
    command.mSync = kFlagSet;
    command.mSourceParam = Latching ? kMomentaryTalkInput : kLatchingTalkInput;
    command.mRemove = kFlagSet;
    HandToSystemBuilder(command, true);
    command.mSourceParam = Latching ? kLatchingTalkInput : kMomentaryTalkInput;
    command.mRemove = 0;
    HandToSystemBuilder(command, true);
}

#include "moc_QmlAssignmentsUtility.cpp"
