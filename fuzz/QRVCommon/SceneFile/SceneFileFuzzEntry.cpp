#include "fuzz/QRVCommon/SceneFile/SceneFileFuzzEntry.h"

#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/StageBoxScene.h"
#include "QRVCommon/SurfaceScene.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

namespace {

QByteArray SceneFileFuzzBytes(const UBYTE* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

void FuzzSceneHeader(const QByteArray& bytes, sSceneFileFuzzOutcome& outcome)
{
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    cSceneHeader header;
    header.SetName("Before");
    outcome.mAccepted = cQRVSceneStorageManager::LoadSceneHeader(0, device, header);
    if (!outcome.mAccepted) {
        outcome.mConsistent = header == cSceneHeader();
        return;
    }
    QBuffer written;
    written.open(QIODevice::ReadWrite);
    written.write("\x01", 1);
    header.Write(written);
    written.seek(0);
    cSceneHeader again;
    outcome.mConsistent =
        cQRVSceneStorageManager::LoadSceneHeader(0, written, again) && again == header && written.atEnd();
}

template <typename tScene>
void FuzzScene(const QByteArray& bytes, sSceneFileFuzzOutcome& outcome)
{
    // Over half a megabyte each: kept off the stack.
    const std::unique_ptr<tScene> scene(new tScene);
    const std::unique_ptr<tScene> empty(new tScene);
    const UBYTE stale[2] = {0xAA, 0x55};
    scene->mData.AddObjectStatus("Stale", stale, 2);
    {
        QBuffer device;
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        outcome.mAccepted = cQRVSceneStorageManager::LoadScene(device, *scene);
    }
    if (scene->mData.GetLength() > cSceneData::kBufferSize) {
        outcome.mConsistent = false;
        return;
    }
    if (!outcome.mAccepted) {
        outcome.mConsistent = scene->mHeader == empty->mHeader && scene->mData.GetLength() == 0 &&
                              scene->mRecallFilter == empty->mRecallFilter;
        return;
    }
    QBuffer written;
    written.open(QIODevice::ReadWrite);
    scene->Write(written);
    written.seek(0);
    const std::unique_ptr<tScene> again(new tScene);
    outcome.mConsistent = cQRVSceneStorageManager::LoadScene(written, *again) && again->mHeader == scene->mHeader &&
                          again->mData == scene->mData && again->mRecallFilter == scene->mRecallFilter;
}

} // namespace

sSceneFileFuzzOutcome RunSceneFileFuzzInput(const UBYTE* data, size_t size)
{
    sSceneFileFuzzOutcome outcome;
    if (size == 0)
        return outcome;
    outcome.mForm = eSceneFileFuzzForm(data[0] % SFF_NUMBER_OF_FORMS);
    const QByteArray bytes = SceneFileFuzzBytes(data + 1, size - 1);
    switch (outcome.mForm) {
    case SFF_HEADER:
        FuzzSceneHeader(bytes, outcome);
        break;
    case SFF_STAGEBOX_SCENE:
        FuzzScene<cStageBoxScene>(bytes, outcome);
        break;
    case SFF_SURFACE_SCENE:
        FuzzScene<cSurfaceScene>(bytes, outcome);
        break;
    default:
        break;
    }
    return outcome;
}
