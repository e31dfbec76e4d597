#include "TouchScreen/Forms/Setup/Audio/SourceSelect/SourceSelectStripDragSource.h"

#include "QRVCommon/TouchScreen/Patching/SourceSelectorManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

cSourceSelectChannelStripDragSource::cSourceSelectChannelStripDragSource(cSourceSelectorManager* manager,
                                                                         UBYTE selector, sChannelStripKey key,
                                                                         int width, QWidget* parent)
    : cChannelStripDragSource(key, width, parent)
    , mManager(manager)
    , mSelector(selector)
{
    if (mManager != nullptr)
        connect(mManager, &cSourceSelectorManager::SourcesChanged, this,
                &cSourceSelectChannelStripDragSource::SourcesChanged);
    CheckIfOurKeyIsValid();
}

void cSourceSelectChannelStripDragSource::CheckIfOurKeyIsValid()
{
    bool usable = false;
    if (mManager != nullptr) {
        const eChannelStripType output = mManager->GetOutputChannelStripKey(mSelector).mChannelStripType;
        const eChannelStripType own = mStripKey.mChannelStripType;
        const bool auxOutput = output == CST_MONO_AUX || output == CST_STEREO_AUX;
        if (auxOutput && (own == CST_MONO_AUX || own == CST_STEREO_AUX || own == CST_MAIN)) {
            mDisabledColour = QColor(150, 150, 150, 150);
        } else {
            usable = mManager->CanSetSourceChannelStripKey(mSelector, mStripKey);
            mDisabledColour = QColor(255, 255, 0, 160);
        }
    }
    mDraggable = usable;
    if (mStripWidget != nullptr) {
        mStripWidget->setEnabled(usable);
        mStripWidget->SetDisabledColour(mDisabledColour);
    }
}

void cSourceSelectChannelStripDragSource::SourcesChanged(UBYTE SourceSelectorNumber)
{
    if (SourceSelectorNumber == mSelector)
        CheckIfOurKeyIsValid();
}

void cSourceSelectChannelStripDragSource::SetCurrentSourceSelector(UBYTE selector)
{
    mSelector = selector;
    CheckIfOurKeyIsValid();
}

void cSourceSelectChannelStripDragSource::RecreateStripWidget(sChannelStripKey key)
{
    cChannelStripDragSource::RecreateStripWidget(key);
    CheckIfOurKeyIsValid();
}

cSourceSelectStripDragSourcesFrame::cSourceSelectStripDragSourcesFrame(cDragAndDropFramework* framework,
                                                                       int topMargin, int horizontalSpacing)
    : cStripDragSourcesFrame(framework, topMargin, horizontalSpacing)
{
}

void cSourceSelectStripDragSourcesFrame::SetCurrentSourceSelector(UBYTE selector)
{
    for (cChannelStripDragSource* source : GetSources()) {
        if (auto* strip = qobject_cast<cSourceSelectChannelStripDragSource*>(source))
            strip->SetCurrentSourceSelector(selector);
    }
}

#include "moc_SourceSelectStripDragSource.cpp"
