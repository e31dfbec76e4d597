#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QRect>

#include <initializer_list>
#include <utility>
#include <vector>

class cOverviewTabRequests;

// A channel's processing blocks at a glance, each a small live view at its place of the design;
// a press on a block asks the processing form for its tab. The input and mix overviews say which
// blocks they show. GUI thread.
class cChannelOverviewForm : public cFormBase
{
    Q_OBJECT

public:
    cFormBase* GetProcessingForm() const { return mProcessingForm; }

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    using tShowTab = void (cOverviewTabRequests::*)();
    struct sBlock
    {
        QWidget* mView;
        const char* mName;
        QRect mPlace;
        tShowTab mShowTab;
    };

    cChannelOverviewForm(const cControlData& controlData, cFormBase* processingForm, const char* objectName,
                         QWidget* parent);

    // Names the blocks and puts them at their places, at the design size; a press on one then
    // asks for its tab.
    void PlaceBlocks(std::initializer_list<sBlock> blocks);

private:
    cFormBase* mProcessingForm;
    cOverviewTabRequests* mTabs;
    std::vector<std::pair<QObject*, tShowTab>> mTabOfBlock;
};
