#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"

cCompStripLEDWidgetDriver::cCompStripLEDWidgetDriver(cLEDWidget* const* leds, UBYTE count, const SWORD* thresholds,
                                                     bool noBallistics, QWidget* parent)
    : cMeterWidgetBase(parent)
    , mLEDs(leds)
    , mCount(count)
    , mThresholds(thresholds)
    , mNoBallistics(noBallistics)
{
    // A strip without its lamps or its table drives nothing rather than read past them.
    if (mCount > kMostLEDs || (mCount > 0 && (leds == nullptr || thresholds == nullptr))) {
        DebugErrTrace(TRACE_HERE, "LED strip of %d lamps without lamps or thresholds, or too long", mCount);
        mCount = 0;
    }
    for (int k = 0; k < mCount; ++k) {
        if (mLEDs[k] == nullptr) {
            DebugErrTrace(TRACE_HERE, "LED strip lamp %d missing", k);
            mCount = 0;
            break;
        }
    }
    // Losing any lamp stops the wrapper feeding the strip before it writes to a lamp that has gone.
    for (int k = 0; k < mCount; ++k)
        connect(mLEDs[k], &cLEDWidgetBase::AboutToBeDeleted, this, &cMeterWidgetBase::AboutToBeDeleted,
                Qt::DirectConnection);
    ShowLevel(0);
    mSetUp = true;
}

cCompStripLEDWidgetDriver::~cCompStripLEDWidgetDriver()
{
    SignalDeletion();
}

int cCompStripLEDWidgetDriver::LitFor(SWORD level, const SWORD* thresholds, int count)
{
    // Counting stops at the first threshold the level does not reach.
    int i = 1;
    while (i <= count && level >= thresholds[i])
        ++i;
    return i - 1;
}

void cCompStripLEDWidgetDriver::ShowLevel(SWORD level)
{
    mLevel = level;
    const int lit = LitFor(level, mThresholds, mCount);
    // Every lamp is written; a lamp ignores the state it already shows, so a steady level
    // repaints nothing.
    for (int k = 0; k < mCount; ++k)
        mLEDs[k]->SetLED(k < lit);
}

void cCompStripLEDWidgetDriver::NewMeterValueLog(SWORD level, SWORD)
{
    ShowLevel(level);
}

void cCompStripLEDWidgetDriver::SetConnected(bool connected)
{
    if (connected) {
        UpdateMeter();
        return;
    }
    for (int k = 0; k < mCount; ++k)
        mLEDs[k]->SetLED(false);
}

void cCompStripLEDWidgetDriver::UpdateMeter()
{
    ShowLevel(mLevel);
}

int cCompStripLEDWidgetDriver::GetLEDIndex() const
{
    return LitFor(mLevel, mThresholds, mCount);
}

#include "moc_CompStripLEDWidgetDriver.cpp"
