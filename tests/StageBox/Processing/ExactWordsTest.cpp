#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "StageBox/Core/Processing/Delay.h"
#include "StageBox/Core/Processing/DigitalAttenuator.h"
#include "StageBox/Core/Processing/DigitalAttenuatorDriver.h"
#include "StageBox/Core/Processing/DirectOutput.h"
#include "StageBox/Core/Processing/DirectOutputDriver.h"
#include "StageBox/Core/Processing/GlobalGainTrackingManager.h"
#include "StageBox/Core/Processing/PreampModel.h"
#include "StageBox/Core/Processing/PreampModelDriver.h"
#include "StageBox/Core/Processing/StereoImage.h"
#include "StageBox/Core/Processing/StereoImageDriver.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

// The words the processing blocks leave on the recording hardware for a given setting, one
// case each: a case drives the blocks through their messages and reads back the words.

namespace {

using tWords = std::vector<ULONG>;

ULONG Negated(ULONG word)
{
    return ULONG(0) - word;
}

// An FPGA input trim of input 1 and a talkback-style DSP trim at Y 2239, with the given
// messages sent to both; the two words written last.
tWords TrimWords(cProcessingTestRack& rack, const std::vector<std::pair<UWORD, std::vector<UBYTE>>>& messages)
{
    cDigitalAttenuatorDriver fpga("Digital Attenuator Input Channel 01", nullptr, 0, rack.Storage(), &rack.InputProc(),
                                  cFPGAInputProc::GetInputTrimCoefficientAddress(0));
    cDigitalAttenuatorDriver dsp("Talkback Digital Attenuator", &rack.MonitorDSP(1), 2239, rack.Storage(), nullptr, 0);
    for (const auto& message : messages) {
        rack.Post(*fpga.GetDigitalAttenuator(), message.first, message.second);
        rack.Post(*dsp.GetDigitalAttenuator(), message.first, message.second);
    }
    return {*rack.InputProc().GetLastCoefficientWord(3), *rack.MonitorDSP(1).GetLastYMemWord(2239)};
}


std::vector<UBYTE> Delta(GAIN delta)
{
    return UWORDBytes(UWORD(delta));
}

// A PFL delay of the given samples, written on the second tick: the two line words.
tWords PFLDelayWords(cProcessingTestRack& rack, UWORD samples)
{
    cPFLDelayDriver driver(0, 0, &rack.MonitorDSP(0), rack.Storage());
    rack.System().Tick(2);
    rack.Post(*driver.GetDelay(), cDelay::kDelayMethod, UWORDBytes(samples));
    rack.System().Tick(2);
    return {*rack.MonitorDSP(0).GetLastXMemWord(4176), *rack.MonitorDSP(0).GetLastXMemWord(4178)};
}

// The ticks after a delay change on which the PFL delay mutes (Y 2218 written with the mute
// coefficient), writes its line and unmutes.
tWords DelayTicks(cProcessingTestRack& rack, bool mute)
{
    cPFLDelayDriver driver(0, 0, &rack.MonitorDSP(0), rack.Storage());
    rack.System().Tick(2);
    rack.Post(*driver.GetDelay(), cDelay::kMuteOnDelayChangeMethod, {BoolToUBYTE(mute)});
    rack.Post(*driver.GetDelay(), cDelay::kDelayMethod, UWORDBytes(100));
    tWords ticks;
    for (ULONG tick = 1; tick <= 5; ++tick) {
        rack.MonitorDSP(0).ClearWrites();
        rack.System().Tick();
        if (rack.MonitorDSP(0).GetLastYMemWord(2218) == ULONG(COEFF_LOOKUP.GetCoeffSd23(-16384, 0, 0)))
            ticks.push_back(tick * 10 + 1);
        if (rack.MonitorDSP(0).GetLastXMemWord(4176).has_value())
            ticks.push_back(tick * 10 + 2);
        if (rack.MonitorDSP(0).GetLastYMemWord(2218) == 0x7FFFFFu)
            ticks.push_back(tick * 10 + 3);
    }
    return ticks;
}

struct sWordsCase
{
    const char* mName;
    std::function<tWords(cProcessingTestRack&)> mRun;
    tWords mWords;
};

const std::vector<sWordsCase>& WordsCases()
{
    static const std::vector<sWordsCase> cases{
        {"trim 0 dB on the FPGA and a DSP", [](cProcessingTestRack& rack) { return TrimWords(rack, {{cDigitalAttenuator::kGainMethod, GainBytes(0)}}); },
         {67108864, 529285}},
        {"trim 0 dB with polarity",
         [](cProcessingTestRack& rack) {
             return TrimWords(rack, {{cDigitalAttenuator::kPolarityMethod, {1}}});
         },
         {Negated(67108864), Negated(529285)}},
        {"trim +0.2 dB (51) is in the dead band",
         [](cProcessingTestRack& rack) { return TrimWords(rack, {{cDigitalAttenuator::kGainMethod, GainBytes(51)}}); },
         {67108864, 529285}},
        {"trim -0.2 dB (-51) is in the dead band",
         [](cProcessingTestRack& rack) { return TrimWords(rack, {{cDigitalAttenuator::kGainMethod, GainBytes(-51)}}); },
         {67108864, 529285}},
        {"trim +52 is outside the dead band",
         [](cProcessingTestRack& rack) {
             tWords words = TrimWords(rack, {{cDigitalAttenuator::kGainMethod, GainBytes(52)}});
             return tWords{words[0] != 67108864u, words[1] != 529285u};
         },
         {1, 1}},
        {"trim muted writes 0 on both",
         [](cProcessingTestRack& rack) { return TrimWords(rack, {{cDigitalAttenuator::kMuteMethod, {1}}}); },
         {0, 0}},
        {"follow-preamp +20 and +10 dB give +24 dB",
         [](cProcessingTestRack& rack) {
             return TrimWords(rack, {{cDigitalAttenuator::kFollowPreampMethod, {1}},
                                     {cDigitalAttenuator::kPreampCompensationMethod, Delta(20 * 256)},
                                     {cDigitalAttenuator::kPreampCompensationMethod, Delta(10 * 256)}});
         },
         {(ULONG(COEFF_LOOKUP.GetCoeffS3d24(24 * 256, 0, 0)) >> 2) & ~0xFu, ULONG(COEFF_LOOKUP.GetCoeffSd23(24 * 256 - 6164, 0, 0))}},
        {"follow-preamp then -10 dB gives +20 dB",
         [](cProcessingTestRack& rack) {
             return TrimWords(rack, {{cDigitalAttenuator::kFollowPreampMethod, {1}},
                                     {cDigitalAttenuator::kPreampCompensationMethod, Delta(20 * 256)},
                                     {cDigitalAttenuator::kPreampCompensationMethod, Delta(10 * 256)},
                                     {cDigitalAttenuator::kPreampCompensationMethod, Delta(-10 * 256)}});
         },
         {(ULONG(COEFF_LOOKUP.GetCoeffS3d24(20 * 256, 0, 0)) >> 2) & ~0xFu, ULONG(COEFF_LOOKUP.GetCoeffSd23(20 * 256 - 6164, 0, 0))}},
        {"direct output trim -10 dB following a fader at -5 dB",
         [](cProcessingTestRack& rack) {
             cDirectOutputDriver driver("Direct Output, Input Channel 01", 0, rack.Storage(), &rack.InputProc(),
                                        cFPGAInputProc::GetDirectOutTrimAddress(0));
             cDirectOutput& unit = *driver.GetDirectOutput();
             rack.Post(unit, cDirectOutput::kFollowMuteMethod, {1});
             rack.Post(unit, cDirectOutput::kChannelMuteMethod, {0});
             rack.Post(unit, cDirectOutput::kFaderGainMethod, GainBytes(-5 * 256));
             rack.Post(unit, cDirectOutput::kTrimMethod, GainBytes(-10 * 256));
             return tWords{*rack.InputProc().GetLastCoefficientWord(114)};
         },
         {ULONG(COEFF_LOOKUP.GetCoeffS3d24(-15 * 256, 0, 0)) & ~0xFu}},
        {"stereo width 50: direct and cross gains, and their coefficients on a pair's left channel",
         [](cProcessingTestRack& rack) {
             rack.SetStereoPairs({0});
             cStereoImageDriver driver("Stereo Image Input Channel 01", true, rack.Storage(), 0, &rack.InputProc(),
                                       cFPGAInputProc::GetStereoImageInputCoeffAddress(0),
                                       cFPGAInputProc::GetStereoImageStereoContributionCoeffAddress(0));
             rack.Post(*driver.GetStereoImage(), cStereoImage::kWidthMethod, UWORDBytes(50));
             return tWords{ULONG(cStereoImageDriver::DirectGain(50)), ULONG(cStereoImageDriver::CrossGain(50)),
                           *rack.InputProc().GetLastCoefficientWord(1), *rack.InputProc().GetLastCoefficientWord(2)};
         },
         {ULONG(-352), ULONG(-4271), ULONG(COEFF_LOOKUP.GetCoeffS3d24(-352, 0, 0)) & ~0xFu,
          ULONG(COEFF_LOOKUP.GetCoeffS3d24(-4271, 0, 0)) & ~0xFu}},
        {"preamp mode 2, type 2, drive 128: harmonic gain 0x7E00 and clip table A[11]",
         [](cProcessingTestRack& rack) {
             cPreampModelDriver driver("Preamp Model Input Channel 01", &rack.InputProc(),
                                       cFPGAInputProc::GetPreAmpModelParameterList(0), rack.Storage());
             cPreampModel& unit = *driver.GetPreampModel();
             rack.Post(unit, PARAMETER_BASE + cPreampModel::PM_TUBE_STAGE_TYPE, UWORDBytes(0x8020));
             rack.Post(unit, PARAMETER_BASE + cPreampModel::PM_TUBE_STAGE_DRIVE, UWORDBytes(128));
             rack.Post(unit, PARAMETER_BASE + cPreampModel::PM_IN, {1});
             rack.Post(unit, PARAMETER_BASE + cPreampModel::PM_MODE, {2});
             const sPreAmpModelAddressList list = cFPGAInputProc::GetPreAmpModelParameterList(0);
             return tWords{*rack.InputProc().GetLastCoefficientWord(list.mAddresses[0]),
                           *rack.InputProc().GetLastCoefficientWord(list.mAddresses[6]),
                           *rack.InputProc().GetLastCoefficientWord(list.mAddresses[7])};
         },
         {ULONG(COEFF_LOOKUP.GetCoeffS3d24(GAIN(0x7E00 - 0x8000), 0, 0)) & ~0xFu,
          ULONG(SLONG(0.165 * 268435456.0)) & ~0xFu, ULONG(SLONG(-0.17 * 268435456.0)) & ~0xFu}},
        {"gain tracking of inputs 3 to 4 with pairs 2/3 and 4/5 stereo switches inputs 2 to 5",
         [](cProcessingTestRack& rack) {
             rack.SetStereoPairs({1, 2});
             std::vector<std::unique_ptr<cDigitalAttenuatorDriver>> trims;
             char name[64];
             for (int c = 1; c <= 128; ++c) {
                 std::snprintf(name, sizeof(name), "Digital Attenuator Input Channel %02d", c);
                 trims.push_back(std::make_unique<cDigitalAttenuatorDriver>(name, nullptr, 0, rack.Storage(),
                                                                            &rack.InputProc(), UWORD(c * 128 + 3)));
             }
             cGlobalGainTrackingManager manager;
             rack.System().DeliverAll();
             rack.Post(manager, cGlobalGainTrackingManager::kCommandMethod, {1, 3, 4, 1});
             tWords following;
             for (UBYTE input = 0; input < 128; ++input) {
                 if (trims[input]->GetDigitalAttenuator()->GetFollowPreamp())
                     following.push_back(input);
             }
             return following;
         },
         {2, 3, 4, 5}},
        {"PFL delay 8190 samples", [](cProcessingTestRack& rack) { return PFLDelayWords(rack, 8190); }, {8191, 1}},
        {"PFL delay 8191 samples", [](cProcessingTestRack& rack) { return PFLDelayWords(rack, 8191); }, {8191, 2}},
        {"PFL delay 0 samples", [](cProcessingTestRack& rack) {
             PFLDelayWords(rack, 5);
             return PFLDelayWords(rack, 0);
         },
         {1, 1}},
        {"a delay is written and unmuted on the second tick (tick x 10 + 2 write, + 3 unmute)",
         [](cProcessingTestRack& rack) { return DelayTicks(rack, false); }, {22, 23}},
        {"muting, a delay is muted on the first tick, written and unmuted on the fourth",
         [](cProcessingTestRack& rack) { return DelayTicks(rack, true); }, {11, 42, 43}},
    };
    return cases;
}

class ExactWords : public ::testing::TestWithParam<size_t>
{
};

TEST_P(ExactWords, AreWrittenToTheRecordingHardware)
{
    const sWordsCase& c = WordsCases()[GetParam()];
    SCOPED_TRACE(c.mName);
    cProcessingTestRack rack;
    EXPECT_EQ(c.mRun(rack), c.mWords);
}

INSTANTIATE_TEST_SUITE_P(ProcessingBlocks, ExactWords, ::testing::Range(size_t(0), WordsCases().size()));

} // namespace
