#include "fuzz/Surface/SceneFrontEnd/SceneFrontEndFuzzEntry.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/QueuedDelivery.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/SceneNumbers.h"
#include "Surface/Core/SceneFrontEnd/CueListFile.h"
#include "QRVCommon/Surface/SceneManagement/CueListName.h"
#include "Surface/Core/SceneFrontEnd/SceneManagerIntermediate.h"
#include "tests/Surface/SceneFrontEnd/RecordingSceneSides.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr ULONG kFrontEndFuzzDeliveries = 100000;
constexpr UWORD kNumberOfCommands = 0x11;

void FrontEndFuzzDeliver()
{
    DeliverQueuedUntilSettled(kFrontEndFuzzDeliveries);
}

// A cue list holds user scenes and, as files of earlier versions do, the entry 500.
bool HoldsOnlySceneNumbers(const tCueList& cueList)
{
    return std::all_of(cueList.begin(), cueList.end(),
                       [](UWORD scene) { return scene == kNoCue || scene <= kNumberOfUserScenes; });
}

bool FilesStayInTheScenesFolder(const QString& root)
{
    const QString scenes = QDir(cSceneFolders::ScenesDirectory()).canonicalPath();
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.fileName() == QLatin1String("storage"))
            continue;
        if (file.absoluteDir().canonicalPath() != scenes)
            return false;
        const QString name = file.fileName();
        if (name == QLatin1String("Cuelist.dat"))
            continue;
        if (!name.endsWith(QLatin1String(".cue")) || !cCueListName::IsAcceptable(name.left(name.size() - 4)))
            return false;
    }
    return true;
}

void Report(cSceneManagerIntermediate& frontEnd, UBYTE selector, const UBYTE* payload, size_t length)
{
    const eSceneDataTarget side = eSceneDataTarget(selector & 1);
    const UWORD scene = length >= 2 ? UWORD(payload[0] << 8 | payload[1]) : kSceneNone;
    switch ((selector >> 1) & 3) {
    case 0:
        frontEnd.SceneRecalled(side, scene);
        return;
    case 1:
        frontEnd.SceneStored(side, scene);
        return;
    case 2:
        frontEnd.SceneStoreFailed(side, scene);
        return;
    default:
        frontEnd.AddingObjectBusyStatusChanged(side, length >= 1 ? payload[0] : 0);
        return;
    }
}

} // namespace

sSceneFrontEndFuzzOutcome RunSceneFrontEndFuzzInput(const UBYTE* data, size_t size)
{
    sSceneFrontEndFuzzOutcome outcome;
    if (size == 0)
        return outcome;
    QTemporaryDir root;
    cSceneFolders::SetRoots(root.path(), QString());
    const bool cueFile = (data[0] & 1) == 0;
    // The second bit puts the file where earlier versions kept it, for the front end to move.
    const QString folder =
        (data[0] & 2) != 0 ? cSceneFolders::SurfaceScenesDirectory() : cSceneFolders::ScenesDirectory();
    if (cueFile)
        cCueListFile::Write(folder + "Cuelist.dat",
                            QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)));
    {
        cNonVolatileStorageManager storage(root.path() + "/storage", 64, false, false);
        auto rack = std::make_unique<cRecordingSceneTarget>();
        auto surface = std::make_unique<cRecordingSceneTarget>();
        surface->mSurfaceKind = true;
        rack->mStored = {0, 1, 2, 5, 7, 499};
        surface->mStored = {0, 3, 5, 9};
        cRecordingSceneAccess access;
        access.mFirst = 1;
        access.mLast = 400;
        cSceneManagerIntermediate frontEnd(storage, std::move(rack), std::move(surface), access);
        FrontEndFuzzDeliver();

        size_t offset = 1;
        while (!cueFile && offset + 3 <= size) {
            const UBYTE selector = data[offset];
            const size_t wanted = size_t(data[offset + 1] << 8 | data[offset + 2]);
            offset += 3;
            const size_t length = std::min(wanted, size - offset);
            ++outcome.mMessages;
            if (selector >= 0xC0) {
                Report(frontEnd, selector, data + offset, length);
                offset += length;
                FrontEndFuzzDeliver();
                continue;
            }
            cKVNetMessage message{UWORD(length)};
            if (length != 0)
                message.SetDataBufferBytes(data + offset, int(length), 0);
            offset += length;
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mDestination = frontEnd.GetHandle();
            message.mSource = INVALID_HANDLE;
            constexpr UWORD kParameters = cSceneManagerIntermediate::kNumberOfParameters;
            message.mMethod = selector < 0x40 ? UWORD(0x100 + selector % kNumberOfCommands)
                                              : UWORD(0x1000 + selector % kParameters);
            SyscallSendMessage(message);
            FrontEndFuzzDeliver();
        }
        if (cueFile)
            ++outcome.mMessages;
        const tCueList& cueList = frontEnd.GetCueList();
        outcome.mCueListValid = HoldsOnlySceneNumbers(cueList) && HoldsOnlySceneNumbers(frontEnd.GetFilteredCueList());
        tCueList packed = cCueListFile::Empty();
        std::copy_if(cueList.begin(), cueList.end(), packed.begin(), [](UWORD scene) { return scene != kNoCue; });
        tCueList parsed;
        outcome.mCueListValid = outcome.mCueListValid &&
                                cCueListFile::Parse(cCueListFile::Serialise(cueList), parsed) && parsed == packed;
    }
    FrontEndFuzzDeliver();
    outcome.mContained = FilesStayInTheScenesFolder(root.path());
    cSceneFolders::SetRoots(QString(), QString());
    return outcome;
}
