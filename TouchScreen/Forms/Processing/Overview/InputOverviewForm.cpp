#include "TouchScreen/Forms/Processing/Overview/InputOverviewForm.h"

#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/DelayOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/FiltersOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/GateOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/InsertOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewTabRequests.h"
#include "TouchScreen/Forms/Processing/Overview/PEQOverviewForm.h"
#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include <QEvent>

cInputOverviewForm::cInputOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent)
    : cFormBase(controlData, parent)
    , mProcessingForm(processingForm)
    , mTabs(dynamic_cast<cOverviewTabRequests*>(processingForm))
{
    mHelpTag = QStringLiteral("Overview");
    setObjectName(QStringLiteral("InputOverviewForm"));
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));

    const cControlData& data = *this;
    mPreamp = new cPreampOverviewForm(true, data, this);
    mFilters = new cFiltersOverviewForm(data, this);
    mGate = new cGateOverviewForm(this);
    mPEQ = new cPEQOverviewForm(this);
    mCompressor = new cCompressorOverviewForm(this);
    mInsertA = new cInsertOverviewForm(false, this);
    mInsertB = new cInsertOverviewForm(true, this);
    mDelay = new cDelayOverviewForm(true, data, this);
    const struct
    {
        QWidget* mView;
        const char* mName;
        QRect mPlace;
    } views[] = {
        {mPreamp, "PreampOverview", {10, 10, 120, 267}},
        {mFilters, "FiltersOverview", {135, 10, 195, 267}},
        {mGate, "GateOverview", {335, 10, 320, 267}},
        {mPEQ, "PEQOverview", {10, 283, 320, 267}},
        {mCompressor, "CompressorOverview", {335, 283, 320, 267}},
        {mInsertA, "InsertAOverview", {660, 10, 120, 267}},
        {mInsertB, "InsertBOverview", {660, 283, 120, 131}},
        {mDelay, "DelayOverview", {660, 419, 120, 131}},
    };
    for (const auto& v : views) {
        v.mView->setObjectName(QString::fromLatin1(v.mName));
        v.mView->setGeometry(v.mPlace);
        v.mView->installEventFilter(this);
    }
    mPreamp->Init(QStringLiteral("Input"), OverviewBlock::Common("Preamp"));
    mFilters->Init(QStringLiteral("Input"), OverviewBlock::Common("Filter"));
    mInsertA->Init(QStringLiteral("Input A"), cChannel::INSERT_A, OverviewBlock::Common("Insert A"));
    mPEQ->Init(QStringLiteral("Input"));
    mCompressor->Init(QStringLiteral("Input"));
    mInsertB->Init(QStringLiteral("Input B"), cChannel::INSERT_B, OverviewBlock::Common("Insert B"));
    mDelay->Init(QStringLiteral("Input"));

    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    // Lives as the form's child and opens and closes itself with the library switch.
    new cLibraryForm(this, LIBRARY_TYPE_INPUT);
}

bool cInputOverviewForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    const struct
    {
        QObject* mView;
        void (cOverviewTabRequests::*mShow)();
    } presses[] = {
        {mPreamp, &cOverviewTabRequests::ShowPreampTab}, {mFilters, &cOverviewTabRequests::ShowFiltersTab},
        {mGate, &cOverviewTabRequests::ShowGateTab},     {mPEQ, &cOverviewTabRequests::ShowPEQTab},
        {mCompressor, &cOverviewTabRequests::ShowCompTab}, {mInsertA, &cOverviewTabRequests::ShowInsertATab},
        {mInsertB, &cOverviewTabRequests::ShowInsertBTab}, {mDelay, &cOverviewTabRequests::ShowDelayTab},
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

#include "moc_InputOverviewForm.cpp"
