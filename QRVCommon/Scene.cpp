#include "QRVCommon/Scene.h"

#include "KVNet/Core/DebugTrace.h"

#include <QIODevice>

namespace {

constexpr UBYTE kSceneVersion = 1;

} // namespace

void cScene::Reset()
{
    mHeader.Reset();
    mData.Reset();
}

void cScene::Write(QIODevice& device) const
{
    const char version = char(kSceneVersion);
    device.write(&version, 1);
    mHeader.Write(device);
    StoreRecallFilters(device);
    mData.Write(device);
}

bool cScene::Read(QIODevice& device)
{
    char version = 0;
    if (device.read(&version, 1) != 1) {
        DebugErrTrace(TRACE_HERE, "Scene missing");
        Reset();
        return false;
    }
    if (UBYTE(version) != kSceneVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Scene Version: %d", int(UBYTE(version)));
        Reset();
        return false;
    }
    // A header or filter that cannot be read leaves no way to find the data, and damaged data
    // would recall nothing while looking recalled: the scene is refused whole rather than
    // half-filled.
    if (!mHeader.Read(device) || !RestoreRecallFilters(device) || !mData.Read(device)) {
        DebugErrTrace(TRACE_HERE, "Unreadable scene");
        Reset();
        return false;
    }
    return true;
}

QIODevice& operator<<(QIODevice& device, const cScene& scene)
{
    scene.Write(device);
    return device;
}

QIODevice& operator>>(QIODevice& device, cScene& scene)
{
    scene.Read(device);
    return device;
}
