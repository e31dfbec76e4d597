#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDragSource.h"
#include "QRVQtGUIComponents/ChannelStrips/StripDragSourcesFrame.h"

#include <QColor>
#include <QPointer>

class cSourceSelectorManager;

// A strip of the form's pages, draggable only while the current selector may take it: not
// already one of its sources, and no aux or main under an aux output.
class cSourceSelectChannelStripDragSource : public cChannelStripDragSource
{
    Q_OBJECT

public:
    cSourceSelectChannelStripDragSource(cSourceSelectorManager* manager, UBYTE selector, sChannelStripKey key,
                                        int width, QWidget* parent = nullptr);

    void SetCurrentSourceSelector(UBYTE selector);
    void CheckIfOurKeyIsValid();
    void RecreateStripWidget(sChannelStripKey key) override;

    QColor GetDisabledColour() const { return mDisabledColour; }

public Q_SLOTS:
    void SourcesChanged(UBYTE SourceSelectorNumber);

private:
    QPointer<cSourceSelectorManager> mManager;
    UBYTE mSelector;
    QColor mDisabledColour;
};

// One page of such strips.
class cSourceSelectStripDragSourcesFrame : public cStripDragSourcesFrame
{
    Q_OBJECT

public:
    cSourceSelectStripDragSourcesFrame(cDragAndDropFramework* framework, int topMargin, int horizontalSpacing);

    void SetCurrentSourceSelector(UBYTE selector);
};
