#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"

namespace {

// Per band, the type each state of the switch stands for: for the PEQ edge bands shelf, bell and
// pass filter; the side-chain filters' two-state switches choose between two pass filters.
constexpr UBYTE kTypes[4][cEQTypeSwitchDriver::kStates] = {
    {1, 0, 4},
    {2, 0, 3},
    {4, 6, 0},
    {3, 7, 0},
};
constexpr UBYTE kStatesOfBand[4] = {3, 3, 2, 2};

constexpr int kBands = 4;

// -1 for a band kind without a table: its switch reads type 0 and shows its first state.
int BandIndex(cEQTypeSwitchDriver::eEQFrequency band)
{
    return int(band) >= 0 && int(band) < kBands ? int(band) : -1;
}

} // namespace

cEQTypeSwitchDriver::cEQTypeSwitchDriver(cSwitchControlWidget* widget, const char* name, eEQFrequency band)
    : cSwitchWidgetDriver(name, widget, nullptr)
    , mWidget(widget)
    , mBand(band)
{
    // Reported once here rather than on every tick's read.
    if (BandIndex(band) < 0)
        DebugErrTrace(TRACE_HERE, "EQ type switch band %d out of range 0-%d", int(band), kBands - 1);
}

cEQTypeSwitchDriver::~cEQTypeSwitchDriver() = default;

UBYTE cEQTypeSwitchDriver::TypeOfState(eEQFrequency band, UBYTE state)
{
    const int row = BandIndex(band);
    if (row < 0)
        return 0;
    if (state >= kStatesOfBand[row]) {
        DebugErrTrace(TRACE_HERE, "EQ type switch state %d out of range 0-%d", int(state), kStatesOfBand[row] - 1);
        state = 0;
    }
    return kTypes[row][state];
}

UBYTE cEQTypeSwitchDriver::StateOfType(eEQFrequency band, UBYTE type)
{
    const int row = BandIndex(band);
    if (row < 0)
        return kNoState;
    for (UBYTE state = 0; state < kStatesOfBand[row]; ++state) {
        if (kTypes[row][state] == type)
            return state;
    }
    return kNoState;
}

UBYTE cEQTypeSwitchDriver::ReadSwitch()
{
    const UBYTE state = mWidget != nullptr ? mWidget->mCurrentState.load() : mOwnState.load();
    return TypeOfState(mBand, state);
}

void cEQTypeSwitchDriver::WriteSwitch(UBYTE type)
{
    SetSwitchValue(type);
}

// A type the switch has no state for, whatever its value, shows the first state without a trace;
// the next poll finds that state's type differing from the one that arrived and sends it, so the
// band and every link agree on what the switch shows.
void cEQTypeSwitchDriver::SetSwitchValue(UBYTE type)
{
    UBYTE state = StateOfType(mBand, type);
    if (state == kNoState)
        state = 0;
    mOwnState.store(state);
    if (mWidget != nullptr)
        mWidget->SetState(state);
    // Also when the shown state stays: a type shown as another is sent back on the next tick.
    NewStateToRead();
}

cEQTypeSwitchDriverWrapper::cEQTypeSwitchDriverWrapper(cSwitchControlWidget* widget, const char* name,
                                                       cEQTypeSwitchDriver::eEQFrequency band)
    : cSwitchControlDriverWrapper(static_cast<QObject*>(widget))
{
    cEQTypeSwitchDriver* driver;
    {
        cMessagesPollLocker lock;
        driver = new cEQTypeSwitchDriver(widget, name, band);
    }
    TakeDriver(driver);
    if (widget != nullptr)
        connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this,
                &cSwitchControlDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}

#include "moc_EQTypeSwitchDriverWrapper.cpp"
