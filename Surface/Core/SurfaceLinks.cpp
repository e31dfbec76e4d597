// The links the surface root makes between its objects and to the rack's once the rack has
// answered the initial enquiry.

#include "Surface/Core/Surface.h"

#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/SceneManager.h"
#include "QRVCommon/Surface/Discovery/SurfaceHardwareDiscovery.h"

#include <cstdio>
#include <string>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kBankSwitcherManager = "Bank Switcher Manager";
constexpr const char* kRepeater = "Metering Repeater";
constexpr const char* kSurfaceSceneManager = "Surface Scene Manager";

constexpr UWORD kMonoMeterPoint = 0x1DBC;
constexpr UWORD kMonoPeakPoint = 0x1DBD;
constexpr UWORD kMainMeterBase = 5574;
constexpr UWORD kMainPeakBase = 7510;

// One link request: source object and parameter, destination and parameter, the flags.
void Link(const std::string& source, UWORD sourceParameter, const std::string& destination, UWORD destinationParameter,
          bool sync, bool bothWays, UBYTE remove = 0)
{
    CreateAssignmentsUtility(source.c_str(), sourceParameter, destination.c_str(), destinationParameter, bothWays,
                             remove, sync ? 1 : 0);
}

} // namespace

void cSurface::CreateScreenKeyLinks()
{
    // A screen's push rotary lights the key beside its screen.
    Link("Control Surface Processing TFT Rotary", 0x1005, "Control Surface Processing TFT LED", 0x1000, false, false);
    Link("Control Surface Settings TFT Rotary", 0x1005, "Control Surface Settings TFT LED", 0x1000, false, false);
}

void cSurface::CreateAssignments()
{
    CreateScreenKeyLinks();
}

void cSurface::CreateBankSwitcherAssignments()
{
    Link(kSelector, 0x108E, kBankSwitcherManager, 0x1005, true, true);
    Link(kSelector, 0x108F, kBankSwitcherManager, 0x100B, false, false);
}

UWORD cSurface::GetMonoMeterParamPoint(const sMixerConfigurationSettings& mixer)
{
    if (mixer.mMainMixMode < MAIN_MIX_MODE_LR_MSUM || mixer.mMainMixMode > MAIN_MIX_MODE_5_1)
        return 0;
    return UWORD(kMainMeterBase + mixer.GetNumberOfMixChannel(CST_MAIN, 2));
}

UWORD cSurface::GetMonoMeterPeakParamPoint(const sMixerConfigurationSettings& mixer)
{
    if (mixer.mMainMixMode < MAIN_MIX_MODE_LR_MSUM || mixer.mMainMixMode > MAIN_MIX_MODE_5_1)
        return 0;
    return UWORD(kMainPeakBase + mixer.GetNumberOfMixChannel(CST_MAIN, 2));
}

void cSurface::LinkMonoMeter(const sMixerConfigurationSettings& mixer, UBYTE remove)
{
    UWORD meter = 0;
    UWORD peak = 0;
    switch (mixer.mMainMixMode) {
    case MAIN_MIX_MODE_NONE:
    case MAIN_MIX_MODE_LR:
        meter = kMonoMeterPoint;
        peak = kMonoPeakPoint;
        break;
    default:
        meter = GetMonoMeterParamPoint(mixer);
        peak = GetMonoMeterPeakParamPoint(mixer);
        break;
    }
    Link(kRepeater, meter, "Control Surface Main Meter Mono", 0x1001, false, false, remove);
    Link(kRepeater, peak, "Control Surface PAFL Mono Peak LED", 0x1000, false, false, remove);
}

