#pragma once

#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateDataParent.h"

class cSceneManagerIntermediateClient;

// Where the scene client's two scene data objects report. Every event reaches the client twice,
// once from the rack's mirror and once from the surface's: this joins the two reports into the
// one answer the forms hear (a scene both sides last recalled, a current-settings recall both
// sides finished, both sides' objects being added, a recall filter copy on both sides).
//
// Runs on the syscall thread, one report after another.
class cSceneClientDataReports final : public cSceneManagerIntermediateDataParent
{
public:
    explicit cSceneClientDataReports(cSceneManagerIntermediateClient& client)
        : mClient(client)
    {
    }

    void SceneHeaderChanged(eSceneDataTarget target, UWORD scene) override;
    void SceneRecalled(eSceneDataTarget target, UWORD scene) override;
    void SceneRecallFilterReceived(eSceneDataTarget target, UWORD scene) override;
    void ScenesUpdated(eSceneDataTarget target) override;
    void LastRecalledSceneNumberChanged(eSceneDataTarget target, UWORD scene) override;
    void GotAllHeaders(eSceneDataTarget target) override;
    void AddingObjectBusyStatusChanged(eSceneDataTarget target, ULONG count) override;
    void PreviewModeStatusChanged(eSceneDataTarget target, bool on) override;
    void SceneUpdateStatusChanged(eSceneDataTarget target, cSceneManager::eSceneUpdateScope scope) override;
    void StageBoxCopyFilterStarted() override { CopyFilterStarted(kRack); }
    void StageBoxCopyFilterProgressUpdated(UBYTE progress) override { CopyFilterProgress(kRack, progress); }
    void StageBoxCopyFilterComplete() override { CopyFilterComplete(kRack); }
    void SurfaceCopyFilterStarted() override { CopyFilterStarted(kSurface); }
    void SurfaceCopyFilterProgressUpdated(UBYTE progress) override { CopyFilterProgress(kSurface, progress); }
    void SurfaceCopyFilterComplete() override { CopyFilterComplete(kSurface); }
    UWORD GetCurrentSceneNumber() override;

private:
    static constexpr int kRack = 0;
    static constexpr int kSurface = 1;

    // 0 for the rack, 1 for the surface; -1, traced, for any other target.
    static int SideOf(eSceneDataTarget target);
    void CopyFilterStarted(int side);
    void CopyFilterProgress(int side, UBYTE progress);
    void CopyFilterComplete(int side);

    cSceneManagerIntermediateClient& mClient;
};
