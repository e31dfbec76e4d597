#include "fuzz/TouchScreen/EmbeddedRecall/EmbeddedRecallFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/StageBoxScene.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallPatchNameInt.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "fuzz/FuzzByteReader.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

namespace {

cKVNetMessage Message(std::pair<const UBYTE*, size_t> payload)
{
    cKVNetMessage message{UWORD(payload.second)};
    message.SetLength(UWORD(payload.second));
    if (payload.second > 0)
        message.SetDataBufferBytes(payload.first, int(payload.second), 0);
    return message;
}

bool WalkScene(cFuzzByteReader& reader)
{
    static std::unique_ptr<cSceneData> sData = std::make_unique<cSceneData>();
    const auto bytes = reader.Bytes(cSceneData::kBufferSize);
    std::memcpy(sData->GetBuffer(), bytes.first, bytes.second);
    sData->SetLength(ULONG(bytes.second));
    bool sound = true;
    for (bool stop : {false, true}) {
        cEmbeddedRecallRecords::Walk(
            *sData,
            [&sound](const sEmbeddedRecallEntry& entry) {
                sound = sound && entry.mUnitName.size() <= cEmbeddedRecallRecords::kMaxUnitNameLength;
                sound = sound && !cEmbeddedRecallRecords::RowText(entry).isEmpty();
                return true;
            },
            stop);
    }
    return sound;
}

bool ReceiveScene(cFuzzByteReader& reader)
{
    static std::unique_ptr<cStageBoxScene> sScene = std::make_unique<cStageBoxScene>();
    cSceneDownloadReceiver receiver;
    receiver.Start();
    while (!reader.AtEnd()) {
        const cKVNetMessage message = Message(reader.Bytes(reader.Word()));
        const cSceneDownloadReceiver::eStep step = receiver.Take(message, *sScene);
        if (receiver.GetBytesReceived() > sScene->mData.GetLength()
            || sScene->mData.GetLength() > cSceneData::kBufferSize)
            return false;
        if (step != cSceneDownloadReceiver::STEP_MORE)
            receiver.Start();
    }
    return true;
}

bool ReadNames(cFuzzByteReader& reader)
{
    QString name;
    UWORD length = 0;
    const cKVNetMessage pellix = Message(reader.Bytes(reader.Byte()));
    if (cEmbeddedPatchRecallPatchNameInt::ReadPellixPatchHeader(pellix, name, length)
        && name.size() > cEmbeddedPatchRecallPatchNameInt::kPellixNameLength)
        return false;
    const cKVNetMessage pnx = Message(reader.Bytes(reader.Byte()));
    return !cEmbeddedPatchRecallPatchNameInt::ReadPNXPatchName(pnx, name)
           || name.size() <= cEmbeddedPatchRecallPatchNameInt::kPNXNameLength;
}

bool ReadTornelNames(cFuzzByteReader& reader)
{
    QList<QString> names;
    std::array<UBYTE, cEmbeddedPatchRecallPatchNameInt::kTornelNames> order{};
    while (!reader.AtEnd()) {
        const bool namesMessage = (reader.Byte() & 1) == 0;
        const cKVNetMessage message = Message(reader.Bytes(reader.Word()));
        if (namesMessage)
            cEmbeddedPatchRecallPatchNameInt::ReadTornelNames(message, names);
        else
            cEmbeddedPatchRecallPatchNameInt::ReadTornelOrder(message, order);
        if (names.size() > cEmbeddedPatchRecallPatchNameInt::kTornelNames)
            return false;
    }
    return true;
}

} // namespace

bool RunEmbeddedRecallFuzzInput(const UBYTE* data, size_t size)
{
    cFuzzByteReader reader(data, size);
    switch (reader.Byte() % 4) {
    case 0:
        return WalkScene(reader);
    case 1:
        return ReceiveScene(reader);
    case 2:
        return ReadNames(reader);
    default:
        return ReadTornelNames(reader);
    }
}