void cSurface::CreateMeteringAssignments()
{
    Link(kBankSwitcherManager, 0x1015, kRepeater, 0x1DC2, true, false);
    LinkMonoMeter(mMixerConfiguration, 0);
    Link(kRepeater, 0x1D96, "Control Surface Preamp Peak LED", 0x1000, false, false);
    Link(kRepeater, 0x1D97, "Control Surface PEQ Peak LED", 0x1000, false, false);
    Link(kRepeater, 0x1D99, "Control Surface PAFL Left Peak LED", 0x1000, false, false);
    Link(kRepeater, 0x1D9A, "Control Surface PAFL Right Peak LED", 0x1000, false, false);
    Link(kBankSwitcherManager, 0x1005, kRepeater, 0x1CD5, true, false);
}

void cSurface::CreateRackAssignments(const char* rackPrefix)
{
    const std::string prefix = rackPrefix != nullptr ? rackPrefix : "";
    Link("Control Surface PAFL Clear Switch", 0x1000, kSelector, 0x1092, false, false);
    Link(prefix + "Channel Mapper", 0x10E3, "Control Surface Talk Switch", 0x1000, true, true);
    Link(prefix + "Channel Mapper", 0x10E5, "Control Surface Talk Active LED", 0x1000, true, true);
    // The compact surfaces have no preamp controls of their own.
    if (!mHardwareDiscovery->IsNimoSurface()) {
        const std::pair<UWORD, const char*> preamps[] = {
            {0x100A, "Control Surface 48V Switch"},          {0x100B, "Control Surface Pad Switch"},
            {0x1008, "Control Surface Preamp Gain Rotary"},  {0x1009, "Control Surface Preamp Trim Rotary"},
            {0x1003, "Control Surface HPF Rotary"},          {0x1006, "Control Surface LPF Rotary"},
            {0x1004, "Control Surface HPF In Switch"},       {0x1007, "Control Surface LPF In Switch"},
            {0x100C, "Control Surface Polarity Switch"}};
        for (const auto& [parameter, control] : preamps)
            Link(kSelector, parameter, control, 0x1000, true, true);
    }
    const char* const bands[4] = {"LF", "LM", "HM", "HF"};
    for (UWORD band = 0; band < 4; ++band) {
        const std::string width = std::string("Control Surface PEQ ") + bands[band] + " Freq Width Rotary";
        const std::string gain = std::string("Control Surface PEQ ") + bands[band] + " Gain Rotary";
        char child[96];
        std::snprintf(child, sizeof(child), "%s - Child %02d", width.c_str(), 2);
        Link(kSelector, UWORD(0x1030 + 5 * band), child, 0x1000, true, true);
        std::snprintf(child, sizeof(child), "%s - Child %02d", width.c_str(), 1);
        Link(kSelector, UWORD(0x1033 + 5 * band), child, 0x1002, true, false);
        Link(kSelector, UWORD(0x1031 + 5 * band), child, 0x1000, true, true);
        Link(kSelector, UWORD(0x1032 + 5 * band), gain, 0x1000, true, true);
    }
    Link(kSelector, 0x1044, "Control Surface PEQ In Switch", 0x1000, true, true);
    Link("Surface Switch Manager", 0x1001, kSelector, 0x100D, false, false);
    CreateStageBoxAssignments(rackPrefix);
    Link(prefix + "MIDI Manager", 0x1001, "Surface MIDI Manager", 0x1001, false, true);
    Link(prefix + "MIDI Manager", 0x1002, "Surface MIDI Manager", 0x1002, false, true);
}

void cSurface::CreateStageBoxAssignments(const char* rackPrefix)
{
    const std::string rackSceneManager = std::string(rackPrefix != nullptr ? rackPrefix : "") + "StageBox Scene Manager";
    for (UBYTE role = 0; role < cSceneManager::kNumberOfRoles; ++role) {
        const UWORD recall = UWORD(cSceneManager::kSceneRecallParameter + role);
        const UWORD embedded = UWORD(cSceneManager::kEmbeddedSceneRecallParameter + role);
        Link(rackSceneManager, recall, kSurfaceSceneManager, recall, false, true);
        Link(rackSceneManager, embedded, kSurfaceSceneManager, embedded, false, false);
    }
}
