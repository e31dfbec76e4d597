#include "QRVEditor/EditorMeteringRepeater.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"

namespace {

UWORD* AllocateWord(cNonVolatileStorageManager& storage)
{
    return reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
}

} // namespace

cEditorMeteringRepeater::cEditorMeteringRepeater(const char* name, cNonVolatileStorageManager& storage)
    : cTouchScreenMeteringRepeater(name, false)
    , mLeadingSentinelBlock(AllocateWord(storage))
    , mAttackStep(AllocateWord(storage))
    , mDecayStep(AllocateWord(storage))
    , mPeakHoldCount(AllocateWord(storage))
    , mTrailingSentinelBlock(AllocateWord(storage))
{
    // The ballistics the blocks are ramped with are these stored cells.
    mAttack = reinterpret_cast<SWORD*>(mAttackStep);
    mDecay = reinterpret_cast<SWORD*>(mDecayStep);
    mHold = mPeakHoldCount;
    if (!storage.AreSentinelsCorrect(mLeadingSentinelBlock, kLeadingSentinel, mTrailingSentinelBlock,
                                     kTrailingSentinel, name)) {
        LoadDefaults();
        *mLeadingSentinelBlock = kLeadingSentinel;
        *mTrailingSentinelBlock = kTrailingSentinel;
    }
}

cEditorMeteringRepeater::~cEditorMeteringRepeater()
{
    Unregister();
}

void cEditorMeteringRepeater::LoadDefaults()
{
    cTouchScreenMeteringRepeater::LoadDefaults();
}

void cEditorMeteringRepeater::SetPAFLNumber(UBYTE paflNumber)
{
    mPAFLNumber = paflNumber;
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::NewMixerConfiguration()
{
    AssignPAFLPeakMeteringIndexes();
}

void cEditorMeteringRepeater::AssignPAFLPeakMeteringIndexes()
{
    if (mPAFLNumber <= 1) {
        mPAFLPeakFromMixMeters = false;
        mPAFLLeftMonitorMeter = UBYTE(16 * mPAFLNumber);
        mPAFLRightMonitorMeter = UBYTE(16 * mPAFLNumber + 1);
        return;
    }
    sMixerConfigurationSettings configuration = {};
    {
        cMessagesPollLocker locker;
        const cStageBoxDiscoveryObject* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject();
        if (discovery != nullptr)
            configuration = discovery->GetMixerConfiguration();
    }
    mPAFLPeakFromMixMeters = true;
    mPAFLLeftMonitorMeter = SecondTablePAFLIndex(mPAFLNumber, configuration);
    mPAFLRightMonitorMeter = UBYTE(mPAFLLeftMonitorMeter + 1);
    if (mPAFLRightMonitorMeter >= kSecondRecordCount || mPAFLLeftMonitorMeter >= kSecondRecordCount)
        DebugErrTrace(TRACE_HERE, "PAFL %d meters at %d and %d lie beyond the %d records: no PAFL peak is shown",
                      int(mPAFLNumber), int(mPAFLLeftMonitorMeter), int(mPAFLRightMonitorMeter),
                      kSecondRecordCount);
}
