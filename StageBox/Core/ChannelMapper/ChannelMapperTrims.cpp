#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "QRVCommon/CoeffLookup.h"

namespace {

constexpr UWORD kLocalInputTrimEntry = 2;
constexpr UWORD kQSnakeInputTrimEntry = 130;
constexpr UWORD kPortBInputTrimEntry = 258;
constexpr UWORD kNumberOfLocalTrims = 64;
constexpr UWORD kNumberOfQSnakeTrims = 64;
constexpr UWORD kNumberOfPortBTrims = 384;

} // namespace

void cChannelMapper::SetTrimCoefficient(UWORD evenEntry, SWORD gain)
{
    const SLONG coefficient = COEFF_LOOKUP.GetCoeffS4d27(gain, 0, 0);
    std::lock_guard<std::recursive_mutex> lock(mCoefficientMutex);
    RouterStructures::sCoefficient& trim = mCoefficients[evenEntry];
    if (trim.mValue == coefficient)
        return;
    trim.mValue = coefficient;
    trim.mChanged = true;
    mCoefficients[evenEntry + 1].mValue = -coefficient;
    mCoefficients[evenEntry + 1].mChanged = true;
    mCoefficientsChanged = true;
}

void cChannelMapper::SetStageBoxInputGain(UBYTE input, SWORD gain)
{
    // The input comes from outside; one past the trims would write past the coefficient table.
    if (input >= kNumberOfLocalTrims) {
        DebugErrTrace(TRACE_HERE, "StageBox input %d has no trim", int(input));
        return;
    }
    if (mOffline)
        return;
    SetTrimCoefficient(UWORD(kLocalInputTrimEntry + 2 * input), gain);
}

cQSnakeStatusManager* cChannelMapper::StatusManagerOf(UBYTE location) const
{
    if (location == QSNAKE_LOCATION_RACK)
        return mQSnakeStatusManager;
    if (location >= QSNAKE_LOCATION_IO_PORT_1 && location <= QSNAKE_LOCATION_IO_PORT_3)
        return mPortBStatusManagers[location - QSNAKE_LOCATION_IO_PORT_1];
    return nullptr;
}

// The trim lands only on an input of a connected device's analogue input card. A device pair
// without its second device carries all 32 inputs on the first one's slots.
void cChannelMapper::SetQSnakeInputGain(UWORD input, SWORD gain, bool behindIOPort)
{
    // As for the rack's own inputs: an input past the trims would write past the coefficients.
    if (input >= (behindIOPort ? kNumberOfPortBTrims : kNumberOfQSnakeTrims)) {
        DebugErrTrace(TRACE_HERE, "QSnake input %d has no trim", int(input));
        return;
    }
    if (mOffline)
        return;
    std::lock_guard<std::recursive_mutex> lock(mCoefficientMutex);
    UBYTE location = QSNAKE_LOCATION_RACK;
    UBYTE firstDevice = 0;
    UWORD k = 0;
    if (behindIOPort) {
        location = UBYTE(QSNAKE_LOCATION_IO_PORT_1 + input / 128);
        firstDevice = UBYTE(2 * ((input % 128) / 32));
        k = UWORD(input % 32);
    } else {
        firstDevice = input < 32 ? 0 : 4;
        k = UWORD(input % 32);
    }
    const cQSnakeStatusManager* status = StatusManagerOf(location);
    if (status == nullptr)
        return;
    const UBYTE secondDevice = UBYTE(firstDevice + 1);
    UBYTE device = firstDevice;
    UBYTE slot = UBYTE(k / 8);
    if (k >= 16 && status->IsDeviceConnected(secondDevice)) {
        device = secondDevice;
        slot = UBYTE((k - 16) / 8);
    } else if (!status->IsDeviceConnected(firstDevice)) {
        return;
    }
    if (!status->IsAnalogueInputCard(device, slot))
        return;
    SetTrimCoefficient(UWORD((behindIOPort ? kPortBInputTrimEntry : kQSnakeInputTrimEntry) + 2 * input), gain);
}

