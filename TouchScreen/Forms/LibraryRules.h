#pragma once

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/UserPermissions.h"

#include <QList>
#include <QString>

class cChannel;

// What the processing library popup allows for each library type and channel: whether a type is
// served at all, which channels it applies to, which permission guards a recall, and which
// processing objects of a channel a library is recalled into or stored from. Kept apart from the
// popup so that the rules read as one table. GUI thread (the channel model is read).
namespace LibraryRules {

// The permissions a recall or store can be guarded by.
constexpr eUserPermissions kPreampPermission = eUserPermissions(10);
constexpr eUserPermissions kEQPermission = eUserPermissions(12);
constexpr eUserPermissions kDynamicsPermission = eUserPermissions(13);
constexpr eUserPermissions kPEQPermission = eUserPermissions(18);
constexpr eUserPermissions kGEQPermission = eUserPermissions(19);
constexpr eUserPermissions kCompressorPermission = eUserPermissions(20);
constexpr eUserPermissions kParametersPermission = eUserPermissions(26);
constexpr eUserPermissions kLibrariesPermission = eUserPermissions(32);

// Gate, Comp, PEQ, GEQ, FX PEQ, Input, Mix, Preamp Model and Ballistics; FX and Tessa libraries
// have popups of their own.
bool IsServedType(eLibraryType type);
// "Parametric EQ Libraries" and the like; "Unknown Libraries: " and the alias otherwise.
QString PanelTitle(eLibraryType type);
// Whether a library of the type may be recalled into or stored from the channel (null for no
// channel: only Ballistics libraries, which belong to the surface, want none). Traced for an
// unserved type.
bool IsChannelValid(eLibraryType type, const cChannel* channel);
// The permission that guards Recall for the type on that channel; false when none does.
bool RecallPermission(eLibraryType type, const cChannel& channel, eUserPermissions& permission);
// The net object names one block of a library goes to (recall) or comes from (store), in order;
// an empty name stands for a block that is left out. recallPreamp: the "Recall Preamp" button is
// enabled and on, without which trim and preamp are not recalled.
QList<QString> ObjectTargetNames(eLibraryObject object, const cChannel* channel, bool store, bool recallPreamp);

} // namespace LibraryRules
