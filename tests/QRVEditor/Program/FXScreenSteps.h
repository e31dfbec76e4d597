#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitBase.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnitType.h"
#include "QRVEditor/Application.h"
#include "StageBox/Core/FX/FXManager.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Processing/FXForm.h"

#include <QByteArray>
#include <QTest>

// The FX screen of the running editor as a person reaches it, and its first unit's programs as
// the rack's FX manager hears them.

inline cUserInterfaceDialog& FXPassWindow()
{
    return *cApplication::Get()->GetUserInterfaceDialog();
}

// The FX screen shown; null when no FX form shows within 5 s.
inline cFXForm* ShowFXScreen()
{
    if (FXPassWindow().GetTFTState() != TFT_STATE_FX) {
        FXPassWindow().SetTFTState(TFT_STATE_FX);
        QTest::qWait(300);
    }
    cFXForm* shown = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (cFXForm* form : FXPassWindow().findChildren<cFXForm*>())
                if (form->isVisible())
                    shown = form;
            return shown != nullptr;
        },
        5000);
    return shown;
}

inline bool BuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

// A message to the first unit's FX manager on the rack, as the surface or another editor sends it.
inline void SendToFXManager(UWORD method, const QByteArray& payload)
{
    cMessagesPollLocker lock;
    const cNetObject* manager = gRegistryRouter->FindObjectByName("FX Manager 01");
    if (manager == nullptr)
        return;
    cKVNetMessage message;
    message.SetLength(UWORD(payload.size()));
    message.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(payload.constData()), payload.size(), 0);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = manager->GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    SyscallSendMessage(message);
}

// The program recalled on the first unit as a scene recall sends it, every value at its lowest,
// and the front panel the form builds for it once its links are made; null when none comes.
inline cFXControlUnitBase* RecallOnFirstFXUnit(cFXForm* form, eIFXDSPProgType program)
{
    QByteArray record(cFXManagerNetObject::kStatusRecordLength, '\0');
    record[0] = 1;
    record[2] = char(program);
    SendToFXManager(cFXManagerNetObject::kStatusRecordMethod, record);
    const eFXUnitType type = cFXGUIIdentity::GetSFXUnitType(program).mType;
    cFXControlUnitBase* panel = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            panel = qobject_cast<cFXControlUnitBase*>(form->GetFrontPanel(0));
            return panel != nullptr && panel->GetFXUnitType() == type && !form->IsWaitingForBuilder() &&
                   !BuilderBusy();
        },
        5000);
    QTest::qWait(200);
    return panel != nullptr && panel->GetFXUnitType() == type ? panel : nullptr;
}
