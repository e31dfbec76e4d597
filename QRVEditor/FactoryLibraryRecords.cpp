#include "QRVEditor/FactoryLibraryRecords.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/QT/MessagingRunTime.h"
#include "QRVCommon/Application/ApplicationBase.h"
#include "QRVCommon/Shows/FactoryLibraryStandIns.h"
#include "QRVEditor/EditorMeteringRepeater.h"
#include "StageBox/Core/Root/RKBox.h"

#include <QTemporaryDir>

namespace {

// The application as the records' rack asks it: every file in the records' folder, no expander
// to hear of.
class cRecordsApplication : public cApplicationBase
{
public:
    sRKBoxSettings GetRackSettings() const override { return mSettings; }
    void TickEvent() override {}

    sRKBoxSettings mSettings;
};

constexpr ULONG kDeliveryLimit = 50000000;
// The preamp model's first parameter chooses the model; its record starts with a version byte,
// then that parameter.
constexpr UWORD kPreampModelModeParameter = 0;

// The mixes the rack may have first; a mono mix's name ends in a space, as its side is empty.
constexpr struct
{
    const char* mType;
    const char* mSide;
} kMixCandidates[] = {{"Mono Aux", ""}, {"Stereo Aux", "Left"}, {"Main", "Left"}, {"Mono Group", ""}};

QString MixName(const char* format, const char* type, int channel, const char* side)
{
    return QString::asprintf(format, type, channel, side);
}

// Asks one object for its store and keeps the answer.
class cStoreAsker : public cNetObject
{
public:
    cStoreAsker() : cNetObject("Factory Library Store Asker", 1, false, false) {}
    ~cStoreAsker() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod == M_REPLY_OK) {
            mAnswered = true;
            mRecord.clear();
            for (UWORD n = 0; n < message.GetLength(); ++n)
                mRecord.append(message.GetDataBufferUBYTE(n));
            return;
        }
        if (message.mMethod == M_REPLY_FAIL) {
            mAnswered = true;
            mRecord.clear();
            return;
        }
        cNetObject::EntrypointMessage(message);
    }

    void Send(UWORD handle, UWORD method, const QList<UBYTE>& payload)
    {
        mMessage.SetLength(UWORD(payload.size()));
        for (int n = 0; n < payload.size(); ++n)
            mMessage.SetDataBufferUBYTE(payload[n], UWORD(n));
        AddressMessageTo(LOCAL_CONNECTION_ID, handle, method);
        SyscallSendMessage(mMessage);
    }

    bool mAnswered = false;
    QList<UBYTE> mRecord;
};

} // namespace

// The run of the messaging system, the rack built on it, and the surface's metering repeater.
class cFactoryLibraryRecords::cSystem
{
public:
    cSystem() : mRunTime(Settings())
    {
        mRunTime.Initialise();
        sRKBoxSettings& settings = mApplication.mSettings;
        settings.mDataDirectory = mFolder.path() + "/Data/";
        settings.mAudioCoreSRAMFilePath = mFolder.path() + "/Data/AudioCoreSRAM.dat";
        settings.mStageBoxScenesDirectory = mFolder.path() + "/Data/Scenes/StageBox/";
        settings.mDSPSelfTestWaitMs = 0;
        settings.mMIDIOverTCPPort = 0;
        settings.mMIDIOverTCPAddress = QStringLiteral("127.0.0.1");
        mRack = std::make_unique<cRKBox>(mApplication);
        // A fresh storage file: the repeater takes its defaults.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.path() + "/SurfaceSRAM.dat", 0x1000, true, true);
        mRepeater = std::make_unique<cEditorMeteringRepeater>(cEditorMeteringRepeater::kObjectName, *mStorage);
        mAsker = std::make_unique<cStoreAsker>();
        DeliverQueuedUntilSettled(kDeliveryLimit);
    }
    ~cSystem()
    {
        mAsker.reset();
        mRepeater.reset();
        mStorage.reset();
        mRack->DestroyTCPMIDIServerThread();
        gRegistryRouter->MessagesPollLock();
        mRack.reset();
        gRegistryRouter->MessagesPollUnLock();
        if (cSystemBuilder* builder = gSystemBuilder.Load())
            builder->AbortAllLinksAndExitbusy();
        DeliverQueuedUntilSettled(kDeliveryLimit);
    }

