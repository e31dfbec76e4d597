#pragma once

#include "TouchScreen/Forms/IO/IOForm.h"
#include "TouchScreen/Forms/IO/PatchingMatrixWidget.h"

// The I/O form a window keeps, put back on its outputs tab as the program asks for it (the QML
// screen's tab) with the help of that tab (the form's, which a tab change sets): for a suite whose
// cases share one window and must each find the screen as a new window shows it.
inline void PutIOFormBackOnOutputs(cIOForm& form)
{
    Q_EMIT form.GetPatchingMatrixWidget()->usbOutputStateRequested();
    form.GetPatchingMatrixWidget()->inputOutputTabChanged(0);
}
