#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/SourceSelectorClient.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/Surface/Core/RoleProfileRecord.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/SignalCounter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Who is logged in, the users' and roles' profiles, the current role and the preferences are the
// surface's and the rack's, and so are the strips' names and colours, the automatic mic mixer's
// meters, the patch tables and the source selectors: the touch screen's mirrors take them from the
// objects they linked and from no other sender. A peer's current user would hand the screen that
// user's permissions; a peer's patch table would repatch the model and have it sent to the rack.
namespace {

// The rack's and surface's name and colour managers the names client links to, in its order.
const char* const kNameColourManagers[] = {
    "Input Channel Name Colour Manager",      "Mono Group Channel Name Colour Manager",
    "Stereo Group Channel Name Colour Manager", "Mono Aux Channel Name Colour Manager",
    "Stereo Aux Channel Name Colour Manager",  "Mono FX Send Channel Name Colour Manager",
    "Stereo FX Send Channel Name Colour Manager", "Main Channel Name Colour Manager",
    "Mono Matrix Channel Name Colour Manager", "Stereo Matrix Channel Name Colour Manager",
    "FX Return Channel Name Colour Manager",   "DCA Channel Name Colour Manager",
    "Monitor Channel Name Colour Manager",     "MIDI Strip Name Colour Manager",
};

std::vector<UBYTE> NameBytes(const char* name)
{
    std::vector<UBYTE> bytes(cUINameColourManager::kNameLength + 1, 0);
    for (size_t i = 0; name[i] != 0 && i < bytes.size() - 1; ++i)
        bytes[i] = UBYTE(name[i]);
    return bytes;
}

// The rack's packed block of input meters, input 0 at the given wire value, the others silent.
std::vector<UBYTE> PackedMeters(UWORD firstInput)
{
    std::vector<UBYTE> bytes(cUIAutoMicMixerManager::kPackedMetersLength, 0);
    bytes[0] = UBYTE(firstInput >> 8);
    bytes[1] = UBYTE(firstInput);
    return bytes;
}

// A table of input channel sources: input 0 fed by local input 5, the others unassigned.
std::vector<UBYTE> InputSourcesTable()
{
    std::vector<UBYTE> bytes;
    for (int entry = 0; entry < 128; ++entry) {
        const std::vector<UBYTE> source =
            entry == 0 ? std::vector<UBYTE>{0, 0, 5} : std::vector<UBYTE>{UBYTE(SOURCE_MUTED_CHANNEL), 0, 0};
        bytes.insert(bytes.end(), source.begin(), source.end());
    }
    return bytes;
}

std::vector<std::unique_ptr<cManagerStandIn>> NameColourManagerStandIns()
{
    std::vector<std::unique_ptr<cManagerStandIn>> standIns;
    for (const char* name : kNameColourManagers)
        standIns.push_back(std::make_unique<cManagerStandIn>(name, 0x100));
    return standIns;
}

class ManagersFollowTheSurfaceAndRack : public ::testing::Test
{
protected:
    ManagersFollowTheSurfaceAndRack()
    {
        mPoints.CreateAssignments();
        mSystem.DeliverAll();
        AddListener(mSystem, mMicMixer, cUIAutoMicMixerManager::kFirstMeter, mMeterDriver, PARAMETER_BASE, false);
    }

    struct sFollowed
    {
        std::string mName;
        // Null for a mirror that is no QObject, so tells nothing by signals.
        const QObject* mManager;
        const cNetObject& mObject;
        UWORD mMethod;
        cManagerStandIn& mSource;
        UWORD mSourceParameter;
        std::vector<UBYTE> mPayload;
        // What the manager holds that the change shows in, where it says nothing.
        std::function<std::string()> mHeld;
        // What the source sends, where it is not the payload the others try.
        std::vector<UBYTE> mSourcePayload = {};
    };