    static sMessagingRunTimeSettings Settings()
    {
        sMessagingRunTimeSettings settings;
        settings.mHeartbeat = false;
        settings.mListen = false;
        settings.mActionTicks = false;
        return settings;
    }

    bool Exists(const QString& name) const
    {
        return gRegistryRouter->FindObjectByName(name.toLatin1().constData()) != nullptr;
    }

    QList<UBYTE> Ask(const QString& name)
    {
        const cNetObject* object = gRegistryRouter->FindObjectByName(name.toLatin1().constData());
        if (object == nullptr) {
            DebugErrTrace(TRACE_HERE, "No \"%s\" to store a factory library from", qPrintable(name));
            return {};
        }
        mAsker->mAnswered = false;
        mAsker->Send(object->GetHandle(), M_ALL_GET_CURRENT_STORE, {});
        DeliverQueuedUntilSettled(kDeliveryLimit);
        if (!mAsker->mAnswered || mAsker->mRecord.isEmpty()) {
            DebugErrTrace(TRACE_HERE, "\"%s\" gave no store for a factory library", qPrintable(name));
            return {};
        }
        return mAsker->mRecord;
    }

    void Set(const QString& name, const QList<UBYTE>& record) { Send(name, M_ALL_SET_CURRENT_STORE, record); }

    void Send(const QString& name, UWORD method, const QList<UBYTE>& payload)
    {
        const cNetObject* object = gRegistryRouter->FindObjectByName(name.toLatin1().constData());
        if (object == nullptr) {
            DebugErrTrace(TRACE_HERE, "No \"%s\" to recall a factory library onto", qPrintable(name));
            return;
        }
        mAsker->Send(object->GetHandle(), method, payload);
        DeliverQueuedUntilSettled(kDeliveryLimit);
    }

private:
    QTemporaryDir mFolder;
    cMessagingRunTime mRunTime;
    cRecordsApplication mApplication;
    std::unique_ptr<cRKBox> mRack;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cEditorMeteringRepeater> mRepeater;
    std::unique_ptr<cStoreAsker> mAsker;
};

