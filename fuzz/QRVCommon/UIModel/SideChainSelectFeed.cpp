// The side-chain select objects of the compressor and gate popups as the surface's channel
// selector sends them their source (keys of any length, the parameter past theirs, unknown
// methods) mixed with the popups' own choices, which come back to them through the queue.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"

#include <QObject>

#include <array>
#include <memory>

namespace {

constexpr UBYTE kChooseByte = 0xF0;
// A key is two bytes; a little more reaches past them.
constexpr size_t kLongestSourcePayload = 5;

struct sSideChainSelect
{
    explicit sSideChainSelect(const char* name) : mObject(std::make_unique<cSideChainSelectQObject>(nullptr, name))
    {
        // Emitted on the delivering thread, which is this one.
        QObject::connect(mObject.get(), &cSideChainSelectQObject::NetworkSelectedSource, mObject.get(),
                         [this](sChannelStripKey key) {
                             mReported = key;
                             ++mReports;
                         },
                         Qt::DirectConnection);
    }
    std::unique_ptr<cSideChainSelectQObject> mObject;
    sChannelStripKey mReported;
    int mReports = 0;
};

sChannelStripKey Key(UBYTE type, UBYTE number)
{
    sChannelStripKey key;
    key.mChannelStripType = eChannelStripType(type);
    key.mChannelStripTypeNumber = number;
    return key;
}

} // namespace

bool FeedSideChainSelect(cUIModelFuzzUnit&, cFuzzByteReader& input)
{
    std::array<std::unique_ptr<sSideChainSelect>, 2> selects;
    {
        cMessagesPollLocker lock;
        selects[0] = std::make_unique<sSideChainSelect>("Un Comp Side Chain Select");
        selects[1] = std::make_unique<sSideChainSelect>("Un Gate Side Chain Select");
    }
    bool settled = true;
    while (settled && !input.AtEnd()) {
        sSideChainSelect& select = *selects[input.Byte() % selects.size()];
        const UBYTE kind = input.Byte();
        const int before = select.mReports;
        if (kind == kChooseByte) {
            const UBYTE type = input.Byte();
            const UBYTE number = input.Byte();
            select.mObject->SetChannel(Key(type, number));
            // Delivered with the next message: a harmless one to the object's own parameter.
            DeliverUIModelMessage(*select.mObject, cSideChainSelectQObject::kSideChainSource, nullptr, 0);
            settled = select.mReports == before + 1 && select.mReported == Key(type, number);
            continue;
        }
        // The source parameter, now and then the one past it or an unknown method.
        const UWORD method = kind < 0xE0 ? cSideChainSelectQObject::kSideChainSource : UWORD(0x1000 + (kind & 0x0F));
        const auto payload = input.Bytes(input.Byte() % kLongestSourcePayload);
        DeliverUIModelMessage(*select.mObject, method, payload.first, payload.second);
        // Only a whole key is taken, and it is reported as it came.
        if (method == cSideChainSelectQObject::kSideChainSource && payload.second >= 2)
            settled = select.mReports == before + 1 &&
                      select.mReported == Key(payload.first[0], payload.first[1]);
        else
            settled = select.mReports == before;
    }
    cMessagesPollLocker lock;
    for (auto& select : selects)
        select.reset();
    return settled;
}
