#include "tests/Surface/ShowManagement/RackStandIns.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObjectBase.h"
#include "Surface/Core/ShowManagement/AudioClockSourceArchiverRestorer.h"
#include "Surface/Core/ShowManagement/FollowPanSettingsArchiverRestorer.h"
#include "Surface/Core/ShowManagement/GainTrackingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringRepeaterArchiverRestorer.h"
#include "Surface/Core/ShowManagement/MeteringSourcesGlobalArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PEQAttributesArchiverRestorer.h"
#include "Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"
#include "Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SignalGeneratorArchiverRestorer.h"
#include "Surface/Core/ShowManagement/SurfaceAESSampleRateArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockBNCControllerArchiverRestorer.h"
#include "Surface/Core/ShowManagement/WordClockOutArchiverRestorer.h"

#include <cstdio>
#include <utility>

cRackObjectStandIn::cRackObjectStandIn(const std::string& name, UWORD numberOfParameters, QByteArray record)
    : cNetObject(name.c_str(), numberOfParameters, false, false)
    , mRecord(std::move(record))
    , mValues(numberOfParameters, QByteArray(1, '\0'))
{
}

cRackObjectStandIn::~cRackObjectStandIn()
{
    Unregister();
}

void cRackObjectStandIn::EntrypointMessage(cKVNetMessage& message)
{
    const QByteArray payload(reinterpret_cast<const char*>(message.GetDataBufferPointer()), message.GetLength());
    if (IsOwnParameter(message.mMethod)) {
        mValues[size_t(message.mMethod - PARAMETER_BASE)] = payload;
        ++mInforms;
        InformOtherObjects(message);
        return;
    }
    switch (message.mMethod) {
    case M_ALL_SET_CURRENT_STORE: mSets.push_back(payload); return;
    case M_ALL_COPY_DEFAULT_TO_CURRENT_STORE: ++mDefaultsRequests; return;
    case M_ALL_GET_CURRENT_STORE:
        ++mRequests;
        if (mSilent)
            return;
        if (mRefuse) {
            ReplyFail(message);
            return;
        }
        mMessage.SetLength(UWORD(mRecord.size()));
        if (!mRecord.isEmpty())
            mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mRecord.constData()), mRecord.size(), 0);
        ReplyOK(message);
        return;
    default: cNetObject::EntrypointMessage(message);
    }
}

void cRackObjectStandIn::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (mSyncSilent)
        return;
    const QByteArray& value = mValues[size_t(sourceMethod - PARAMETER_BASE)];
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(UWORD(value.size()));
    if (!value.isEmpty())
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(value.constData()), value.size(), 0);
    SyscallSendMessage(mMessage);
}

void cRackObjectStandIn::Set(UWORD index, const QByteArray& payload)
{
    mValues[index] = payload;
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + index), UWORD(payload.size()));
    if (!payload.isEmpty())
        mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
    InformOtherObjects(mMessage);
}

namespace {

std::string Numbered(const char* format, int number)
{
    char name[96];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

} // namespace

cRackStandIns::cRackStandIns(const std::string& prefix, const sMixerConfigurationSettings& configuration)
    : mPrefix(prefix)
{
    auto add = [this](const std::string& name, UWORD parameters, QByteArray record = QByteArray()) {
        mObjects.push_back(std::make_unique<cRackObjectStandIn>(name, parameters, std::move(record)));
    };
    for (int input = 1; input <= 128; ++input) {
        add(prefix + Numbered("Digital Attenuator Input Channel %02d", input), 4);
        add(prefix + Numbered("Processing Ordering Select, Input Channel %02d", input), 1);
    }
    AddMixAttenuators(configuration);
    add(prefix + "PreAmp Option Manager", 128);
    add(prefix + "Follow Pan Settings", 1);
    add(prefix + "Audio Clock Source", 1, QByteArray("\1\2", 2));
    add(prefix + "Word Clock Out", 1, QByteArray("\1\0", 2));
    add("Surface AES Sample Rate", 1, QByteArray("\2\1", 2));
    add("Surface Word Clock BNC controller", 1, QByteArray("\1\1", 2));
    add(prefix + "StageBox Word Clock BNC controller", 1, QByteArray("\1\0", 2));
    add(prefix + "Input Type PEQ Attributes", 1, QByteArray("\1\1", 2));
    add(prefix + "Mix Type PEQ Attributes", 1, QByteArray("\1\0", 2));
    add(prefix + "Signal Generator Manager", 1, QByteArray("\1\2\3\xE8\xFF\xF6\0", 7));
    add(prefix + "Global Metering Sources", 3, QByteArray("\3\5\x0F\2", 4));
}

cRackStandIns::~cRackStandIns() = default;

void cRackStandIns::AddMixAttenuators(const sMixerConfigurationSettings& configuration)
{
    for (int mix = 0; mix < 64; ++mix) {
        const UBYTE number = UBYTE(mix);
        if (configuration.GetChannelStripTypeFromMixNumber(number) == CST_NONE)
            continue;
        char name[96];
        std::snprintf(name, sizeof(name), "Digital Attenuator, %s Channel %02d %s",
                      configuration.GetChannelStripTypeNameFromMixNumber(number),
                      configuration.GetChannelStripTypeNumberFromMixNumber(number) + 1,
                      configuration.GetChannelStripStereoSideNameFromMixNumber(number));
        if (Find(mPrefix + name) == nullptr)
            mObjects.push_back(std::make_unique<cRackObjectStandIn>(mPrefix + name, 4));
    }
}

cRackObjectStandIn* cRackStandIns::Find(const std::string& name) const
{
    for (const auto& object : mObjects) {
        if (name == object->GetName())
            return object.get();
    }
    return nullptr;
}

sShowMembers CreateOptionMembers(cStageBoxDiscoveryObjectBase& discovery)
{
    const char* rack = discovery.GetUnitPrefix();
    sShowMembers members;
    auto add = [&](std::unique_ptr<cArchiverRestorerBase> member) { members.mMainSet.push_back(std::move(member)); };
    add(std::make_unique<cSignalGeneratorArchiverRestorer>(rack, discovery));
    add(std::make_unique<cPEQAttributesArchiverRestorer>(rack, "Input PEQ Attributes Archiver Restorer",
                                                         cPEQAttributesArchiverRestorer::kInputTargetName));
    add(std::make_unique<cPEQAttributesArchiverRestorer>(rack, "Mix PEQ Attributes Archiver Restorer",
                                                         cPEQAttributesArchiverRestorer::kMixTargetName));
    add(std::make_unique<cAudioClockSourceArchiverRestorer>(rack));
    add(std::make_unique<cWordClockOutArchiverRestorer>(rack));
    add(std::make_unique<cMeteringSourcesGlobalArchiverRestorer>(rack));
    add(std::make_unique<cSurfaceAESSampleRateArchiverRestorer>());
    add(std::make_unique<cWordClockBNCControllerArchiverRestorer>("Surface Word Clock BNC Controller Archiver Restorer",
                                                                  true, rack));
    add(std::make_unique<cWordClockBNCControllerArchiverRestorer>("StageBox Word Clock BNC Controller Archiver Restorer",
                                                                  false, rack));
    add(std::make_unique<cGainTrackingArchiverRestorer>(discovery));
    add(std::make_unique<cFollowPanSettingsArchiverRestorer>(rack));
    add(std::make_unique<cPreAmpOptionArchiverRestorer>(rack));
    add(std::make_unique<cProcessingOrderingArchiverRestorer>(rack));
    members.mRemainingSet.push_back(std::make_unique<cMeteringRepeaterArchiverRestorer>());
    return members;
}
