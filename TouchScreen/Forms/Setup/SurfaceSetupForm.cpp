#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "TouchScreen/Forms/Setup/Audio/PAFLForm.h"
#include "TouchScreen/Forms/Setup/Audio/SurfaceAudioSyncForm.h"
#include "TouchScreen/Forms/Metering/MeteringBallisticsForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "TouchScreen/Forms/Setup/Control/BrightnessSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm.h"
#include "TouchScreen/Forms/Setup/Control/SpillsSetupForm.h"
#include "TouchScreen/Forms/Setup/Control/StripAssignmentsForm.h"
#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "TouchScreen/Forms/Setup/SetupPageServices.h"

namespace {

// The states this page answers and the tab each shows.
struct sStateTab
{
    int mState;
    int mSection;
    int mSubTab;
};
constexpr int kUSBAudioState = 0;
constexpr sStateTab kStateTabs[] = {
    {1, cSurfaceSetupForm::SECTION_CONTROL, cSurfaceSetupForm::CONTROL_DIMMER},
    {9, cSurfaceSetupForm::SECTION_CONTROL, cSurfaceSetupForm::CONTROL_STRIP_ASSIGN},
    {13, cSurfaceSetupForm::SECTION_AUDIO, cSurfaceSetupForm::AUDIO_SYNC},
    {14, cSurfaceSetupForm::SECTION_CONTROL, cSurfaceSetupForm::CONTROL_SOFTKEYS},
};

} // namespace

cSurfaceSetupForm::cSurfaceSetupForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mTabs(*this, QStringLiteral("SurfaceSetup"), QStringLiteral("SurfaceSetupForm"), tr("Surface", "Page title"),
            true)
{
    mTabs.CreateTabs(this, {
        {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Control"),
         "ControlSetup",
         {{QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Strip Assign")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "SoftKeys")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Surface Prefs")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Dimmer")},
          {"DCA Spills", nullptr, false}},
         [this] { ShowControlTab(); }},
        {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Audio"),
         "AudioSetup",
         {{QT_TRANSLATE_NOOP("cSurfaceSetupForm", "PAFL")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "I/O Port")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Audio Sync")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Metering Ballistics")}},
         [this] { ShowAudioTab(); }},
        {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Config"),
         "ConfigSetup",
         {{QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Network")}},
         [this] { ShowConfigTab(); }},
        {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Controllers"),
         "IPControllerSetup",
         {{QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Device Manager")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Quick Setup")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Advanced")},
          {QT_TRANSLATE_NOOP("cSurfaceSetupForm", "Simulator")}},
         [this] { ShowIPControllerTab(); }},
    });
    SetupPageServices::ConnectNetworkObjectChanges(*this, SetupPageServices::SIDE_SURFACE);
    mHelpSubTag = mTabs.SetUpTabWidgets({SECTION_AUDIO, SECTION_CONTROL, SECTION_CONFIG, SECTION_CONTROLLERS}, false,
                                        cSetupPageTabs::META_TABS_NAMED_WITH_SUFFIXES);
    mIPCtlrUIManager = SetupPageServices::ConnectIPCtlrUnitChanges(*this, SetupPageServices::SIDE_SURFACE);
    SelectedIPCtlrUnitChanged();
}

cSurfaceSetupForm::~cSurfaceSetupForm() = default;

void cSurfaceSetupForm::ShowControlTab()
{
    mTabs.ShowSectionForm(SECTION_CONTROL, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        switch (subTab) {
        case CONTROL_STRIP_ASSIGN:
            return new cStripAssignmentsForm(data, nullptr);
        case CONTROL_SOFTKEYS:
            return new cSoftkeySetupForm(data, nullptr);
        case CONTROL_SURFACE_PREFS:
            return new cSurfacePreferencesForm(data, nullptr);
        case CONTROL_DIMMER:
            return new cBrightnessSetupForm(data, nullptr);
        case CONTROL_DCA_SPILLS:
            return new cSpillsSetupForm(data, nullptr);
        }
        return nullptr;
    });
}

