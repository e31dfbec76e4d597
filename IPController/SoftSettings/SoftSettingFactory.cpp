#include "IPController/SoftSettings/SoftSettingFactory.h"

#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

namespace {

const sChannelStripKey kFirstStrip{};

// The first mute group: DCA strip 24.
const sChannelStripKey kFirstMuteGroup{CST_DCA, cChannelBasedSoftSetting::kFirstMuteGroup};

} // namespace

std::unique_ptr<cSoftSetting> cSoftSettingFactoryBase::CreateBlankSoftSetting(eSoftFunction function) const
{
    switch (function) {
    case SF_UNUSED:
        return std::make_unique<cUnusedSoftSetting>();
    case SF_ON:
    case SF_MUTE:
    case SF_TALKBACK_ASSIGN:
        return std::make_unique<cChannelBasedSoftSetting>(function, RGB_LED_GREEN, kFirstStrip);
    case SF_PAFL:
        return std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, kFirstStrip, 0, false);
    case SF_LEVEL_UP:
    case SF_LEVEL_DOWN:
        return std::make_unique<cLevelSoftSetting>(function, RGB_LED_GREEN, kFirstStrip, 0, 0);
    case SF_SEND_LEVEL_UP:
    case SF_SEND_LEVEL_DOWN:
        return std::make_unique<cSendLevelSoftSetting>(function, RGB_LED_BLUE, kFirstStrip, kFirstStrip, 0, 0);
    case SF_TAP_TEMPO:
        return std::make_unique<cTapTempoSoftSetting>(RGB_LED_YELLOW, true, 0, true);
    case SF_SCENE_RECALL:
        return std::make_unique<cSceneRecallSoftSetting>(RGB_LED_GREEN, 0);
    case SF_CUSTOM_MIDI:
        return std::make_unique<cCustomMIDISoftSetting>(RGB_LED_RED, std::vector<UBYTE>(), std::vector<UBYTE>());
    case SF_PAFL_CLEAR:
        return std::make_unique<cPAFLClearSoftSetting>(RGB_LED_YELLOW, 0, false);
    case SF_MUTE_GROUP:
    case SF_MUTE_GROUP_ON:
        return std::make_unique<cChannelBasedSoftSetting>(function, RGB_LED_GREEN, kFirstMuteGroup);
    case SF_AMM_CONTROL:
        return std::make_unique<cAMMSoftSetting>(RGB_LED_GREEN, AMM_MODE_IN_OUT, AMM_1, 0);
    case SF_FADER_ON_OFF:
    case SF_FADER_START:
        return std::make_unique<cChannelBasedSoftSetting>(function, RGB_LED_RED, kFirstStrip);
    case SF_STATIC_OUTPUT:
        return std::make_unique<cLEDOnlySoftSetting>(RGB_LED_OFF);
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Softkey function: %d", int(function));
        return std::make_unique<cUnusedSoftSetting>(function, RGB_LED_OFF);
    }
}

std::unique_ptr<cSoftSetting> cSoftSettingFactoryBase::FromKVNetMessage(const cKVNetMessage& message) const
{
    UWORD offset = 0;
    bool stopped = false;
    std::unique_ptr<cSoftSetting> setting = Read(message, offset, stopped);
    return setting;
}

std::unique_ptr<cSoftSetting> cSoftSettingFactoryBase::FromKVNetMessage(const cKVNetMessage& message,
                                                                        UWORD& offset) const
{
    bool stopped = false;
    std::unique_ptr<cSoftSetting> setting = Read(message, offset, stopped);
    // A setting whose reading stopped at a version leaves the offset inside it: the settings after
    // it would be read from the wrong place, so the record it is in is refused instead.
    if (stopped)
        return nullptr;
    return setting;
}

std::unique_ptr<cSoftSetting> cSoftSettingFactoryBase::Read(const cKVNetMessage& message, UWORD& offset,
                                                            bool& stopped) const
{
    if (!message.IsInPayload(offset, 1)) {
        DebugErrTrace(TRACE_HERE, "No soft setting in a message of %d bytes at offset %d", int(message.GetLength()),
                      int(offset));
        return nullptr;
    }
    std::unique_ptr<cSoftSetting> setting =
        CreateBlankSoftSetting(eSoftFunction(message.GetDataBufferUBYTE(offset)));
    if (!setting->UnpackMessage(message, offset, &stopped))
        return nullptr;
    return setting;
}

std::unique_ptr<cSoftSetting> cSoftSettingFactoryBase::FromBBSRAM(const UBYTE* slot) const
{
    if (slot == nullptr)
        return std::make_unique<cUnusedSoftSetting>();
    std::unique_ptr<cSoftSetting> setting = CreateBlankSoftSetting(eSoftFunction(slot[0]));
    UWORD offset = 0;
    if (!setting->ReadFromBBSRAM(slot, offset, cSoftSetting::kSlotSize))
        return std::make_unique<cUnusedSoftSetting>();
    return setting;
}

std::unique_ptr<cSoftSetting> cSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    switch (function) {
    case SF_SEL:
    case SF_MIX:
        return std::make_unique<cChannelBasedSoftSetting>(function, RGB_LED_GREEN, kFirstStrip);
    case SF_SEL_MIX_PAFL:
        return std::make_unique<cPAFLComboSoftSetting>(kFirstStrip, PAFL_COMBO_SEL_MIX_PAFL, RGB_LED_YELLOW, 0, false);
    case SF_SEL_MIX_PAFL_SCENE:
        return std::make_unique<cPAFLComboSoftSetting>(kFirstStrip, PAFL_COMBO_SEL_MIX_PAFL, 0, RGB_LED_YELLOW, 0,
                                                       false);
    case SF_SCENE_GO:
        return std::make_unique<cSceneGoSoftSetting>(RGB_LED_GREEN, false);
    case SF_SCENE_CONTROL:
        return std::make_unique<cSceneControlSoftSetting>(RGB_LED_YELLOW, SCENE_CONTROL_NEXT);
    case SF_DCA_SPILL_ACTIVE:
        return std::make_unique<cSpillsSoftSetting>(RGB_LED_MAGENTA);
    default:
        return cSoftSettingFactoryBase::CreateBlankSoftSetting(function);
    }
}

std::unique_ptr<cSoftSetting> cIPCtlrSurfaceSoftSettingFactory::CreateBlankSoftSetting(eSoftFunction function) const
{
    if (std::unique_ptr<cSoftSetting> setting = CreateBlankIPCtlrSoftSetting(function))
        return setting;
    return cSurfaceSoftSettingFactory::CreateBlankSoftSetting(function);
}

std::unique_ptr<cSoftSetting> CreateBlankIPCtlrSoftSetting(eSoftFunction function)
{
    switch (function) {
    case SF_LAYER_CHANGE:
        return std::make_unique<cIPCtlrLayerSoftSetting>(RGB_LED_GREEN, 0);
    case SF_LCD_VIEW:
        return std::make_unique<cIPCtlrLCDViewSoftSetting>(RGB_LED_YELLOW);
    default:
        return nullptr;
    }
}
