// The FX screen's console-wide drivers and their links: the global direct-output settings the
// bottom strip names, the surface's PAFL number and each unit's return EQ in/out state. A driver
// leaves the registry when it is deleted, which drops its links on both sides: removals queued
// for a driver about to go would reach the builder after it and find nothing to remove.
#include "TouchScreen/Forms/Processing/FXForm.h"

#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <cstdio>
#include <string>

namespace {

constexpr UBYTE kMakeLink = 0;
constexpr UBYTE kSynchronised = 1;
constexpr const char* kDirectOutputsObject = "Global Direct Outputs";
constexpr const char* kBankSwitcherObject = "Bank Switcher Manager";
constexpr UWORD kSurfacePAFLParameter = 0x1015;
constexpr UWORD kReturnEQInParameter = 0x1005;

} // namespace

std::string cFXForm::ReturnEQPath(int unit)
{
    char name[96];
    std::snprintf(name, sizeof(name), "Parametric EQ, FX Return %02d - Intermediate", unit + 1);
    return RackObjectPath(name);
}

void cFXForm::CreateConsoleDrivers()
{
    const eTouchScreenType screen = GetTouchScreenType();
    cMessagesPollLocker lock;
    mDirectOutSourceDriver = new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Direct Out Source").mName, nullptr, nullptr);
    mDirectOutFollowFaderDriver =
        new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Direct Out Follow Fader").mName, nullptr, nullptr);
    mDirectOutFollowMuteDriver =
        new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Direct Out Follow Mute").mName, nullptr, nullptr);
    mSurfacePAFLDriver = new cSwitchWidgetDriver(ApplyPrefix(screen, "FX Surface PAFL Driver").mName, nullptr, nullptr);
    for (int n = 0; n < kNumberOfUnits; ++n) {
        char stem[64];
        std::snprintf(stem, sizeof(stem), "FXSend %d Control PEQ In", n + 1);
        mEQStateDrivers[size_t(n)] = new cSwitchWidgetDriver(ApplyPrefix(screen, stem).mName, nullptr, nullptr);
    }
}

void cFXForm::ConnectConsoleDrivers()
{
    connect(mDirectOutSourceDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutSource, Qt::QueuedConnection);
    connect(mDirectOutFollowFaderDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowFader,
            Qt::QueuedConnection);
    connect(mDirectOutFollowMuteDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::DirectOutFollowMute,
            Qt::QueuedConnection);
    connect(mSurfacePAFLDriver, &cSwitchWidgetDriver::Pressed, this, &cFXForm::SurfacePAFLChanged, Qt::QueuedConnection);
    for (int n = 0; n < kNumberOfUnits; ++n)
        connect(mEQStateDrivers[size_t(n)], &cSwitchWidgetDriver::Pressed, this,
                [this, n](UBYTE state) { ReturnEQStateChanged(n, state); }, Qt::QueuedConnection);
}

void cFXForm::LinkConsoleDrivers(UBYTE remove)
{
    const std::string directOutputs = RackObjectPath(kDirectOutputsObject);
    mDirectOutSourceDriver->Link(directOutputs.c_str(), 0x1000, remove, kSynchronised, true);
    mDirectOutFollowFaderDriver->Link(directOutputs.c_str(), 0x1001, remove, kSynchronised, true);
    mDirectOutFollowMuteDriver->Link(directOutputs.c_str(), 0x1002, remove, kSynchronised, true);
    const std::string bankSwitcher = SurfaceObjectPath(kBankSwitcherObject);
    mSurfacePAFLDriver->Link(bankSwitcher.c_str(), kSurfacePAFLParameter, remove, kSynchronised, true);
    for (int n = 0; n < kNumberOfUnits; ++n)
        mEQStateDrivers[size_t(n)]->Link(ReturnEQPath(n).c_str(), kReturnEQInParameter, remove, kSynchronised, true);
}

void cFXForm::CreateStaticAssignments()
{
    LinkConsoleDrivers(kMakeLink);
}

void cFXForm::DeleteConsoleDrivers()
{
    if (mDirectOutSourceDriver == nullptr)
        return;
    cMessagesPollLocker lock;
    for (cSwitchWidgetDriver** driver :
         {&mDirectOutSourceDriver, &mDirectOutFollowFaderDriver, &mDirectOutFollowMuteDriver, &mSurfacePAFLDriver}) {
        delete *driver;
        *driver = nullptr;
    }
    for (cSwitchWidgetDriver*& driver : mEQStateDrivers) {
        delete driver;
        driver = nullptr;
    }
}

void cFXForm::SurfacePAFLChanged(UBYTE number)
{
    mPAFLNumber = number;
}

void cFXForm::ReturnEQStateChanged(int unit, UBYTE state)
{
    if (unit < 0 || unit >= kNumberOfUnits)
        return;
    mReturnEQState[size_t(unit)] = state;
    ShowReturnEQState(unit);
}
