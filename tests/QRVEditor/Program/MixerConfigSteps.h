#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/TabBar.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

// Mono FX sends from "Config", "Mixer Config" of the running editor, as a person applies them;
// the system is idle again when it returns.
inline void ApplyMonoFXSends(int sends)
{
    using eKorvo = cKorvoSetupForm;
    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    window->SetTFTState(TFT_STATE_KORVO_SETUP);
    cKorvoSetupForm* korvo = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
            korvo = centre != nullptr ? qobject_cast<cKorvoSetupForm*>(centre->GetForm()) : nullptr;
            return korvo != nullptr;
        },
        5000));
    Touch(korvo->Tabs().GetMetaTabWidget()->GetTabBar()->GetStyledTab(korvo->Tabs().GetMetaTab(eKorvo::SECTION_CONFIG)));
    Touch(korvo->Tabs().GetSubTabWidget()->GetTabBar()->GetStyledTab(
        korvo->Tabs().GetSubTab(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_MIXER)));
    QCoreApplication::processEvents();
    auto* mixer = qobject_cast<cMixerConfigForm*>(korvo->Tabs().GetHostedForm(eKorvo::SECTION_CONFIG, eKorvo::CONFIG_MIXER));
    ASSERT_NE(mixer, nullptr);
    // Mono buses come in pairs: the control counts pairs.
    mixer->CountDriver(cMixerConfigForm::FX_MONO)->PostContinuousControllerValue(UWORD(sends / 2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixer->ApplyButton()->isEnabled(); }, 10000));
    Touch(mixer->ApplyButton());
    ASSERT_TRUE(mixer->ConfirmationPopup()->IsDisplaying());
    mixer->ConfirmationPopup()->ReportPositiveAction();
    ASSERT_TRUE(QTest::qWaitFor([&] { return mixer->TaskState() == cMixerConfigForm::TASK_IDLE; },
                                cMixerConfigForm::kStepTimeoutMs * 3 + 1000));
    ASSERT_EQ(cDiscovery::Instance()->GetStageBoxDiscoveryObject()->GetMixerConfiguration().mNumberOfMonoFXSends,
              sends);
    const cSystemBusyStatusClient* busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !busy->GetSystemBusy(); }, 20000));
}
