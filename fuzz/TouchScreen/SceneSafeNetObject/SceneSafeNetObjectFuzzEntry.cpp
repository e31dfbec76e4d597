#include "fuzz/TouchScreen/SceneSafeNetObject/SceneSafeNetObjectFuzzEntry.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Forms/Scenes/SafesFilterAreas.h"
#include "TouchScreen/Forms/Scenes/UISceneSafeNetObject.h"
#include "fuzz/FuzzByteReader.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

namespace {

using cMirror = cUISceneSafeNetObject<GlobalSafes>;

class cInputsGridCell : public cSceneSafeCell
{
public:
    cInputsGridCell() : cSceneSafeCell(QString(), true, nullptr) {}
    cSceneSafeColumnHeader* columnHeader() const override { return nullptr; }
    cSceneSafeRowHeader* rowHeader() const override { return nullptr; }
    bool rowVisible() const override { return exists(); }
    bool columnVisible() const override { return exists(); }
};

// Every input's row of the Inputs grid, each of its columns once (the memberships once per DCA
// and mute group), so that every cell stands for one flag. The other grids hold no cell, and
// their areas travel through the records only.
struct sMirrorInputsGrid
{
    sMirrorInputsGrid()
    {
        constexpr UBYTE kColumns = 37;
        constexpr UBYTE kDCAColumn = 32;
        constexpr UBYTE kMuteGroupColumn = 33;
        for (UBYTE c = 0; c < cStageBoxSceneSafesOrRecallFilter::kNumberOfInputs; ++c) {
            for (UBYTE column = 0; column < kColumns; ++column) {
                const UBYTE indexes = column == kDCAColumn         ? kSceneSafeNumberOfDCAs
                                      : column == kMuteGroupColumn ? kSceneSafeNumberOfMuteGroups
                                                                   : 1;
                for (UBYTE index = 0; index < indexes; ++index) {
                    mCells.push_back(std::make_unique<cInputsGridCell>());
                    mManager.GetCells<eInputSafeColumnType, eInputSafeRowType>()[column][index][c / 12][c] =
                        mCells.back().get();
                }
            }
        }
    }

    cUISceneSafeManager mManager;
    std::vector<std::unique_ptr<cInputsGridCell>> mCells;
};

// The record's own message readers, which the mirror must follow exactly.
UWORD AreaLength(int parameter)
{
    using cFilter = cStageBoxSceneSafesOrRecallFilter;
    const UWORD lengths[] = {cFilter::GetInputMessageLength(),    cFilter::GetMixMessageLength(),
                             cFilter::GetFXMessageLength(),       cFilter::GetFXSendMessageLength(),
                             cFilter::GetFXReturnMessageLength(), cFilter::GetDCAMessageLength(),
                             cFilter::GetOtherMessageLength(),    UWORD(cSurfaceSceneSafesOrRecallFilter::GetMessageLength())};
    return lengths[parameter];
}

void ReadArea(cStageBoxSceneSafesOrRecallFilter& filter, int area, const cKVNetMessage& message)
{
    const bool read = filter.GetAreaFromKVNetMessage(area, message);
    (void)read;
}

} // namespace

bool RunSceneSafeNetObjectFuzzInput(const UBYTE* data, size_t size)
{
    static sMirrorInputsGrid sGrid;
    cMirror mirror("UI Scene Safe Manager Name", &sGrid.mManager);

    cStageBoxSceneSafesOrRecallFilter rack;
    cSurfaceSceneSafesOrRecallFilter surface;
    bool complete = false;
    cFuzzByteReader reader(data, size);
    while (!reader.AtEnd()) {
        const UBYTE selector = reader.Byte();
        const int parameter = selector & 0x07;
        const auto payload = reader.Bytes(reader.Word());
        cKVNetMessage message(UWORD(payload.second));
        message.SetLength(UWORD(payload.second));
        if (payload.second > 0)
            message.SetDataBufferBytes(payload.first, int(payload.second), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mirror.GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = UWORD(cMirror::kInputParameter + parameter);
        {
            cMessagesPollLocker lock;
            mirror.EntrypointMessage(message);
        }
        // What the managers sent, as the records read it: only a payload of the area's length.
        if (payload.second == AreaLength(parameter)) {
            if (parameter == 7) {
                int offset = 0;
                surface.GetSceneSafesOrRecallFilterFromKVNetMessage(message, offset);
            } else {
                ReadArea(rack, parameter, message);
                complete = complete || parameter == 6;
            }
        }
        if ((selector & 0x08) != 0)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();

    if (mirror.IsStageBoxFilterComplete() != complete)
        return false;
    const cStageBoxSceneSafesOrRecallFilter current = mirror.CurrentStageBoxFilter();
    if (!(current == (complete ? rack : cStageBoxSceneSafesOrRecallFilter())))
        return false;
    if (!(mirror.CurrentSurfaceFilter() == surface))
        return false;
    if (mirror.IsDirty())
        return false;
    mirror.SendFiltersFromCells();
    return mirror.CurrentStageBoxFilter() == current && mirror.CurrentSurfaceFilter() == surface;
}
