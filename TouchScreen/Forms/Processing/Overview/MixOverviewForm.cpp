#include "TouchScreen/Forms/Processing/Overview/MixOverviewForm.h"

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewTabRequests.h"
#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include <QEvent>

cMixOverviewForm::cMixOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent)
    : cFormBase(controlData, parent)
    , mProcessingForm(processingForm)
    , mTabs(dynamic_cast<cOverviewTabRequests*>(processingForm))
{
    mHelpTag = QStringLiteral("Overview");
    setObjectName(QStringLiteral("MixOverviewForm"));
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));

    mExtIn = new cPreampOverviewForm(false, *this, this);
    mPEQ = new cPEQOverviewForm(this);
    mGEQ = new cGEQOverviewForm(this);
    mCompressor = new cCompressorOverviewForm(this);
    mInsert = new cInsertOverviewForm(false, this);
    mDelay = new cDelayOverviewForm(false, *this, this);
    const struct
    {
        QWidget* mView;
        const char* mName;
        QRect mPlace;
    } views[] = {
        {mExtIn, "ExtInOverview", {10, 10, 320, 267}},
        {mPEQ, "PEQOverview", {335, 10, 320, 267}},
        {mGEQ, "GEQOverview", {10, 283, 320, 267}},
        {mCompressor, "CompressorOverview", {335, 283, 320, 267}},
        {mInsert, "InsertOverview", {660, 10, 120, 267}},
        {mDelay, "DelayOverview", {660, 283, 120, 267}},
    };
    for (const auto& v : views) {
        v.mView->setObjectName(QString::fromLatin1(v.mName));
        v.mView->setGeometry(v.mPlace);
        v.mView->installEventFilter(this);
    }
    mExtIn->Init(QStringLiteral("Mix"), OverviewBlock::Common("Ext In"));
    mInsert->Init(QStringLiteral("Mix"), cChannel::INSERT_A, OverviewBlock::Common("Insert"));
    mPEQ->Init(QStringLiteral("Mix"));
    mCompressor->Init(QStringLiteral("Mix"));
    mDelay->Init(QStringLiteral("Mix"));

    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    // Lives as the form's child and opens and closes itself with the library switch.
    new cLibraryForm(this, LIBRARY_TYPE_MIX);
}

bool cMixOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    const struct
    {
        QObject* mView;
        void (cOverviewTabRequests::*mShow)();
    } presses[] = {
        {mExtIn, &cOverviewTabRequests::ShowExtInTab},
        {mInsert, &cOverviewTabRequests::ShowInsertATab},
        {mPEQ, &cOverviewTabRequests::ShowPEQTab},
        {mGEQ, &cOverviewTabRequests::ShowGEQTab},
        {mCompressor, &cOverviewTabRequests::ShowCompTab},
        {mDelay, &cOverviewTabRequests::ShowDelayTab},
    };
    for (const auto& p : presses) {
        if (p.mView != watched)
            continue;
        if (mTabs != nullptr)
            (mTabs->*p.mShow)();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_MixOverviewForm.cpp"