cFactoryLibraryRecords::cFactoryLibraryRecords() : mSystem(std::make_unique<cSystem>())
{
    for (const auto& mix : kMixCandidates) {
        if (mSystem->Exists(MixName("Parametric EQ, %s Channel %02d %s", mix.mType, kSourceChannel, mix.mSide))) {
            mMixType = mix.mType;
            mMixSide = mix.mSide;
            break;
        }
    }
    for (int type = LIBRARY_TYPE_GATE; type <= LIBRARY_TYPE_TESSA; ++type) {
        if (type == LIBRARY_TYPE_FX)
            continue;
        for (eLibraryObject object : sLibraryKey::GetLibraryObjects(eLibraryType(type))) {
            const QString name = ObjectName(eLibraryType(type), object, kSourceChannel);
            if (!name.isEmpty() && !mRecords.contains(name))
                mRecords.insert(name, mSystem->Ask(name));
        }
    }
    // Each model as a person loads it: the model chosen, then the model's own defaults asked for;
    // the channel then goes back to its fresh store.
    const QString model = ObjectName(LIBRARY_TYPE_PREAMP_MODEL, LIBRARY_OBJECT_PREAMP_MODEL, kSourceChannel);
    const QList<UBYTE> fresh = mRecords.value(model);
    for (UBYTE number : FactoryLibraryStandIns::kPreampModels) {
        mSystem->Send(model, PARAMETER_BASE + kPreampModelModeParameter, {number});
        mSystem->Send(model, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
        const QList<UBYTE> record = mSystem->Ask(model);
        // A record that does not hold the model would load none.
        mModelRecords.insert(number, record.size() > 1 && record[1] == number ? record : QList<UBYTE>());
    }
    if (!fresh.isEmpty())
        mSystem->Set(model, fresh);
}

cFactoryLibraryRecords::~cFactoryLibraryRecords() = default;

QString cFactoryLibraryRecords::ObjectName(eLibraryType type, eLibraryObject object, int channel) const
{
    const auto input = [channel](const char* format) { return QString::asprintf(format, channel); };
    const auto mix = [this, channel](const char* format) { return MixName(format, mMixType, channel, mMixSide); };
    if (type == LIBRARY_TYPE_MIX) {
        switch (object) {
        case LIBRARY_OBJECT_TRIM: return mix("Digital Attenuator, %s Channel %02d %s");
        case LIBRARY_OBJECT_CHANNEL_PEQ: return mix("Parametric EQ, %s Channel %02d %s");
        case LIBRARY_OBJECT_COMPRESSOR: return mix("Compressor, %s Channel %02d %s");
        case LIBRARY_OBJECT_GEQ: return mix("Graphic EQ, %s Channel %02d %s");
        case LIBRARY_OBJECT_DELAY: return mix("Mix Delay, %s Channel %02d %s");
        // A mix has no preamp of its own: its library keeps the slot, as the store leaves it.
        default: return QString();
        }
    }
    switch (object) {
    case LIBRARY_OBJECT_TRIM: return input("Digital Attenuator Input Channel %02d");
    case LIBRARY_OBJECT_HPF: return input("Highpass Filter Input Channel %02d");
    case LIBRARY_OBJECT_LPF: return input("Lowpass Filter Input Channel %02d");
    case LIBRARY_OBJECT_GATE: return input("Gate, Input Channel %02d");
    case LIBRARY_OBJECT_GATE_SIDECHAIN: return input("SCF Gate, Input Channel %02d");
    case LIBRARY_OBJECT_CHANNEL_PEQ: return input("Parametric EQ, Input Channel %02d");
    case LIBRARY_OBJECT_COMPRESSOR: return input("Compressor, Input Channel %02d");
    case LIBRARY_OBJECT_DELAY: return input("Delay, Input Channel %02d");
    // The first inputs take the first local sockets in the rack's factory patch.
    case LIBRARY_OBJECT_PREAMP: return input("StageBox Analogue Input, Number %02d");
    case LIBRARY_OBJECT_STEREO_IMAGE: return input("Stereo Image Input Channel %02d");
    case LIBRARY_OBJECT_PREAMP_MODEL: return input("Preamp Model Input Channel %02d");
    case LIBRARY_OBJECT_GEQ: return mix("Graphic EQ, %s Channel %02d %s");
    case LIBRARY_OBJECT_FX_UNIT_PEQ: return input("Parametric EQ, FX Return Left %02d");
    case LIBRARY_OBJECT_METERING_BALLISTICS: return QString::fromLatin1(cEditorMeteringRepeater::kObjectName);
    case LIBRARY_OBJECT_TESSA: return input("Dynamics Unit %02d");
    default: return QString();
    }
}

QList<UBYTE> cFactoryLibraryRecords::Record(eLibraryType type, eLibraryObject object) const
{
    return mRecords.value(ObjectName(type, object, kSourceChannel));
}

QList<UBYTE> cFactoryLibraryRecords::ModelRecord(UBYTE model) const
{
    return mModelRecords.value(model);
}

bool cFactoryLibraryRecords::IsComplete() const
{
    for (const QList<UBYTE>& record : mRecords)
        if (record.isEmpty())
            return false;
    for (UBYTE model : FactoryLibraryStandIns::kPreampModels)
        if (mModelRecords.value(model).isEmpty())
            return false;
    return !mRecords.isEmpty();
}

QList<UBYTE> cFactoryLibraryRecords::AskStore(const QString& objectName)
{
    return mSystem->Ask(objectName);
}

void cFactoryLibraryRecords::SetStore(const QString& objectName, const QList<UBYTE>& record)
{
    mSystem->Set(objectName, record);
}
