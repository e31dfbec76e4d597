// The automatic mic mixer client's, the external device client's and the receiver mirrors'
// parameters as the rack sends them, mixed with the forms' changes, requests and ticks.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"
#include "TouchScreen/Core/UIExternalDevice.h"

#include <QCoreApplication>
#include <QString>

namespace {

constexpr UBYTE kAMMMessageByte = 0xD0;
constexpr UBYTE kDeviceManagerMessageByte = 0xD1;
constexpr UBYTE kMirrorMessageByte = 0xD2;
constexpr UBYTE kAMMCountByte = 0xD3;
constexpr UBYTE kAMMAssignByte = 0xD4;
constexpr UBYTE kAMMTickByte = 0xD5;
constexpr UBYTE kMirrorRequestByte = 0xD6;
constexpr UBYTE kAssignSourceByte = 0xD7;
// The packed meters are 256 bytes; a little more reaches past them.
constexpr size_t kLongestPayload = 272;

bool AssignmentsAreInputs(const cUIAutoMicMixerManager& client)
{
    for (UBYTE slot = 0; slot < cUIAutoMicMixerManager::kNumberOfSlots; ++slot) {
        const sChannelStripKey key = client.GetChannelStripKeyFromIndex(slot);
        if (key.mChannelStripType != CST_NONE && key.mChannelStripType != CST_INPUT)
            return false;
    }
    return true;
}

} // namespace

bool FeedExternalDevices(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cUIAutoMicMixerManager& amm = *unit.Parts().mAutoMicMixer;
    cUIExternalDeviceManager& devices = *unit.Parts().mExternalDevices;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kAMMMessageByte) {
            const UWORD method = UWORD(0x1000 + input.Word() % cUIAutoMicMixerManager::kNumberOfParameters);
            const auto payload = input.Bytes(input.Word() % kLongestPayload);
            DeliverUIModelMessage(amm, method, payload.first, payload.second);
        } else if (kind == kDeviceManagerMessageByte) {
            const UWORD method = UWORD(0x1000 + input.Byte() % cUIExternalDeviceManager::kNumberOfParameters);
            const auto payload = input.Bytes(input.Byte() % 16);
            DeliverUIModelMessage(devices, method, payload.first, payload.second);
        } else if (kind == kMirrorMessageByte) {
            cUIExternalDevice& mirror = *devices.GetExternalDevice(input.Byte() % cUIExternalDeviceManager::kNumberOfDevices);
            const UWORD method = UWORD(0x1000 + input.Byte() % cUIExternalDevice::kNumberOfParameters);
            const auto payload = input.Bytes(input.Byte() % 80);
            DeliverUIModelMessage(mirror, method, payload.first, payload.second);
        } else if (kind == kAMMCountByte) {
            amm.SetNumberOfAMMs(input.Byte());
        } else if (kind == kAMMAssignByte) {
            const auto ammNumber = cUIAutoMicMixerManager::eAMMNumber(input.Byte() % 5);
            const UBYTE slot = input.Byte();
            amm.SetAMMInput(ammNumber, slot, {input.Byte() & 1 ? CST_INPUT : CST_NONE, UBYTE(input.Byte() & 0x7F)});
        } else if (kind == kAMMTickByte) {
            amm.ActionTick();
        } else if (kind == kMirrorRequestByte) {
            cUIExternalDevice& mirror = *devices.GetExternalDevice(input.Byte());
            const UBYTE channel = input.Byte() % 6;
            mirror.PostGainDelta(channel, cUIExternalDevice::eGainDelta(input.Byte() % 3));
            mirror.PostMute(channel, input.Byte() & 1);
            mirror.PostLocateOn(input.Byte() & 1);
        } else if (kind == kAssignSourceByte) {
            const auto name = input.Bytes(input.Byte() % 24);
            const UBYTE channel = input.Byte();
            const sAudioSource source{eAudioSourceType(input.Byte() % 42), input.Word()};
            devices.PostAudioSource(QString::fromLatin1(reinterpret_cast<const char*>(name.first), int(name.second)),
                                    channel, source);
        } else {
            amm.NumberOfAMMsWillUnassignInputs(kind);
        }
        QCoreApplication::processEvents();
    }
    const UBYTE number = amm.GetNumberOfAMMs();
    if (number != 1 && number != 2 && number != 4)
        return false;
    return AssignmentsAreInputs(amm) && PatchPointsAreConsistent(unit.Parts().mPointManager);
}
