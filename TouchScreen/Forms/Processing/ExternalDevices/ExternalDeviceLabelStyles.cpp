#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLabelStyles.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

const QColor cExternalDeviceLabelStyles::kDimmed(128, 128, 128);

const cExternalDeviceLabelStyles& cExternalDeviceLabelStyles::Instance()
{
    // The fonts point into the font manager's table, which is remade at a new scale: the looks
    // are read from it each time rather than kept.
    static thread_local cExternalDeviceLabelStyles styles;
    styles = cExternalDeviceLabelStyles();
    return styles;
}

cExternalDeviceLabelStyles::cExternalDeviceLabelStyles()
{
    const cFontManager* base = cTouchScreenFontManager::Instance()->Base();
    mLabel10 = base->mSilver10;
    mLabel12 = base->mSilver12;
    mDimmed10 = sFontStyle(base->mSilver10.mFont, &kDimmed);
    mDimmed12 = sFontStyle(base->mSilver12.mFont, &kDimmed);
}
