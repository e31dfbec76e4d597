#include "tests/StageBox/Processing/ProcessingTestRack.h"

cProcessingTestRack::cProcessingTestRack(std::initializer_list<UBYTE> stereoPairs)
    : mPreviousIdentity(gRKIdentification)
    , mListener("Processing Test Listener", 0x200)
    , mRequester("Processing Test Requester", 1)
    , mInputMixer("Input Mixer", 0x3200)
{
    gRKIdentification = &mIdentity;
    SetStereoPairs(stereoPairs);
    ReopenStorage();
}

cProcessingTestRack::~cProcessingTestRack()
{
    mSystem.DeliverAll();
    mStorage.reset();
    gRKIdentification = mPreviousIdentity;
}

void cProcessingTestRack::ReopenStorage()
{
    mStorage.reset();
    mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kStorageSize, false, true);
}

void cProcessingTestRack::SpoilStorage()
{
    mStorage.reset();
    QByteArray contents = mFile.Contents();
    contents[0] = char(contents[0] ^ 0xFF);
    mFile.WriteContents(contents);
    ReopenStorage();
}

void cProcessingTestRack::SetStereoPairs(std::initializer_list<UBYTE> pairs)
{
    sIPStereoConfigurationData configuration{};
    for (UBYTE pair : pairs)
        configuration.mIsStereo[pair] = 1;
    mIdentity.SetInputStereoConfiguration(configuration);
}

void cProcessingTestRack::Listen(const cNetObject& object, UWORD method, bool sync)
{
    AddListener(mSystem, object, method, mListener, method, sync);
}

std::pair<UWORD, std::vector<UBYTE>> cProcessingTestRack::Request(const cNetObject& object, UWORD method,
                                                                  const std::vector<UBYTE>& payload)
{
    return LastReplyOf(RequestFromObject(mSystem, object, method, payload, mRequester));
}

std::vector<std::vector<UBYTE>> cProcessingTestRack::Heard(UWORD method) const
{
    std::vector<std::vector<UBYTE>> payloads;
    for (const cKVNetMessage& message : mListener.ReceivedWithMethod(method))
        payloads.push_back(PayloadOf(message));
    return payloads;
}

std::vector<UBYTE> UWORDBytes(UWORD value)
{
    return {UBYTE(value >> 8), UBYTE(value & 0xFF)};
}

std::vector<UBYTE> GainBytes(GAIN gain)
{
    return UWORDBytes(UWORD(gain + 0x8000));
}
