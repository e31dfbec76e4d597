// The user profile, role and preferences clients' parameters, as the rack's user profile and
// role managers and the surface's user identification, role and preferences managers send them,
// mixed with the touch screen's own profile edits, logins, role posts, preference changes and
// the ticks that send them.

#include "fuzz/FuzzByteReader.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzEntry.h"
#include "fuzz/QRVCommon/UIModel/UIModelFuzzParts.h"

namespace {

constexpr UBYTE kProfileEditByte = 0xE0;
constexpr UBYTE kLoginByte = 0xE1;
constexpr UBYTE kProfileTickByte = 0xE2;
constexpr UBYTE kRolePostByte = 0xE3;
constexpr UBYTE kPreferenceByte = 0xE4;
// The longest profile message is 230 bytes; a little more reaches past it.
constexpr size_t kLongestProfilePayload = 260;

cUserProfile ProfileFrom(cFuzzByteReader& input)
{
    cUserProfile profile;
    const auto name = input.Bytes(input.Byte() % 24);
    profile.SetName(QByteArray(reinterpret_cast<const char*>(name.first), int(name.second)).constData());
    profile.SetEnabled(input.Byte() & 1);
    profile.SetPasswordValue(input.Word());
    profile.SetStartScene(input.Word());
    profile.SetPermission(eUserPermissions(input.Byte() % 52), input.Byte() & 1);
    return profile;
}

} // namespace

bool FeedUserProfiles(cUIModelFuzzUnit& unit, cFuzzByteReader& input)
{
    cUIUserProfileManager& profiles = *unit.Parts().mUserProfiles;
    cUIRoleManager& roles = *unit.Parts().mRoles;
    cPreferencesManagerClient& preferences = *unit.Parts().mPreferences;
    while (!input.AtEnd()) {
        const UBYTE kind = input.Byte();
        if (kind == kProfileEditByte) {
            const UWORD user = UWORD(input.Byte() % 12);
            profiles.SetUserProfile(user, ProfileFrom(input));
        } else if (kind == kLoginByte) {
            const UWORD user = UWORD(input.Byte() % 12);
            profiles.LoginUser(user, input.Word(), nullptr);
        } else if (kind == kProfileTickByte) {
            profiles.ActionTick();
        } else if (kind == kRolePostByte) {
            const UBYTE role = UBYTE(input.Byte() % 7);
            cRoleProfile profile;
            profile.SetStartScene(input.Word());
            profile.SetEndScene(input.Word());
            if (input.Byte() & 1)
                roles.PostRoleProfile(role, profile);
            else
                roles.PostCurrentRoleID(role);
            DeliverUIModelMessage(roles, 0, nullptr, 0);
        } else if (kind == kPreferenceByte) {
            const UBYTE preference = UBYTE(input.Byte() % cPreferencesManagerClient::kNumberOfPreferences);
            const UBYTE value = input.Byte();
            if (preference < 5)
                preferences.SendPreference(value, UWORD(0x1000 + preference));
            else
                preferences.SetSceneGoOnTouch(value);
        } else {
            cNetObject* clients[] = {&profiles, &roles, &preferences};
            cNetObject& client = *clients[kind % 3];
            const UWORD method = UWORD(0x1000 + input.Byte() % (client.GetNumberOfParameters() + 2));
            const auto payload = input.Bytes(input.Word() % kLongestProfilePayload);
            DeliverUIModelMessage(client, method, payload.first, payload.second);
        }
    }
    // Only a user 0 to 9, or nobody, is ever current, and role 0 allows every scene. Another
    // role's range is kept as the rack sends it, past the last scene too (it then allows
    // nothing below its start), so its numbers are not checked here.
    const UWORD user = profiles.GetCurrentUser();
    if (user >= cUIUserProfileManager::kNumberOfUsers && user != cUIUserProfileManager::kNoUser)
        return false;
    if (roles.GetCurrentRoleID() >= cUIRoleManager::kNumberOfRoles)
        return false;
    const cRoleProfile everything = roles.GetRoleProfile(0);
    return everything.GetStartScene() == 0 && everything.GetEndScene() == cRoleProfile::kLastScene;
}
