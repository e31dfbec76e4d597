#include "fuzz/IPController/SoftSettings/SoftSettingFuzzEntry.h"

#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "KVNet/Core/KVNetMessage.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The setting's own two forms read back through the factory into a setting equal to it. A
// setting read from a slot may hold strip type 9, which its message form reads back as 8: its
// message must read back whole, not equal.
bool FormsAgree(const cSoftSettingFactoryBase& factory, const cSoftSetting& setting, bool readFromSlot)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    UWORD offset = 0;
    const std::unique_ptr<cSoftSetting> fromMessage = factory.FromKVNetMessage(message, offset);
    if (fromMessage == nullptr || offset != setting.GetSizeofData() || (!readFromSlot && !(*fromMessage == setting)))
        return false;
    UBYTE slot[cSoftSetting::kSlotSize];
    std::fill(std::begin(slot), std::end(slot), 0xA5);
    offset = 0;
    setting.WriteToBBSRAM(slot, offset, sizeof(slot));
    const std::unique_ptr<cSoftSetting> fromSlot = factory.FromBBSRAM(slot);
    return *fromSlot == setting;
}

} // namespace

sSoftSettingFuzzOutcome RunSoftSettingFuzzInput(const UBYTE* data, size_t size)
{
    sSoftSettingFuzzOutcome outcome;
    const size_t length = std::min(size, size_t(0xFFFF));
    cKVNetMessage message{UWORD(length)};
    if (length != 0)
        message.SetDataBufferBytes(data, int(length), 0);

    static const cIPCtlrStageBoxSoftSettingFactory rack;
    static const cSurfaceSoftSettingFactory surface;
    static const cIPCtlrSurfaceSoftSettingFactory surfaceControllers;
    for (const cSoftSettingFactoryBase* factory :
         std::initializer_list<const cSoftSettingFactoryBase*>{&rack, &surface, &surfaceControllers}) {
        UWORD offset = 0;
        while (offset < length) {
            const UWORD before = offset;
            const std::unique_ptr<cSoftSetting> setting = factory->FromKVNetMessage(message, offset);
            if (setting == nullptr || offset <= before)
                break;
            ++outcome.mSettingsRead;
            outcome.mFormsAgree = outcome.mFormsAgree && FormsAgree(*factory, *setting, false);
        }
        UBYTE slot[cSoftSetting::kSlotSize] = {};
        std::copy(data, data + std::min(size, sizeof(slot)), slot);
        outcome.mFormsAgree = outcome.mFormsAgree && FormsAgree(*factory, *factory->FromBBSRAM(slot), true);
    }
    return outcome;
}
