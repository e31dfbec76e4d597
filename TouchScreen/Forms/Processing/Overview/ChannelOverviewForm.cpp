#include "TouchScreen/Forms/Processing/Overview/ChannelOverviewForm.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewTabRequests.h"

#include <QEvent>

cChannelOverviewForm::cChannelOverviewForm(const cControlData& controlData, cFormBase* processingForm,
                                           const char* objectName, QWidget* parent)
    : cFormBase(controlData, parent)
    , mProcessingForm(processingForm)
    , mTabs(dynamic_cast<cOverviewTabRequests*>(processingForm))
{
    mHelpTag = QStringLiteral("Overview");
    setObjectName(QString::fromLatin1(objectName));
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));
}

void cChannelOverviewForm::PlaceBlocks(std::initializer_list<sBlock> blocks)
{
    for (const sBlock& block : blocks) {
        block.mView->setObjectName(QString::fromLatin1(block.mName));
        block.mView->setGeometry(block.mPlace);
        block.mView->installEventFilter(this);
        mTabOfBlock.emplace_back(block.mView, block.mShowTab);
    }
}

bool cChannelOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    for (const auto& [view, showTab] : mTabOfBlock) {
        if (view != watched)
            continue;
        if (mTabs != nullptr)
            (mTabs->*showTab)();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_ChannelOverviewForm.cpp"
