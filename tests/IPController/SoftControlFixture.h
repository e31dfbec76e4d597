#pragma once

#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "IPController/SoftControls/SoftControl.h"
#include "IPController/SoftControls/SoftControlFactory.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Four mono and two stereo groups, four mono and two stereo FX sends, six mono and three stereo
// auxes, left and right mains, one stereo and two mono matrices, two PAFL buses.
inline sMixerConfigurationSettings SoftControlMixerConfiguration(eMainMixMode mode = MAIN_MIX_MODE_LR)
{
    return sMixerConfigurationSettings{4, 2, 4, 2, 6, 3, mode, false, 1, 2, 2};
}

// What a holder's LED callback was told, in order.
class cRecordingLEDs : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD keyIndex, eRGBLEDColours colour) override { mReports.emplace_back(keyIndex, colour); }
    // The colours reported for one key, in order.
    std::vector<eRGBLEDColours> Of(UWORD keyIndex) const
    {
        std::vector<eRGBLEDColours> colours;
        for (const auto& report : mReports)
            if (report.first == keyIndex)
                colours.push_back(report.second);
        return colours;
    }
    std::vector<std::pair<UWORD, eRGBLEDColours>> mReports;
};

// The messaging system with its builder, the rack's and surface's objects the soft controls
// link to stood in by recording objects, and one holder's assignment helpers.
class cSoftControlFixture
{
public:
    using tObjects = std::vector<std::pair<std::string, UWORD>>;

    // The further objects are stood in as well: the surface's own, for its keys.
    explicit cSoftControlFixture(const sMixerConfigurationSettings& mixer = SoftControlMixerConfiguration(),
                                 const sIPStereoConfigurationData& inputs = sIPStereoConfigurationData(),
                                 const tObjects& further = tObjects(), bool withHelpers = true)
    {
        for (const auto& object : StandInObjects())
            mObjects[object.first] = std::make_unique<cRecordingNetObject>(object.first.c_str(), object.second);
        for (const auto& object : further)
            mObjects[object.first] = std::make_unique<cRecordingNetObject>(object.first.c_str(), object.second);
        if (!withHelpers)
            return;
        mHelpers = std::make_unique<cSoftControlAssignmentHelpers>(
            "Test Soft Control Assignment Helper", "", "Metering Repeater", "Surface MIDI Manager",
            "Surface Scene Manager", mixer, inputs);
        Deliver();
    }

    static tObjects StandInObjects()
    {
        return {
            {"Input Mixer", 0xB000},         {"Mix Mixer", 0xA400},       {"FX Send Mixer", 0x100},
            {"FX Return Mixer", 0x5000},     {"DCA Levels and Mutes", 0x200}, {"Monitor Mixer", 8},
            {"Channel Mapper", 0x200},       {"AutoMicMixer", 0x300},     {"FX Global Tap Tempo", 2},
            {"FX Manager 01", 0x40},         {"Metering Repeater", 0x900}, {"Surface MIDI Manager", 4},
            {"Surface Scene Manager", 0x10},   {"Zero dB Mic-Pre", 0x10},
            {"Input Channel Name Colour Manager", 0x100},
            {"Mono Group Channel Name Colour Manager", 0x60},
            {"Stereo Group Channel Name Colour Manager", 0x30},
            {"Mono Aux Channel Name Colour Manager", 0x60},
            {"Stereo Aux Channel Name Colour Manager", 0x30},
            {"Mono FX Send Channel Name Colour Manager", 0x20},
            {"Stereo FX Send Channel Name Colour Manager", 0x20},
            {"Main Channel Name Colour Manager", 0x10},
            {"Mono Matrix Channel Name Colour Manager", 0x60},
            {"Stereo Matrix Channel Name Colour Manager", 0x30},
            {"FX Return Channel Name Colour Manager", 0x20},
            {"DCA Channel Name Colour Manager", 0x30},
            {"Monitor Channel Name Colour Manager", 0x10},
            {"Source Select Controller 01", 0x60},
        };
    }

    void Deliver() { mSystem.DeliverAll(); }
    void Tick(int count = 1) { mSystem.Tick(count); }
    cRecordingNetObject& Object(const std::string& name) { return *mObjects.at(name); }
    // The rack object changes a parameter: every linked control hears it.
    void Set(const std::string& name, UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mSystem, Object(name), method, payload);
    }
    // The payloads the object received on a method, oldest first, and forgets them.
    std::vector<std::vector<UBYTE>> Received(const std::string& name, UWORD method)
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : Object(name).ReceivedWithMethod(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }
    void ClearReceived()
    {
        for (auto& object : mObjects)
            object.second->ClearReceived();
    }
    std::unique_ptr<cSoftControl> Build(const cSoftControlFactoryBase& factory, const cSoftSetting& setting,
                                        bool isLED, UWORD keyIndex = 0)
    {
        std::unique_ptr<cSoftControl> control =
            factory.FromSoftSetting(&setting, keyIndex, isLED, isLED ? &mLEDs : nullptr, "Test", mHelpers.get());
        Deliver();
        return control;
    }
    void Press(cSoftControl& control)
    {
        control.SwitchStateChanged(true);
        Deliver();
    }
    void Release(cSoftControl& control)
    {
        control.SwitchStateChanged(false);
        Deliver();
    }

    cKVNetTestSystem mSystem;
    std::map<std::string, std::unique_ptr<cRecordingNetObject>> mObjects;
    std::unique_ptr<cSoftControlAssignmentHelpers> mHelpers;
    cRecordingLEDs mLEDs;
};
