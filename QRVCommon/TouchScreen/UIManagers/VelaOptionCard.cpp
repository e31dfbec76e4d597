#include "QRVCommon/TouchScreen/UIManagers/VelaOptionCard.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <cstdio>

namespace {

constexpr UWORD kStatusEnableRedundant = PARAMETER_BASE + 3;
constexpr UWORD kStatusInputRoutingMode = PARAMETER_BASE + 4;

const sVelaModeInfo kModes[cVelaOptionCard::kNumberOfModes] = {
    {VELA_MODE_REDUNDANT, true, 0, QStringLiteral("1- Redundancy On"),
     QStringLiteral("Used for two cable redundant backup\nAuto switches between 1&2 on cable error\n\n"
                    "Link 1&2 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)")},
    {VELA_MODE_LINK_1_INPUTS, false, 0, QStringLiteral("2- Redundancy Off: In1-64 from Link1"),
     QStringLiteral("Link 1 (inputs 1-64) Example:\n- 64 channel split (e.g. FOH/Monitor)\n"
                    "Link 2 (no inputs) Example:\n- Daisy chain 64 outputs to another Vela card")},
    {VELA_MODE_SPLIT_INPUTS, false, 1, QStringLiteral("3- Redundancy Off: In1-32 Link1, 33-64 Link2"),
     QStringLiteral("Link 1 (inputs 1-32):\n- 32 input channels\nPlus 64 output channels\n\n"
                    "Link 2 (inputs 33-64):\n- 32 input channels\nPlus 64 output channels (same as Link 1)")},
};

} // namespace

cVelaOptionCard::cVelaOptionCard(UBYTE port, const char* name, QObject* parent)
    : QObject(parent)
    , cOptionCard(OPTION_CARD_VELA, name, 3)
    , mRedundancyEnabled(kModes[VELA_MODE_SPLIT_INPUTS].mRedundancyEnabled)
    , mInputRoutingMode(kModes[VELA_MODE_SPLIT_INPUTS].mInputRoutingMode)
    , mPort(port)
{
    CreateStaticAssignments();
}

cVelaOptionCard::~cVelaOptionCard()
{
    Unregister();
}

const sVelaModeInfo& cVelaOptionCard::GetModeInfo(eVelaMode mode)
{
    if (mode >= kNumberOfModes) {
        DebugErrTrace(TRACE_HERE, "Unknown Vela mode %d", int(mode));
        return kModes[VELA_MODE_SPLIT_INPUTS];
    }
    return kModes[mode];
}

void cVelaOptionCard::CreateStaticAssignments()
{
    char path[sParameterLinkingCommand::kPathSize];
    std::snprintf(path, sizeof(path), "%sVela Option Card Status. Option Card, %02d", UnitPrefixForIOPort(mPort),
                  int(mPort) + 1);
    // The card's settings are its status object's, changed there by any screen's control.
    FollowLinkedSources(kEnableRedundant);
    FollowLinkedSources(kInputRoutingMode);
    CreateAssignmentsUtility(path, kStatusEnableRedundant, GetName(), kEnableRedundant, true, 0, 1);
    CreateAssignmentsUtility(path, kStatusInputRoutingMode, GetName(), kInputRoutingMode, true, 0, 1);
}

void cVelaOptionCard::InformByte(UWORD parameter, UBYTE value)
{
    PrepareOwnParameterMessage(parameter, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cVelaOptionCard::UpdateMode()
{
    for (const sVelaModeInfo& info : kModes) {
        if (info.mRedundancyEnabled == mRedundancyEnabled && info.mInputRoutingMode == mInputRoutingMode) {
            mMode = info.mMode;
            InformByte(kMode, UBYTE(mMode));
            Q_EMIT ModeChanged(mMode);
            return;
        }
    }
}

void cVelaOptionCard::InformOthersOfNewMode()
{
    InformByte(kMode, UBYTE(mMode));
    Q_EMIT ModeChanged(mMode);
}

void cVelaOptionCard::ModeReceived(const cKVNetMessage& message)
{
    const UBYTE mode = message.GetDataBufferUBYTE(0);
    if (mode >= kNumberOfModes) {
        DebugErrTrace(TRACE_HERE, "%s - Vela mode %d refused: there are %d", GetName(), int(mode), int(kNumberOfModes));
        return;
    }
    mMode = eVelaMode(mode);
    mRedundancyEnabled = kModes[mode].mRedundancyEnabled;
    mInputRoutingMode = kModes[mode].mInputRoutingMode;
    InformByte(kEnableRedundant, mRedundancyEnabled ? 1 : 0);
    InformByte(kInputRoutingMode, UBYTE(mInputRoutingMode));
    Q_EMIT ModeChanged(mMode);
}

void cVelaOptionCard::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case kMode:
        if (CheckParameterPayloadLength(*this, message, 1))
            ModeReceived(message);
        return;
    case kInputRoutingMode:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mInputRoutingMode = message.GetDataBufferUBYTE(0);
        UpdateMode();
        return;
    case kEnableRedundant:
        if (!CheckParameterPayloadLength(*this, message, 1))
            return;
        mRedundancyEnabled = message.GetDataBufferUBYTE(0) != 0;
        UpdateMode();
        return;
    default:
        cOptionCard::EntrypointMessage(message);
        return;
    }
}

void cVelaOptionCard::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    switch (sourceMethod) {
    case kMode:
        AddressMessageTo(connectionId, handle, destinationMethod);
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(UBYTE(mMode), 0);
        SyscallSendMessage(mMessage);
        return;
    case kEnableRedundant:
        DebugErrTrace(TRACE_HERE, "Cannot sync to source on M_Vela_OPTION_CARD_ENABLE_REDUNDANT");
        return;
    case kInputRoutingMode:
        DebugErrTrace(TRACE_HERE, "Cannot sync to source on M_Vela_OPTION_CARD_INPUT_ROUTING_MODE");
        return;
    default:
        cOptionCard::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}

#include "moc_VelaOptionCard.cpp"
