#pragma once

#include "QRVCommon/StageBox/InputSceneSafeRecallFilter.h"
#include "TouchScreen/Forms/Scenes/SafesFilterConversion.h"

// The columns of the mixing part an input and an FX return leg share, in one grid. A bus kind's
// columns follow each other: On, Sends and, for a stereo bus, Pan.
struct sChannelSafeColumns
{
    UBYTE mLevel;
    UBYTE mMute;
    UBYTE mPan;
    UBYTE mMonoGroup;
    UBYTE mStereoGroup;
    UBYTE mMonoAux;
    UBYTE mStereoAux;
    UBYTE mMonoFXSend;
    UBYTE mStereoFXSend;
    UBYTE mMonoMatrix;
    UBYTE mStereoMatrix;
    UBYTE mMainOn;
    UBYTE mIEMWedge;
    UBYTE mDCA;
    UBYTE mMuteGroup;
    UBYTE mNameColour;
};

// The mixing part of one channel's row: its level, mute and pan, its routing to the groups, its
// sends to the auxes, FX sends and matrices by bus number, main routing, wedge and IEM, its DCA
// and mute group memberships and its name and colour.
template <typename tStep, typename tColumnType, typename tRowType, typename tEntry>
void WalkChannelMixing(cUISceneSafeManager& manager, const sChannelSafeColumns& columns, tRowType row,
                       UBYTE rowIndex, tEntry& entry)
{
    const auto visit = [&](UBYTE column, UBYTE columnIndex, auto& flag) {
        VisitCell<tStep>(manager, tColumnType(column), columnIndex, row, rowIndex, flag);
    };
    const auto sends = [&](eChannelStripType type, UBYTE column, bool stereo, auto& on, auto& level, auto& pan) {
        ForEachBus(manager, type, [&](UBYTE n, UBYTE bus) {
            visit(column, n, on[bus]);
            visit(UBYTE(column + 1), n, level[bus]);
            if (stereo)
                visit(UBYTE(column + 2), n, pan[bus]);
        });
    };

    visit(columns.mLevel, 0, entry.mGain);
    visit(columns.mMute, 0, entry.mMute);
    visit(columns.mPan, 0, entry.mImageControls);
    ForEachBus(manager, CST_MONO_GROUP, [&](UBYTE n, UBYTE bus) { visit(columns.mMonoGroup, n, entry.mGroupOn[bus]); });
    ForEachBus(manager, CST_STEREO_GROUP,
               [&](UBYTE n, UBYTE bus) { visit(columns.mStereoGroup, n, entry.mGroupOn[bus]); });
    sends(CST_MONO_AUX, columns.mMonoAux, false, entry.mSendOn, entry.mSendGain, entry.mSendPan);
    sends(CST_STEREO_AUX, columns.mStereoAux, true, entry.mSendOn, entry.mSendGain, entry.mSendPan);
    sends(CST_MONO_FX_SEND, columns.mMonoFXSend, false, entry.mSendOn, entry.mSendGain, entry.mSendPan);
    sends(CST_STEREO_FX_SEND, columns.mStereoFXSend, true, entry.mSendOn, entry.mSendGain, entry.mSendPan);
    sends(CST_MONO_MATRIX, columns.mMonoMatrix, false, entry.mMatrixOn, entry.mMatrixGain, entry.mMatrixPan);
    sends(CST_STEREO_MATRIX, columns.mStereoMatrix, true, entry.mMatrixOn, entry.mMatrixGain, entry.mMatrixPan);
    visit(columns.mMainOn, 0, entry.mMainOn);
    visit(columns.mIEMWedge, 0, entry.mWedgeIEM);
    for (UBYTE d = 0; d < kSceneSafeNumberOfDCAs; ++d)
        visit(columns.mDCA, d, entry.mDCAMember[d]);
    for (UBYTE g = 0; g < kSceneSafeNumberOfMuteGroups; ++g)
        visit(columns.mMuteGroup, g, entry.mMuteGroupMember[g]);
    visit(columns.mNameColour, 0, entry.mNameColour);
}
