#pragma once

#include "IPController/SoftSettings/SoftSetting.h"

#include <memory>

class cKVNetMessage;

// Makes the blank setting of a function, and settings read from a message or a stored slot.
// Each side's factory makes its own functions and passes the rest to its parent; the base makes
// the functions every side has. Factories hold no state.
class cSoftSettingFactoryBase
{
public:
    virtual ~cSoftSettingFactoryBase() = default;

    // The blank setting of the function. A function that no factory of the chain makes, and any
    // code above 27, is reported ("Unknown Softkey function: %d") and gives an unused setting
    // carrying that code, colour 0.
    virtual std::unique_ptr<cSoftSetting> CreateBlankSoftSetting(eSoftFunction function) const;

    // Reads the setting at payload offset 0; null when the message is refused. A version the
    // reader does not know leaves the fields after it blank, and the setting is kept.
    std::unique_ptr<cSoftSetting> FromKVNetMessage(const cKVNetMessage& message) const;
    // The same at a running offset, left just after the setting; a setting whose reading stopped
    // at a version is refused here.
    std::unique_ptr<cSoftSetting> FromKVNetMessage(const cKVNetMessage& message, UWORD& offset) const;
    // Reads a stored slot of cSoftSetting::kSlotSize bytes; an image it cannot read gives an
    // unused setting.
    std::unique_ptr<cSoftSetting> FromBBSRAM(const UBYTE* slot) const;

private:
    std::unique_ptr<cSoftSetting> Read(const cKVNetMessage& message, UWORD& offset, bool& stopped) const;
};

// The surface's soft keys: every function but the remote controllers' layer and LCD view keys.
class cSurfaceSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    std::unique_ptr<cSoftSetting> CreateBlankSoftSetting(eSoftFunction function) const override;
};

// Remote controllers held by the surface: the surface's functions and the layer and view keys.
class cIPCtlrSurfaceSoftSettingFactory : public cSurfaceSoftSettingFactory
{
public:
    std::unique_ptr<cSoftSetting> CreateBlankSoftSetting(eSoftFunction function) const override;
};

// The blank layer (19) or LCD view (20) setting that both sides' controller factories make; null
// for any other function.
std::unique_ptr<cSoftSetting> CreateBlankIPCtlrSoftSetting(eSoftFunction function);
