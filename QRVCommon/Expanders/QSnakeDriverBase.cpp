#include "QRVCommon/Expanders/QSnakeDriverBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/USBManager.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UBYTE kOrderKey = 33;
constexpr UBYTE kKickPeriod = 1;

} // namespace

cQSnakeDriverBase::cQSnakeDriverBase(cUSBManager& usbManager, const char* name, cNonVolatileStorageManager& storage,
                                     UBYTE usbAddress, UWORD setupWord1, UWORD setupWord2, bool startInMessageState)
    : cUSBDriverBase(usbManager)
    , mSetupWords{setupWord1, setupWord2}
    , mUSBAddress(usbAddress)
    , mStartInMessageState(startInMessageState)
{
    std::fill(std::begin(mPhantomPad), std::end(mPhantomPad), UBYTE(0xAA));
    std::fill(std::begin(mSampleRate), std::end(mSampleRate), SLONG(DIGITAL_OUTPUT_RATE_3));
    mNetObject = std::make_unique<cQSnakeNetObject>(storage, this, name);
}

cQSnakeDriverBase::~cQSnakeDriverBase()
{
    if (mRegistered)
        RemoveDriver();
}

void cQSnakeDriverBase::Initialised()
{
    if (!mRegistered) {
        AddDriver(kOrderKey, kKickPeriod);
        mRegistered = true;
    }
    mInitialised = true;
}

void cQSnakeDriverBase::QueueMicPre(UBYTE input)
{
    if (mDeviceManager != nullptr && mDeviceManager->AreAnyDevicesPresent())
        mDeviceManager->AddMicPreMessage(input);
}

void cQSnakeDriverBase::SetMicPreData(UBYTE input, UBYTE code)
{
    if (input >= kNumberOfInputs)
        return;
    mMicPreData[input] = code;
    QueueMicPre(input);
}

void cQSnakeDriverBase::SetPad(UBYTE input, bool on)
{
    if (input >= kNumberOfInputs)
        return;
    const UBYTE bit = UBYTE(1u << (2 * (input % 4) + 1));
    mPhantomPad[input / 4] = on ? UBYTE(mPhantomPad[input / 4] | bit) : UBYTE(mPhantomPad[input / 4] & ~bit);
    QueueMicPre(input);
}

void cQSnakeDriverBase::SetPhPwr(UBYTE input, bool on)
{
    if (input >= kNumberOfInputs)
        return;
    const UBYTE bit = UBYTE(1u << (2 * (input % 4)));
    mPhantomPad[input / 4] = on ? UBYTE(mPhantomPad[input / 4] | bit) : UBYTE(mPhantomPad[input / 4] & ~bit);
    QueueMicPre(input);
}

void cQSnakeDriverBase::SetSRCBypass(UBYTE pair, bool on)
{
    if (pair >= kNumberOfPairs)
        return;
    mSRCBypass[pair] = on ? 1 : 0;
    if (mDeviceManager != nullptr && mDeviceManager->AreAnyDevicesPresent())
        mDeviceManager->AddSRCBypassMessage(pair);
}

void cQSnakeDriverBase::SetSampleRate(UBYTE pair, eDigitalOutputSampleRate rate)
{
    if (pair >= kNumberOfPairs)
        return;
    mSampleRate[pair] = rate;
    if (mDeviceManager != nullptr && mDeviceManager->AreAnyDevicesPresent())
        mDeviceManager->AddDigitalOutputSampleRateMessage(pair);
}

bool cQSnakeDriverBase::GetStereoLink(UBYTE pair) const
{
    if (mNetObject == nullptr) {
        DebugErrTrace(TRACE_HERE, "mQSnakeNetObject not set");
        return false;
    }
    return mNetObject->GetStereoLink(pair);
}

bool cQSnakeDriverBase::IsDeluxeMixPre(UBYTE input) const
{
    return mDeviceManager != nullptr && mDeviceManager->IsDeluxeMixPre(input);
}

sDiscoveredQSnakeDevice cQSnakeDriverBase::GetDeviceDetails(UBYTE position) const
{
    return mDeviceManager != nullptr ? mDeviceManager->GetDeviceDetails(position) : sDiscoveredQSnakeDevice();
}

void cQSnakeDriverBase::UpdateCompleteStateSent(UBYTE position)
{
    if (mDeviceManager != nullptr)
        mDeviceManager->ResetUpdateState(position);
}

