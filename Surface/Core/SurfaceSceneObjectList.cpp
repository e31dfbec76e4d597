#include "Surface/Core/SurfaceSceneObjectList.h"

#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/SurfaceSceneHost.h"

#include <cstdio>

namespace {

// Bit r of each word marks row r of the system objects.
constexpr ULONG kAbsoluteRows = 0x220D0;
constexpr ULONG kRelativeRows = 0x240500;

// Objects of a family are numbered from 1.
std::string Numbered(const char* format, int number)
{
    char name[cSurfaceSceneObjectList::kSystemObjectNameSize + 8];
    std::snprintf(name, sizeof(name), format, number);
    return name;
}

void Add(std::vector<sSurfaceSceneObject>& objects, std::string name, bool absolute, bool relative)
{
    sSurfaceSceneObject object;
    object.mName = std::move(name);
    object.mAbsolute = absolute;
    object.mRelative = relative;
    objects.push_back(std::move(object));
}

void AddCard(std::vector<sSurfaceSceneObject>& objects, const cSurfaceSceneHost& host, UBYTE slot, bool absolute,
             bool relative)
{
    const char* name = host.GetOptionCardSceneObjectName(slot);
    if (name != nullptr && name[0] != '\0')
        Add(objects, name, absolute, relative);
}

const char* const kBankSwitchers[kSurfaceSceneSafeNumberOfBanks] = {
    "Channel Left Bank Switcher", "Channel Middle Bank Switcher", "Channel Right Bank Switcher"};

// The sockets of one expander: every analogue input the scope names, and with each even one
// the digital input of its pair.
void AddExpanderInputs(std::vector<sSurfaceSceneObject>& objects, const cSurfaceSceneSafesOrRecallFilter& scope,
                       int first, int count, const char* analogueFormat, const char* digitalFormat)
{
    for (int i = 0; i < count; ++i) {
        if (!scope.mPreamp[first + i].mSafe)
            continue;
        Add(objects, Numbered(analogueFormat, i + 1), false, true);
        if (i % 2 == 0)
            Add(objects, Numbered(digitalFormat, i / 2 + 1), false, false);
    }
}

} // namespace

