#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Setup/Audio/AMMForm.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSyncForm.h"
#include "TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"
#include "TouchScreen/Forms/Setup/Audio/SourceSelectForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackAssignmentForm.h"
#include "TouchScreen/Forms/Setup/Audio/TalkbackSourceSelectForm.h"
#include "TouchScreen/Forms/Setup/Config/ExternalDeviceBrowserForm.h"
#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/NetworkFormParent.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardParentForm.h"
#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"
#include "TouchScreen/Forms/Setup/Config/UserProfilesForm.h"
#include "TouchScreen/Forms/Setup/Control/NameAndColourForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"
#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"
#include "TouchScreen/Forms/KorvoSigGenSettingsForm.h"
#include "TouchScreen/Forms/Setup/MuteGroups/MuteGroupsForm.h"
#include "TouchScreen/Forms/Setup/SetupPageServices.h"

#include <functional>

namespace {

constexpr eScreenState kAudioSyncState = eScreenState(12);

} // namespace

cKorvoSetupForm::cKorvoSetupForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mTabs(*this, QStringLiteral("KorvoSetup"), QStringLiteral("KorvoSetupForm"), tr("Korvo", "Page title"),
            false)
{
    std::vector<cSetupPageTabs::sSubTab> muteGroups;
    // The labels are the plain numbers.
    static const char* const kNumbers[kMuteGroups] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    for (const char* number : kNumbers)
        muteGroups.push_back({number, nullptr, false});
    mTabs.CreateTabs(this, {
        {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Config"),
         "ConfigSetup",
         {{QT_TRANSLATE_NOOP("cKorvoSetupForm", "Mixer Config")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Input Stereos")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Name & Colour")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Network")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "User Profiles")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "RF Devices")}},
         [this] { ShowConfigTab(); }},
        {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Audio"),
         "AudioSetup",
         {{QT_TRANSLATE_NOOP("cKorvoSetupForm", "I/O Port")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Audio Sync")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Source Selector")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "AMM")}},
         [this] { ShowAudioTab(); }},
        {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Talkback"),
         "TalkbackSetup",
         {{QT_TRANSLATE_NOOP("cKorvoSetupForm", "Assign"), "TalkbackAssignTab"},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Settings"), "TalkbackSettingsTab"}},
         [this] { ShowTalkbackTab(); }},
        // The one mute groups form follows every change among the eight tabs.
        {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Mute Groups"), nullptr, muteGroups, [this] { ShowMuteGroupsTab(); },
         true},
        {QT_TRANSLATE_NOOP("cKorvoSetupForm", "SigGen"),
         "SigGenSetup",
         {{QT_TRANSLATE_NOOP("cKorvoSetupForm", "Assign"), "SigGenAssignTab"},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Settings"), "SigGenSettingsTab"}},
         [this] { ShowSigGenTab(); }},
        {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Controllers"),
         "IPControllerSetup",
         {{QT_TRANSLATE_NOOP("cKorvoSetupForm", "Device Manager")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Quick Setup")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Advanced")},
          {QT_TRANSLATE_NOOP("cKorvoSetupForm", "Simulator")}},
         [this] { ShowIPControllerTab(); }},
    });
    SetupPageServices::ConnectNetworkObjectChanges(*this, SetupPageServices::SIDE_RACK);
    // Config's six and Mute Groups' eight tabs share the bar's width.
    mHelpSubTag = mTabs.SetUpTabWidgets({SECTION_CONFIG, SECTION_AUDIO, SECTION_TALKBACK, SECTION_MUTE_GROUPS,
                                         SECTION_SIGGEN, SECTION_CONTROLLERS},
                                        true, cSetupPageTabs::META_TABS_NAMED_WITH_SUFFIXES);
    mIPCtlrUIManager = SetupPageServices::ConnectIPCtlrUnitChanges(*this, SetupPageServices::SIDE_RACK);
    SelectedIPCtlrUnitChanged();
}

cKorvoSetupForm::~cKorvoSetupForm() = default;

void cKorvoSetupForm::ShowConfigTab()
{
    mTabs.ShowSectionForm(SECTION_CONFIG, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        switch (subTab) {
        case CONFIG_MIXER:
            return new cMixerConfigForm(data, nullptr);
        case CONFIG_INPUT_STEREOS:
            return new cStereoConfigForm(data, nullptr);
        case CONFIG_NAME_AND_COLOUR:
            return new cNameAndColourForm(data, nullptr);
        case CONFIG_NETWORK:
            return SetupPageServices::MakeNetworkForm(SetupPageServices::SIDE_RACK, this);
        case CONFIG_USER_PROFILES:
            return new cUserProfilesForm(data, nullptr);
        case CONFIG_RF_DEVICES:
            return new cExternalDeviceBrowserForm(data, nullptr);
        }
        return nullptr;
    });
}

