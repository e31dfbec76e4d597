#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "IPController/SoftSettings/SoftkeyFunctionNames.h"
#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>

namespace {

constexpr int kNamedPermissions = 49;

struct sPermissionTexts
{
    const char* mName;
    const char* mDescription;
};

// By permission number; the numbers are what user profiles store, so the order never changes.
const sPermissionTexts kPermissionTexts[kNamedPermissions] = {
    {"Audio Settings", "PAFL setup\nTalkback setup and assignment\nSignal Generator\n20-20k EQ option\n"
                       "Global Direct Output source\nAudio Sync settings"},
    {"Control Setup", "Strip assignment\nName and Colour setup screen\nSoftKey setup\nCustom Rotary\n"
                      "Display Parameter Values On LCD\nNo Sends On Faders\nLayer Link\nMIDI Channel setup\n"
                      "Preamp on Surface setup\nCustom Meter setup\nSpills setup"},
    {"Show Manager", "Show Store, Recall and management"},
    {"Library Manager", "Library Store and management"},
    {"Configuration", "Bus configuration\nNetwork setup"},
    {"Utility", "Date and Time setup\nFirmware update"},
    {"Rotary Function Keys", "Gain, Pan, Custom key access"},
    {"Sel keys", "Strip Sel key access"},
    {"Mix keys", "Strip Mix key access"},
    {"Name and Colour", "Name and Colour edit"},
    {"Preamp", "Gain, Pad, 48V settings\nStereo Imaging"},
    {"Trim", "Trim and Polarity settings"},
    {"EQ", "Input Filter settings\nInput and Group PEQ settings\nGroup GEQ settings"},
    {"Dynamics", "Input Gate settings\nInput and Group Compressor settings"},
    {"Delay", "Input and Group Delay settings"},
    {"Input Ganging", "Input and Group Ganging setup"},
    {"Name and Colour", "Name and Colour edit"},
    {"Ext In", "Preamp settings"},
    {"PEQ", "Aux, Main and Matrix PEQ settings"},
    {"GEQ", "Aux, Main and Matrix GEQ settings"},
    {"Compressor", "Aux, Main and Matrix Compressor settings"},
    {"Delay", "Aux, Main and Matrix Delay settings"},
    {"Mix Ganging", "Aux, Main and Matrix Ganging setup"},
    {"Name and Colour", "Name and Colour edit"},
    {"DCA Option", "Force DCA fader to 0dB"},
    {"Name and Colour", "FX Send and Return Name and Colour edit"},
    {"Parameters", "FX parameter screen access\nFX Unit PEQ"},
    {"Channel Routing", "Input and Mix ON and Pre/Post assignment\nAux source setup\nFollow main pan setup"},
    {"Assignments", "DCA Assignments"},
    {"Channel Pan", "Input and Group to Main mix Pan settings"},
    {"Input Patchbay", "Channel source patching"},
    {"Output and FX Patchbay", "Output socket and port patching\nInsert assignment\nFX patching\n"
                               "I/O Port patching\nMONITOR Port patching\nAuvo Stereo Linking"},
    {"Libraries", "Library Store/Recall"},
    {"Scene Edit", "Name and Description\nRecall Filter edit\nCue List edit\nDelete, Copy and Paste\n"
                   "Crossfade Time edit\nEmbedded Recall edit\nLock Scene\nScene Options"},
    {"Scene Store", "Store scene\nNew scene\nUpdate scene range"},
    {"Scene Recall", "Go\nUndo Go"},
    {"MIDI", "MIDI settings"},
    {"Name and Colour", "Name and Colour edit"},
    {"Language", "Change UI language"},
    {"Assignment", "Mute Group Assignments"},
    {"Remote Setup", "Push settings from Vantor"},
    {"Revavir AzaviVezuz", "Revavir AzaviVezuz settings and controls"},
    {"Setup", "IP Controller configuration and settings"},
    {"Simulator", "IP Controller Simulator controls"},
    {"Source Select", "Source Select setup"},
    {"Setup", "AMM Setup"},
    {"Configuration", "AMM Input assign and number of AMMs configuration"},
    {"Controls", "AMM Controls"},
    {"Roles", "Select current role\nRename role\nChange allowed scene range\nRole Safes"},
};

// Translated anew on every call, so a newly installed translation shows at once.
QStringTr Translate(const char* context, const char* text)
{
    const QByteArray source = QString::fromLatin1(text).toLocal8Bit();
    return QCoreApplication::translate(context, source.constData(), nullptr, -1);
}

const sPermissionTexts* FindPermission(eUserPermissions permission)
{
    if (static_cast<unsigned>(permission) >= static_cast<unsigned>(kNamedPermissions)) {
        DebugErrTrace(TRACE_HERE, "Unknown user permission %d", static_cast<int>(permission));
        return nullptr;
    }
    return &kPermissionTexts[permission];
}

} // namespace

QStringTr cProjectUIUtility::GetUserPermissionName(eUserPermissions permission)
{
    const sPermissionTexts* texts = FindPermission(permission);
    return texts != nullptr ? Translate("User Permission Names", texts->mName) : QStringTr();
}

QStringTr cProjectUIUtility::GetUserPermissionDescription(eUserPermissions permission)
{
    const sPermissionTexts* texts = FindPermission(permission);
    return texts != nullptr ? Translate("User Permission Descriptions", texts->mDescription) : QStringTr();
}

QStringTr cProjectUIUtility::GetSoftkeyFunctionName(eSoftFunction function)
{
    // The soft settings' table is the one list of names; it traces a function without one.
    const char* name = ::GetSoftkeyFunctionName(function);
    return *name != '\0' ? Translate("Softkey function names", name) : QStringTr();
}