void cChannelMapper::QSnakeDeviceStatusChanged(eQSnakeLocation location, eQSnakeDevice device, eQSnakeUnitType unitType)
{
    // Every card slot of the unit is looked at; a unit without slots has nothing to look at.
    const UBYTE slots = cQSnakeStatusManager::GetNumberOfIOCardsForUnitType(unitType);
    if (slots == 0)
        return;
    if (location > QSNAKE_LOCATION_IO_PORT_3) {
        DebugErrTrace(TRACE_HERE, "Unhandled QSnakeLocation %d", int(location));
        return;
    }
    UWORD firstInput = 0;
    UWORD base = kQSnakeInputTrimEntry;
    if (location == QSNAKE_LOCATION_RACK) {
        switch (device) {
        case QSNAKE_DEVICE_0:
            firstInput = 0;
            break;
        case QSNAKE_DEVICE_1:
            firstInput = 16;
            break;
        case QSNAKE_DEVICE_4:
            firstInput = 32;
            break;
        case QSNAKE_DEVICE_5:
            firstInput = 48;
            break;
        default:
            // A device the rack's links cannot carry owns no inputs: each of its slots is traced
            // and none resets the trims of the first link's inputs.
            for (UBYTE slot = 0; slot < slots; ++slot)
                DebugErrTrace(TRACE_HERE, "Unhandled QSnakeDevice %d", int(device));
            return;
        }
    } else {
        firstInput = UWORD(128 * (location - QSNAKE_LOCATION_IO_PORT_1)
                           + 16 * cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(device));
        base = kPortBInputTrimEntry;
    }
    const cQSnakeStatusManager* status = StatusManagerOf(UBYTE(location));
    const UBYTE deviceId = cQSnakeStatusManager::GetQSnakeDeviceIDFromDevice(device);
    const SLONG unity = COEFF_LOOKUP.GetCoeffS4d27(0, 0, 0);
    std::lock_guard<std::recursive_mutex> lock(mCoefficientMutex);
    for (UBYTE slot = 0; slot < slots; ++slot) {
        if (status != nullptr && status->IsAnalogueInputCard(deviceId, slot))
            continue;
        const UWORD first = UWORD(firstInput + 8 * slot);
        // A device id beyond the port's four pairs names inputs of the next port: not its own.
        const UWORD portEnd = location == QSNAKE_LOCATION_RACK ? kNumberOfQSnakeTrims
                                                               : UWORD(128 * (location - QSNAKE_LOCATION_IO_PORT_1) + 128);
        for (UWORD input = first; input < first + 8 && input < portEnd; ++input) {
            const UWORD entry = UWORD(base + 2 * input);
            mCoefficients[entry].mValue = unity;
            mCoefficients[entry].mChanged = true;
            mCoefficients[entry + 1].mValue = -unity;
            mCoefficients[entry + 1].mChanged = true;
        }
        mCoefficientsChanged = true;
    }
}

void cChannelMapper::SetSurfaceHeadphonePAFLNumber(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 2))
        return;
    const UBYTE connection = message.GetDataBufferUBYTE(0);
    const UBYTE pafl = message.GetDataBufferUBYTE(1);
    if (connection == 0)
        return;
    if (connection > 4) {
        DebugErrTrace(TRACE_HERE, "Invalid VeloxConnection = %d", int(connection));
        return;
    }
    const sAudioSource left = {SOURCE_PAFL, UWORD(2 * pafl)};
    const sAudioSource right = {SOURCE_PAFL, UWORD(2 * pafl + 1)};
    if (connection == 1) {
        mVLXOutputs[VLX_PAFL_OUTPUT] = left;
        mVLXOutputs[VLX_PAFL_OUTPUT + 1] = right;
        mSceneDirty.mVLXOutputs[VLX_PAFL_OUTPUT] = true;
        mSceneDirty.mVLXOutputs[VLX_PAFL_OUTPUT + 1] = true;
        RouteVLXOutput(VLX_PAFL_OUTPUT);
        RouteVLXOutput(VLX_PAFL_OUTPUT + 1);
        return;
    }
    const UBYTE port = UBYTE(connection - 2);
    mIOPortOutputs[port][VLX_PAFL_OUTPUT] = left;
    mIOPortOutputs[port][VLX_PAFL_OUTPUT + 1] = right;
    mSceneDirty.mIOPortOutputs[port][VLX_PAFL_OUTPUT] = true;
    mSceneDirty.mIOPortOutputs[port][VLX_PAFL_OUTPUT + 1] = true;
    // Routed as every output of the port: an inverted socket stays inverted.
    RouteIOPortOutput(port, VLX_PAFL_OUTPUT, left);
    RouteIOPortOutput(port, VLX_PAFL_OUTPUT + 1, right);
}