// The formats stand exactly as the objects are named: the slot 5 analogue inputs have no comma.
const cSurfaceSceneObjectList::sSystemObjectRow cSurfaceSceneObjectList::mSystemObjects[kNumberOfSystemObjectRows] = {
    {1, "Channel Left Bank Switcher"},
    {1, "Channel Middle Bank Switcher"},
    {1, "Channel Right Bank Switcher"},
    {1, "LED Brightness"},
    {1, "MIDI Strip Name Colour Manager"},
    {32, "Surface Strip, MIDI %02d"},
    {1, "Surface Soft Controls"},
    {1, "Soft Rotaries Control Manager"},
    {8, "Surface Analogue Input, Number %02d"},
    {2, "Surface Digital Input, Number %02d"},
    {32, "Surface QSnake Analogue Input, Number %02d"},
    {16, "Surface QSnake Digital Input, Number %02d"},
    {16, "Surface QSnake Digital Output, Number %02d"},
    {1, "Surface Output Socket Polarity"},
    {16, "Surface Remta Manager %02d"},
    {16, "Surface Remvo Manager %02d"},
    {16, "Surface Remko Manager %02d"},
    {8, "Surface IP GPIO Manager %02d"},
    {128, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d"},
    {64, "Surface Port B QSnake Digital Input, Slot 4, Number %02d"},
    {64, "Surface Port B QSnake Digital Output, Slot 4, Number %02d"},
    {128, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d"},
    {64, "Surface Port B QSnake Digital Input, Slot 5, Number %02d"},
    {64, "Surface Port B QSnake Digital Output, Slot 5, Number %02d"},
};

std::vector<sSurfaceSceneObject> cSurfaceSceneObjectList::AllObjects(const cSurfaceSceneHost& host, bool cardAbsolute,
                                                                     bool cardRelative)
{
    std::vector<sSurfaceSceneObject> objects;
    for (UBYTE slot = 0; slot < cSurfaceSceneHost::kNumberOfOptionCardSlots; ++slot)
        AddCard(objects, host, slot, cardAbsolute, cardRelative);
    for (int row = 0; row < kNumberOfSystemObjectRows; ++row) {
        const sSystemObjectRow& entry = mSystemObjects[row];
        const bool absolute = ((kAbsoluteRows >> row) & 1) != 0;
        const bool relative = ((kRelativeRows >> row) & 1) != 0;
        if (entry.mCount == 1) {
            Add(objects, entry.mNameFormat, absolute, relative);
            continue;
        }
        for (int number = 1; number <= entry.mCount; ++number)
            Add(objects, Numbered(entry.mNameFormat, number), absolute, relative);
    }
    return objects;
}

std::vector<sSurfaceSceneObject> cSurfaceSceneObjectList::ManualScopeObjects(const cSurfaceSceneSafesOrRecallFilter& scope,
                                                                             const cSurfaceSceneHost& host)
{
    std::vector<sSurfaceSceneObject> objects;
    const sSurfaceOtherSceneSafeRecallFilters& other = scope.mOther;
    for (int bank = 0; bank < kSurfaceSceneSafeNumberOfBanks; ++bank) {
        if (other.mStripAssigns[bank])
            Add(objects, kBankSwitchers[bank], false, false);
    }
    if (scope.mSoftRotary.AreAnyFiltersSet())
        Add(objects, "Soft Rotaries Control Manager", true, false);
    // The soft controls apply only the keys the scope names, which they read from the scope.
    Add(objects, "Surface Soft Controls", true, false);
    if (other.mSurfaceIllumination)
        Add(objects, "LED Brightness", false, false);
    if (other.mLinxOutputSampleRate) {
        for (int number = 1; number <= 16; ++number)
            Add(objects, Numbered("Surface QSnake Digital Output, Number %02d", number), false, false);
    }
    if (other.mOutputPolarity)
        Add(objects, "Surface Output Socket Polarity", false, false);
    for (int i = 0; i < 8; ++i) {
        if (scope.mPreamp[i].mSafe)
            Add(objects, Numbered("Surface Analogue Input, Number %02d", i + 1), false, true);
    }
    AddExpanderInputs(objects, scope, 8, 32, "Surface QSnake Analogue Input, Number %02d",
                      "Surface QSnake Digital Input, Number %02d");
    AddExpanderInputs(objects, scope, 40, 128, "Surface Port B QSnake Analogue Input, Slot 4, Number %02d",
                      "Surface Port B QSnake Digital Input, Slot 4, Number %02d");
    AddExpanderInputs(objects, scope, 168, 128, "Surface Port B QSnake Analogue Input, Slot 5 Number %02d",
                      "Surface Port B QSnake Digital Input, Slot 5, Number %02d");
    for (int strip = 0; strip < cSurfaceSceneSafesOrRecallFilter::kNumberOfMIDIStrips; ++strip) {
        if (scope.mMIDIStrip[strip].mMIDI)
            Add(objects, Numbered("Surface Strip, MIDI %02d", strip + 1), false, false);
    }
    // Like the soft controls, the name and colour manager applies only what the scope names.
    Add(objects, "MIDI Strip Name Colour Manager", true, false);
    const char* const controllerFormats[] = {"Surface Remta Manager %02d", "Surface Remvo Manager %02d",
                                             "Surface Remko Manager %02d"};
    for (int entry = 0; entry < kSceneSafeNumberOfIPControllers; ++entry) {
        if (scope.mIPControllers.mController[entry])
            Add(objects, Numbered(controllerFormats[entry / 16], entry % 16 + 1), false, false);
    }
    for (int unit = 0; unit < cSurfaceSceneSafesOrRecallFilter::kNumberOfGPIOUnits; ++unit) {
        if (scope.mGPIOController[unit].AreAnyFiltersSet())
            Add(objects, Numbered("Surface IP GPIO Manager %02d", unit + 1), true, false);
    }
    for (UBYTE slot = 0; slot < cSurfaceSceneHost::kNumberOfOptionCardSlots; ++slot) {
        if (other.mIOPortSetup[slot])
            AddCard(objects, host, slot, false, false);
    }
    return objects;
}
