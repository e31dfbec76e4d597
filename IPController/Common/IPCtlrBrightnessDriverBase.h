#pragma once

#include "KVNet/Core/NetObject.h"

#include <memory>

class cIPCtlrBrightnessDriverBase;

// The unit's end of the brightness link ("IP Controller Brightness Object"): three words, the
// brightness of the screens, keys and LEDs, handed to its driver.
class cIPCtlrBrightnessNetObject : public cNetObject
{
public:
    static constexpr UWORD kBrightness = 0x1000;

    cIPCtlrBrightnessNetObject(const char* name, cIPCtlrBrightnessDriverBase& driver);
    ~cIPCtlrBrightnessNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void SetBrightnessValue(UWORD first, UWORD second, UWORD third);

private:
    cIPCtlrBrightnessDriverBase& mDriver;
};

class cIPCtlrBrightnessDriverBase
{
public:
    static constexpr const char* kObjectName = "IP Controller Brightness Object";

    explicit cIPCtlrBrightnessDriverBase(const char* name = kObjectName);
    virtual ~cIPCtlrBrightnessDriverBase();

    cIPCtlrBrightnessDriverBase(const cIPCtlrBrightnessDriverBase&) = delete;
    cIPCtlrBrightnessDriverBase& operator=(const cIPCtlrBrightnessDriverBase&) = delete;

    virtual void SetBrightnessValue(UWORD first, UWORD second, UWORD third) = 0;

    const cIPCtlrBrightnessNetObject& GetNetObject() const { return *mNetObject; }

private:
    std::unique_ptr<cIPCtlrBrightnessNetObject> mNetObject;
};