void cSurfaceSetupForm::ShowAudioTab()
{
    mTabs.ShowSectionForm(SECTION_AUDIO, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        switch (subTab) {
        case AUDIO_PAFL:
            return new cPAFLForm(data, nullptr);
        case AUDIO_IO_PORT:
            return new cOptionCardParentForm(true, data, nullptr);
        case AUDIO_SYNC:
            return new cSurfaceAudioSyncForm(data, nullptr);
        case AUDIO_METERING_BALLISTICS:
            return new cMeteringBallisticsForm(data, nullptr);
        }
        return nullptr;
    });
}

void cSurfaceSetupForm::ShowConfigTab()
{
    mTabs.ShowSectionForm(SECTION_CONFIG, [this](int subTab) -> cFormBase* {
        if (subTab != CONFIG_NETWORK)
            return nullptr;
        cNetworkFormParent* network = SetupPageServices::MakeNetworkForm(SetupPageServices::SIDE_SURFACE, this);
        network->mHelpTag = QStringLiteral("SurfaceNetwork");
        return network;
    });
}

void cSurfaceSetupForm::ShowIPControllerTab()
{
    mTabs.ShowSectionForm(SECTION_CONTROLLERS, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        switch (subTab) {
        case CONTROLLERS_DEVICE_MANAGER:
            return new cIPCtlrSelectForm(false, data, nullptr);
        case CONTROLLERS_QUICK_SETUP:
            return new cIPCtlrStripAssignForm(false, data, nullptr);
        case CONTROLLERS_ADVANCED:
            return new cIPCtlrCustomiseForm(false, data, nullptr);
        case CONTROLLERS_SIMULATOR:
            return new cIPCtlrSimulatorForm(false, data, nullptr);
        }
        return nullptr;
    });
}

void cSurfaceSetupForm::SetScreenState(eScreenState state)
{
    mLastScreenState = int(state);
    if (int(state) == kUSBAudioState) {
        DebugErrTrace(TRACE_HERE, "Unable to handle USB Audio Screen State");
        return;
    }
    for (const sStateTab& entry : kStateTabs) {
        if (entry.mState == int(state)) {
            mTabs.ShowTab(entry.mSection, entry.mSubTab);
            return;
        }
    }
    DebugErrTrace(TRACE_HERE, "Unknown screen state %d", int(state));
}

cBrightnessSetupForm* cSurfaceSetupForm::GetBrightnessForm() const
{
    return qobject_cast<cBrightnessSetupForm*>(mTabs.GetHostedForm(SECTION_CONTROL, CONTROL_DIMMER));
}

void cSurfaceSetupForm::ConnectTFTBrightnessControl()
{
    ++mBrightnessConnectCount;
    cBrightnessSetupForm* form = GetBrightnessForm();
    if (form == nullptr) {
        form = new cBrightnessSetupForm(*this, nullptr);
        mTabs.AdoptForm(SECTION_CONTROL, CONTROL_DIMMER, form);
        // On the pane, undisplayed: the tab on display stays.
        mTabs.GetSubTabWidget()->HandleTabStorage(mTabs.GetSubTab(SECTION_CONTROL, CONTROL_DIMMER));
    }
    form->ConnectTFTBrightnessControl();
}

void cSurfaceSetupForm::AssignNetworkTabContents()
{
    SetupPageServices::AssignNetworkObjects(SetupPageServices::SIDE_SURFACE,
                                            mTabs.GetHostedForm(SECTION_CONFIG, CONFIG_NETWORK));
}

void cSurfaceSetupForm::SelectedIPCtlrUnitChanged()
{
    SetupPageServices::FollowIPCtlrUnit(mTabs.GetSubTab(SECTION_CONTROLLERS, CONTROLLERS_QUICK_SETUP),
                                        mIPCtlrUIManager.data());
}

void cSurfaceSetupForm::TabChanged()
{
    mTabs.FollowSubTab();
}

void cSurfaceSetupForm::AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex)
{
    Q_UNUSED(OldIndex)
    mTabs.FollowMetaTab(NewIndex, mHelpSubTag);
}

#include "moc_SurfaceSetupForm.cpp"