// The 4-byte transfer header: the transfer's length big-endian, the link's USB address and the
// direction, so the bridge knows how many bytes to move and which way.
void cQSnakeDriverBase::WriteHeader(UWORD length)
{
    mTransfer[0] = UBYTE(length >> 8);
    mTransfer[1] = UBYTE(length);
    mTransfer[2] = mUSBAddress;
    mTransfer[3] = mReadDirection ? 1 : 0;
}

void cQSnakeDriverBase::SendQSnakeMessage(const sQSnakeMessage& message)
{
    const UBYTE length = std::min<UBYTE>(message.mLength, sQSnakeMessage::kMaximumLength);
    mReadDirection = false;
    mTransferLength = UBYTE(length + 4);
    WriteHeader(mTransferLength);
    std::memcpy(mTransfer + 4, message.mBytes, length);
}

void cQSnakeDriverBase::CheckForNewMessage()
{
    mReadDirection = true;
    mTransferLength = 4;
    WriteHeader(mTransferLength);
}

void cQSnakeDriverBase::ReadQSnakeMessage(UBYTE length)
{
    mReadDirection = true;
    // A waiting length above the buffer would be a device's fault; the read is cut to fit.
    mTransferLength = UBYTE(std::min<int>(length + 5, 255));
    WriteHeader(mTransferLength);
}

bool cQSnakeDriverBase::ReadLocalStatus(UWORD, UBYTE length)
{
    mReadDirection = true;
    mTransferLength = UBYTE(length + 4);
    WriteHeader(mTransferLength);
    return true;
}

void cQSnakeDriverBase::ResetQSnakeRx()
{
    mReadDirection = false;
    mTransferLength = 4;
    WriteHeader(mTransferLength);
}

void cQSnakeDriverBase::ResetQSnakeTx()
{
    mReadDirection = true;
    mTransferLength = 4;
    WriteHeader(mTransferLength);
}

bool cQSnakeDriverBase::USBSetup()
{
    if (!IsTransactionAllowed())
        return false;
    bool prepared = false;
    switch (mTransferState) {
    case 0:
        prepared = SetEthernetHeaders();
        if (prepared)
            ResetQSnakeRx();
        break;
    case 1: {
        const bool tick = IsKicked();
        SetKick(false);
        prepared = mDeviceManager != nullptr && mDeviceManager->SetupUSBMessageIfRequired(tick);
        break;
    }
    case 2:
        prepared = ReadLocalStatus(0, mTransferSubState == 0 ? 1 : 3);
        break;
    case 3:
        ResetQSnakeRx();
        prepared = true;
        break;
    case 4:
        ResetQSnakeTx();
        prepared = true;
        break;
    default:
        mTransferState = 0;
        break;
    }
    if (prepared && !GetUSBManager().WriteFrame(mTransfer, mReadDirection ? 4 : mTransferLength))
        DebugErrTrace(TRACE_HERE, "Expander link transfer not written");
    return prepared;
}

void cQSnakeDriverBase::USBReturn()
{
    UBYTE answer[kTransferBufferSize] = {};
    int count = 0;
    if (mReadDirection && GetUSBManager().ReadAnswer(answer, mTransferLength))
        count = mTransferLength;
    switch (mTransferState) {
    case 0:
        mTransferState = mStartInMessageState ? 1 : 4;
        break;
    case 1:
        if (mDeviceManager != nullptr && mReadDirection && count > 0)
            mDeviceManager->ProcessQSnakeReturnBytes(answer, UBYTE(count));
        if (mRestartRequested) {
            mRestartRequested = false;
            mTransferState = 0;
        } else if (mLocalStatusRequested) {
            mLocalStatusRequested = false;
            mTransferState = 2;
            mTransferSubState = 0;
        }
        break;
    case 2:
        if (mTransferSubState == 0) {
            mTransferSubState = 1;
        } else if (mTransferSubState == 1) {
            if (mStartInMessageState) {
                mTransferState = 1;
                mTransferSubState = 0;
            } else {
                mTransferSubState = 2;
            }
        } else {
            mTransferSubState = 0;
            // A short read leaves the status as it was.
            if (count < 6) {
                mTransferState = 1;
            } else if ((answer[4] & 0x07) != 0) {
                mTransferState = 3;
            } else {
                for (UBYTE port = 0; port < kNumberOfLocalPorts; ++port) {
                    const UBYTE up = (answer[5] >> port) & 1;
                    if (up != mLocalLinkStatus[port]) {
                        mLocalLinkStatus[port] = up;
                        mNetObject->QSnakeLocalStatusChanged();
                    }
                }
                mTransferState = 1;
            }
        }
        break;
    default:
        mTransferState = 1;
        break;
    }
}
