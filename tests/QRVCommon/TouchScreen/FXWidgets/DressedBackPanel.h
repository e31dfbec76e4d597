#pragma once

#include "QRVCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QImage>

#include <vector>

// The panel's dress as the base paints it.
class cDressedBackPanel : public cFXUniversalBackPanel
{
public:
    using cFXUniversalBackPanel::cFXUniversalBackPanel;

    struct sDress
    {
        qint64 mSystemFX;
        qint64 mInsertFX;
        qint64 mExpandedIO;
    };

    sDress Dress() const
    {
        return {mSystemFXBackground.cacheKey(), mInsertFXBackground.cacheKey(), mExpandedIOBackground.cacheKey()};
    }
    QImage SystemFX() const { return mSystemFXBackground; }
    QImage InsertFX() const { return mInsertFXBackground; }
    QImage ExpandedIO() const { return mExpandedIOBackground; }
    // The receive point name's display and the six label displays, in the panel's order.
    std::vector<cTextDisplay*> Texts() const
    {
        return {mReceivePointNameText,        mInsertFXChannelNumberLabel, mInsertFXInputLeftDescription,
                mInsertFXInputRightDescription, mPatchFromText,              mSystemFXChannelNumberLabel,
                mSystemFXInputDescription};
    }
};
