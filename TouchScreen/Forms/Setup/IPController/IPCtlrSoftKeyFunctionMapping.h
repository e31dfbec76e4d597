#pragma once

#include "IPController/SoftSettings/SoftFunction.h"

#include <QList>
#include <QString>

class cChannelSelectForm;

// What the remote controller key editor offers and how its rows map to soft functions.
namespace IPCtlrSoftKeyFunctions {

// The functions of a Remta or Remvo key, a Remgo input and a Remgo output, in list order; the
// rack's side offers neither "Sel" nor "Mix".
QList<eSoftFunction> SwitchKeyFunctions(bool rackSide);
QList<eSoftFunction> GPIKeyFunctions(bool rackSide);
QList<eSoftFunction> GPOKeyFunctions(bool rackSide);

// The list entry that stands for a stored function: "On" is shown as "Mute", "Mute Group On" as
// "Mute Group" and every scene function as the one "Scene Controls" entry.
eSoftFunction ListEntryOf(eSoftFunction function);

// The list text of a function.
QString FunctionText(eSoftFunction function);

// The receiving channels of a send level key: auxes, FX sends and matrices.
void OfferReceiveTypes(cChannelSelectForm& form);

} // namespace IPCtlrSoftKeyFunctions
