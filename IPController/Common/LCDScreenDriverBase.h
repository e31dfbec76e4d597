#pragma once

#include "IPController/Common/LCDView.h"
#include "KVNet/Core/NetObject.h"

#include <memory>

class cLCDScreenDriverBase;

// The unit's end of a strip screen's links ("IP Controller LCD Screen %02d"): it decodes the
// screen records and calls its driver element by element. Texts are cut to their fields and a
// record too short for its type is refused with a trace, once its type has been handed on.
class cLCDScreenNetObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 13;

    cLCDScreenNetObject(const char* name, cLCDScreenDriverBase& driver);
    ~cLCDScreenNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    void NorthWidget(const cKVNetMessage& message);
    void SouthWidget(const cKVNetMessage& message);

    cLCDScreenDriverBase& mDriver;
};

// What shows one strip screen: the unit's display code, or the simulator's Qt driver. It owns
// the net object its screen's links reach.
class cLCDScreenDriverBase
{
public:
    explicit cLCDScreenDriverBase(const char* name);
    virtual ~cLCDScreenDriverBase();

    cLCDScreenDriverBase(const cLCDScreenDriverBase&) = delete;
    cLCDScreenDriverBase& operator=(const cLCDScreenDriverBase&) = delete;

    virtual void SetBorderColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetMixSendColour(eIPCtlrLCDBacklightColours colour) = 0;
    virtual void SetNorthWidgetType(eLCDNorthWidgetType type) = 0;
    virtual void SetNorthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) = 0;
    virtual void SetNorthButtonText(const char* text) = 0;
    virtual void SetNorthButtonWidgetState(bool on) = 0;
    virtual void SetNorthTextWidgetText(const char* text) = 0;
    virtual void SetMidAreaText1(const char* text) = 0;
    virtual void SetMidAreaText2(const char* text) = 0;
    virtual void SetEastWidgetType(eLCDEastWidgetType type) = 0;
    virtual void SetEastFaderWidgetValue(UBYTE value) = 0;
    virtual void SetEastMeterWidgetValue(UBYTE value) = 0;
    virtual void SetSouthWidgetType(eLCDSouthWidgetType type) = 0;
    virtual void SetSouthButtonImages(eLCDButtonImages offImage, eLCDButtonImages onImage) = 0;
    virtual void SetSouthButtonText(const char* text) = 0;
    virtual void SetSouthButtonWidgetState(bool on) = 0;
    virtual void SetSouthGainWidgetValue(UBYTE value) = 0;
    virtual void SetSouthPanWidgetValue(SBYTE value) = 0;
    virtual void SetSouthTextWidgetTextAlign(eTextHAlign align) = 0;
    virtual void SetSouthTextWidgetText(const char* text) = 0;

    const cLCDScreenNetObject& GetNetObject() const { return *mNetObject; }

private:
    std::unique_ptr<cLCDScreenNetObject> mNetObject;
};