void cKorvoSetupForm::ShowAudioTab()
{
    mTabs.ShowSectionForm(SECTION_AUDIO, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        switch (subTab) {
        case AUDIO_IO_PORT:
            return new cOptionCardParentForm(false, data, nullptr);
        case AUDIO_SYNC:
            return new cAudioSyncForm(data, nullptr);
        case AUDIO_SOURCE_SELECTOR:
            return new cSourceSelectForm(data, nullptr);
        case AUDIO_AMM:
            return new cAMMForm(data, nullptr);
        }
        return nullptr;
    });
}

void cKorvoSetupForm::ShowTalkbackTab()
{
    mTabs.ShowSectionForm(SECTION_TALKBACK, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        if (subTab == TALKBACK_ASSIGN)
            return new cTalkbackAssignmentForm(data, true, nullptr);
        if (subTab == TALKBACK_SETTINGS)
            return new cTalkbackSourceSelectForm(data, nullptr);
        return nullptr;
    });
}

void cKorvoSetupForm::ShowMuteGroupsTab()
{
    const int subTab = mTabs.ActiveSubTab();
    if (mTabs.ActiveSection() != SECTION_MUTE_GROUPS || subTab < 0)
        return;
    auto* form = qobject_cast<cMuteGroupsForm*>(mTabs.GetHostedForm(SECTION_MUTE_GROUPS, 0));
    if (form == nullptr) {
        form = new cMuteGroupsForm(*this, nullptr);
        for (int group = 0; group < kMuteGroups; ++group)
            mTabs.AdoptForm(SECTION_MUTE_GROUPS, group, form);
    }
    mTabs.LoadAndActivate(SECTION_MUTE_GROUPS, subTab);
    form->SetMuteGroupNumber(UBYTE(subTab));
}

void cKorvoSetupForm::ShowSigGenTab()
{
    mTabs.ShowSectionForm(SECTION_SIGGEN, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        if (subTab == SIGGEN_ASSIGN)
            return new cSigGenAssignmentForm(data, nullptr);
        if (subTab == SIGGEN_SETTINGS)
            return new cKorvoSigGenSettingsForm(data, nullptr);
        return nullptr;
    });
}

void cKorvoSetupForm::ShowIPControllerTab()
{
    mTabs.ShowSectionForm(SECTION_CONTROLLERS, [this](int subTab) -> cFormBase* {
        const cControlData& data = *this;
        switch (subTab) {
        case CONTROLLERS_DEVICE_MANAGER:
            return new cIPCtlrSelectForm(true, data, nullptr);
        case CONTROLLERS_QUICK_SETUP:
            return new cIPCtlrStripAssignForm(true, data, nullptr);
        case CONTROLLERS_ADVANCED:
            return new cIPCtlrCustomiseForm(true, data, nullptr);
        case CONTROLLERS_SIMULATOR:
            return new cIPCtlrSimulatorForm(true, data, nullptr);
        }
        return nullptr;
    });
}

void cKorvoSetupForm::SetScreenState(eScreenState state)
{
    if (state != kAudioSyncState) {
        DebugErrTrace(TRACE_HERE, "Unknown screen state %d", int(state));
        return;
    }
    mTabs.ShowTab(SECTION_AUDIO, AUDIO_SYNC);
}

void cKorvoSetupForm::AssignNetworkTabContents()
{
    SetupPageServices::AssignNetworkObjects(SetupPageServices::SIDE_RACK,
                                            mTabs.GetHostedForm(SECTION_CONFIG, CONFIG_NETWORK));
}

void cKorvoSetupForm::SelectedIPCtlrUnitChanged()
{
    SetupPageServices::FollowIPCtlrUnit(mTabs.GetSubTab(SECTION_CONTROLLERS, CONTROLLERS_QUICK_SETUP),
                                        mIPCtlrUIManager.data());
}

void cKorvoSetupForm::TabChanged()
{
    mTabs.FollowSubTab();
}

void cKorvoSetupForm::AboutToChangeMetaTab(UBYTE OldIndex, UBYTE NewIndex)
{
    Q_UNUSED(OldIndex)
    mTabs.FollowMetaTab(NewIndex, mHelpSubTag);
}

#include "moc_KorvoSetupForm.cpp"
