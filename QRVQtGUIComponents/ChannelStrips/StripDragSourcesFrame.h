#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"

#include <QList>

class QGridLayout;
class cChannelBlockDragSource;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cSwitchWidget;

// The grid of palette strips a user drags from. With block select on, a first press chooses one
// strip, a second the run of strips between the two, a third clears it; the hidden block source
// then carries the run as one block.
class cStripDragSourcesFrame : public cTabLinkedWidget
{
    Q_OBJECT

public:
    cStripDragSourcesFrame(cDragAndDropFramework* framework, int topMargin, int horizontalSpacing,
                           QWidget* parent = nullptr);
    explicit cStripDragSourcesFrame(QWidget* parent = nullptr);

    void AddStrip(int listIndex, cChannelStripDragSource* source, int row, int column);
    // Stretchable spacers keep the sources packed at the top left of a grid of that size.
    void FillRemainingSpace(int rows, int columns);
    void Clear();
    void InstallBlockSelectSwitch(cSwitchWidget* blockSelectSwitch);
    virtual QList<cChannelStripDragSource*> GetBlock(cChannelStripDragSource* first, cChannelStripDragSource* second);

    cChannelBlockDragSource* GetBlockSource() const { return mBlockSource; }
    QGridLayout* GetGrid() const { return mGrid; }
    const QList<cChannelStripDragSource*>& GetSources() const { return mSources; }
    bool IsBlockSelectMode() const { return mBlockSelectMode; }

public Q_SLOTS:
    void BlockSelectModeChanged(UBYTE Value);
    // A block never survives a change of tab.
    void TabChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build(cDragAndDropFramework* framework, int topMargin, int horizontalSpacing, int verticalSpacing);
    // The sources from the first to the second position, either way round, Qt's mid rules.
    QList<cChannelStripDragSource*> Run(cChannelStripDragSource* first, cChannelStripDragSource* second) const;

    QList<cChannelStripDragSource*> mSources;
    cChannelStripDragSource* mBlockStart = nullptr;
    bool mBlockSelectMode = false;
    QGridLayout* mGrid = nullptr;
    cChannelBlockDragSource* mBlockSource = nullptr;
};