    cKVNetTestSystem mSystem;
    cManagerStandIn mSurfaceRoles{cUIRoleManager::kSurfaceObjectName, 1};
    cManagerStandIn mRackRoles{cUIRoleManager::kRackObjectName, cUIRoleManager::kNumberOfRoles};
    cManagerStandIn mSurfaceUsers{cUIUserProfileManager::kSurfaceObjectName, 0x0E};
    cManagerStandIn mRackUsers{cUIUserProfileManager::kRackObjectName, cUIUserProfileManager::kNumberOfUsers};
    cManagerStandIn mPreferences{cPreferencesManagerClient::kSurfaceObjectName,
                                 cPreferencesManagerClient::kNumberOfParameters};
    cManagerStandIn mStranger{"Stranger", 1};
    cUIRoleManager mRoles{QString(), QString()};
    cUIUserProfileManager mUsers{QString(), QString(), QStringLiteral("admin")};
    cPreferencesManagerClient mPreferencesClient;
    std::vector<std::unique_ptr<cManagerStandIn>> mNameColourManagers = NameColourManagerStandIns();
    cManagerStandIn mRackMicMixer{cUIAutoMicMixerManager::kRackObjectName, 0x496};
    cManagerStandIn mMeteringSources{cUIAutoMicMixerManager::kRackMeterSourcesName, 3};
    cManagerStandIn mChannelMapper{"Channel Mapper", 0x14A};
    cManagerStandIn mSelectorController{"Source Select Controller 01", 0x40};
    cManagerStandIn mMeterDriver{"Meter Driver", 1};
    cUINameColourManager mNames;
    cUIAutoMicMixerManager mMicMixer;
    cAudioSendReceivePointManager mPoints;
    cSourceSelectorClient mSelector{0, "Follow Test Source Selector Client"};
};

TEST_F(ManagersFollowTheSurfaceAndRack, EachFollowedParameterIsTakenFromItsSourceOnly)
{
    mSystem.DeliverAll();
    std::vector<sFollowed> followed = {
        {"current role", &mRoles, mRoles, cUIRoleManager::P_CURRENT_ROLE, mSurfaceRoles, 0x1000, {2}, {}},
        {"current user", &mUsers, mUsers, cUIUserProfileManager::P_CURRENT_USER, mSurfaceUsers, 0x1000, {0, 0}, {}},
        {"previous user", &mUsers, mUsers, cUIUserProfileManager::P_PREVIOUS_USER, mSurfaceUsers, 0x1001, {0, 2},
         [this] { return std::to_string(mUsers.GetSurfacePreviousUser()); }},
        {"permission blocked", &mUsers, mUsers, cUIUserProfileManager::P_PERMISSION_BLOCKED, mSurfaceUsers, 0x100D, {},
         {}},
    };
    // Role 0, no role, keeps every scene whoever sends it another range.
    for (UBYTE role = 1; role < cUIRoleManager::kNumberOfRoles; ++role) {
        followed.push_back({"role profile " + std::to_string(role), &mRoles, mRoles,
                            UWORD(cUIRoleManager::P_FIRST_PROFILE + role), mRackRoles, UWORD(0x1000 + role),
                            RoleProfileRecord(10, UWORD(20 + role)),
                            [this, role] { return std::to_string(mRoles.GetRoleAllowedScenesEndNumber(role)); }});
    }
    for (UWORD user = 0; user < cUIUserProfileManager::kNumberOfUsers; ++user) {
        followed.push_back({"user profile " + std::to_string(user), &mUsers, mUsers,
                            UWORD(cUIUserProfileManager::P_FIRST_PROFILE + user), mRackUsers, UWORD(0x1000 + user),
                            UserProfileRecord("Guest"),
                            [this, user] { return std::string(mUsers.GetUserProfile(user).GetName()); }});
    }
    for (UWORD n = 0; n < cPreferencesManagerClient::kNumberOfPreferences; ++n) {
        const auto preference = cPreferencesManagerClient::ePreference(n);
        followed.push_back({"preference " + std::to_string(n), &mPreferencesClient, mPreferencesClient,
                            UWORD(PARAMETER_BASE + n), mPreferences, UWORD(PARAMETER_BASE + n),
                            {UBYTE(mPreferencesClient.GetPreference(preference) ? 0 : 1)},
                            [this, preference] {
                                return std::to_string(mPreferencesClient.GetPreference(preference));
                            }});
    }
    const auto name = [this](eChannelStripType type) {
        return [this, type] { return mNames.GetName(sChannelStripKey{type, 0}).toStdString(); };
    };
    const auto meters = [this] { return std::to_string(mMeterDriver.ReceivedWithMethod(PARAMETER_BASE).size()); };
    cManagerStandIn& inputNames = *mNameColourManagers.front();
    cManagerStandIn& midiNames = *mNameColourManagers.back();
    followed.push_back({"input name", &mNames, mNames, 0x1000, inputNames, 0x1000, NameBytes("Kick"),
                        name(CST_INPUT)});
    followed.push_back({"input colour", &mNames, mNames, 0x1080, inputNames, 0x1080, {3}, [this] {
                            return std::to_string(int(mNames.GetLCDBacklightColour(sChannelStripKey{CST_INPUT, 0})));
                        }});
    followed.push_back({"MIDI strip name", &mNames, mNames, 0x13E0, midiNames, 0x1000, NameBytes("Synth"),
                        name(CST_MIDI_STRIP)});
    followed.push_back({"packed meters", &mMicMixer, mMicMixer, cUIAutoMicMixerManager::kPackedMeters, mRackMicMixer,
                        0x1000, PackedMeters(0x0100), meters});
    // An input's meter comes out of the rack's block only.
    followed.push_back({"input meter", &mMicMixer, mMicMixer, cUIAutoMicMixerManager::kFirstMeter, mRackMicMixer,
                        0x1000, {0x12, 0x34}, meters, PackedMeters(0x0200)});
    followed.push_back({"input channel sources", nullptr, mPoints, PARAMETER_BASE, mChannelMapper, 0x1000,
                        InputSourcesTable(), [this] {
                            const sAudioSource source =
                                mPoints.GetReceivePoint(INPUT_CHANNEL_TARGET, 0)->GetSendPoint()->GetAudioSource();
                            return std::to_string(int(source.mSourceType)) + "/" +
                                   std::to_string(source.mSourceNumber);
                        }});
    followed.push_back({"selector output", &mSelector, mSelector, cSourceSelectorClient::kOutputMethod,
                        mSelectorController, 0x1001, {UBYTE(CST_MONO_GROUP), 3}, {}});
    followed.push_back({"selector source name", &mSelector, mSelector, cSourceSelectorClient::kNameBase,
                        mSelectorController, 0x1016, NameBytes("Vox"),
                        [this] { return mSelector.GetSourceChannelName(0).toStdString(); }});
    for (const sFollowed& row : followed) {
        SCOPED_TRACE(row.mName);
        const std::unique_ptr<cSignalCounter> signals =
            row.mManager != nullptr ? std::make_unique<cSignalCounter>(*row.mManager) : nullptr;
        const std::string held = row.mHeld ? row.mHeld() : std::string();
        const auto unchanged = [&] {
            return (signals == nullptr || signals->Count() == 0) && (!row.mHeld || row.mHeld() == held);
        };
        const std::vector<UBYTE>& sent = row.mSourcePayload.empty() ? row.mPayload : row.mSourcePayload;
        ExpectTakenOnlyFromSource(mSystem, row.mObject, row.mMethod, row.mPayload, row.mSource, mStranger, unchanged,
                                  [&] {
                                      row.mSource.Publish(row.mSourceParameter, MessageWithPayload(sent));
                                      mSystem.DeliverAll();
                                  });
    }
    EXPECT_TRUE(mStranger.mReceived.empty()) << "a refusal is not answered";
}

} // namespace
