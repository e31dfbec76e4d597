#pragma once

#include "QtGUIComponents/Widgets/Font.h"

#include <QColor>

// The receiver panels' label looks: the 10- and 12-point light grey label styles of the touch
// screen and their grey twins of the same font, used while a receiver is offline.
class cExternalDeviceLabelStyles
{
public:
    // After the touch-screen font manager is set up.
    static const cExternalDeviceLabelStyles& Instance();

    const sFontStyle& Label10(bool enabled) const { return enabled ? mLabel10 : mDimmed10; }
    const sFontStyle& Label12(bool enabled) const { return enabled ? mLabel12 : mDimmed12; }

    static const QColor kDimmed;

private:
    cExternalDeviceLabelStyles();

    sFontStyle mLabel10;
    sFontStyle mLabel12;
    sFontStyle mDimmed10;
    sFontStyle mDimmed12;
};
