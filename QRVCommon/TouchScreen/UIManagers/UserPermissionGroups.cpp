#include "QRVCommon/TouchScreen/UIManagers/UserPermissionGroups.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVTypes.h"

#include <QCoreApplication>

namespace {

struct sGroup
{
    const char* mName;
    const UBYTE* mPermissions;
    UWORD mLength;
};

constexpr UBYTE kSetup[] = {5, 4, 1, 6, 7, 8, 0, 40, 44};
constexpr UBYTE kMemories[] = {2, 3, 32, 33, 34, 35, 48};
constexpr UBYTE kRouting[] = {30, 31, 27, 41};
constexpr UBYTE kInputGroup[] = {9, 10, 12, 13, 14, 15};
constexpr UBYTE kMix[] = {16, 17, 18, 19, 20, 21, 22};
constexpr UBYTE kFX[] = {25, 26};
constexpr UBYTE kDCA[] = {23, 28, 24};
constexpr UBYTE kMIDIStrip[] = {36, 37};
constexpr UBYTE kMuteGroup[] = {39};
constexpr UBYTE kIPController[] = {42, 43};
constexpr UBYTE kAMM[] = {45, 46, 47};

template <size_t tLength>
constexpr sGroup Group(const char* name, const UBYTE (&permissions)[tLength])
{
    return {name, permissions, UWORD(tLength)};
}

// The names are marked for translation here and looked up when asked for.
const sGroup kGroups[NUMBER_OF_USER_PERMISSION_GROUPS] = {
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "Setup"), kSetup),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "Memories"), kMemories),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "Routing"), kRouting),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "Input/Grp"), kInputGroup),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "Mix"), kMix),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "FX"), kFX),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "DCA"), kDCA),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "MIDI Strip"), kMIDIStrip),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "Mute Group"), kMuteGroup),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "IP Controller"), kIPController),
    Group(QT_TRANSLATE_NOOP("User Permission Groups", "AMM"), kAMM),
};

const sGroup* FindGroup(eUserPermissionGroups group)
{
    if (group < 0 || group >= NUMBER_OF_USER_PERMISSION_GROUPS) {
        DebugErrTrace(TRACE_HERE, "Invalid pemission %d", int(group));
        return nullptr;
    }
    return &kGroups[group];
}

} // namespace

QList<eUserPermissions> cUserPermissionGroups::GetPermissionListForGroup(eUserPermissionGroups group)
{
    QList<eUserPermissions> permissions;
    if (const sGroup* found = FindGroup(group)) {
        for (UWORD i = 0; i < found->mLength; ++i)
            permissions.append(static_cast<eUserPermissions>(found->mPermissions[i]));
    }
    return permissions;
}

QString cUserPermissionGroups::GetPermissionGroupName(eUserPermissionGroups group)
{
    const sGroup* found = FindGroup(group);
    return found != nullptr ? QCoreApplication::translate("User Permission Groups", found->mName) : QString();
}
