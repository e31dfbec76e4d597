#pragma once

#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "tests/QRVCommon/SceneManagement/ScriptedSceneManager.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <memory>

// Both sides' data objects against scripted managers, linked by the system builder. By default
// each object has found its manager and fetched every header.
class SceneDataTest : public ::testing::Test
{
protected:
    void MakeRack(bool finishFirstWalk = true)
    {
        mRackManager.mAnswerHeaders = finishFirstWalk;
        mRack = std::make_unique<cStageBoxSceneManagerIntermediateData>(
            &mParent, "StageBox Scene Manager Intermediate Data", "", "StageBox Scene Manager");
        mSystem.DeliverAll();
        if (finishFirstWalk)
            Settle(mRackManager);
    }

    void MakeSurface()
    {
        mSurfaceManager.mAnswerHeaders = true;
        mSurface = std::make_unique<cSurfaceSceneManagerIntermediateData>(
            &mParent, "Surface Scene Manager Intermediate Data", "", "Surface Scene Manager");
        mSystem.DeliverAll();
        Settle(mSurfaceManager);
    }

    void Settle(cScriptedSceneManager& manager)
    {
        manager.mAnswerHeaders = false;
        manager.mReceived.clear();
        mParent.mReports.clear();
    }

    std::vector<UWORD> MethodsReceivedBy(const cScriptedSceneManager& manager) const
    {
        std::vector<UWORD> methods;
        for (const cKVNetMessage& message : manager.mReceived)
            methods.push_back(message.mMethod);
        return methods;
    }

    void ReplyAndDeliver(cScriptedSceneManager& manager, UWORD method, const std::vector<UBYTE>& payload = {})
    {
        manager.Reply(method, payload);
        mSystem.DeliverAll();
    }

    void InformAndDeliver(cScriptedSceneManager& manager, UWORD parameter, const std::vector<UBYTE>& payload)
    {
        manager.Inform(parameter, payload);
        mSystem.DeliverAll();
    }

    cKVNetTestSystem mSystem;
    cScriptedSceneManager mRackManager{"StageBox Scene Manager"};
    cScriptedSceneManager mSurfaceManager{"Surface Scene Manager"};
    cRecordingSceneDataParent mParent;
    std::unique_ptr<cStageBoxSceneManagerIntermediateData> mRack;
    std::unique_ptr<cSurfaceSceneManagerIntermediateData> mSurface;
};
