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

cMixOverviewForm::cMixOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent)
    : cChannelOverviewForm(controlData, processingForm, "MixOverviewForm", parent)
{
    mExtIn = new cPreampOverviewForm(false, *this, this);
    mPEQ = new cPEQOverviewForm(this);
    mGEQ = new cGEQOverviewForm(this);
    mCompressor = new cCompressorOverviewForm(this);
    mInsert = new cInsertOverviewForm(false, this);
    mDelay = new cDelayOverviewForm(false, *this, this);
    PlaceBlocks({
        {mExtIn, "ExtInOverview", {10, 10, 320, 267}, &cOverviewTabRequests::ShowExtInTab},
        {mPEQ, "PEQOverview", {335, 10, 320, 267}, &cOverviewTabRequests::ShowPEQTab},
        {mGEQ, "GEQOverview", {10, 283, 320, 267}, &cOverviewTabRequests::ShowGEQTab},
        {mCompressor, "CompressorOverview", {335, 283, 320, 267}, &cOverviewTabRequests::ShowCompTab},
        {mInsert, "InsertOverview", {660, 10, 120, 267}, &cOverviewTabRequests::ShowInsertATab},
        {mDelay, "DelayOverview", {660, 283, 120, 267}, &cOverviewTabRequests::ShowDelayTab},
    });
    mExtIn->Init(QStringLiteral("Mix"), OverviewBlock::Common("Ext In"));
    mInsert->Init(QStringLiteral("Mix"), cChannel::INSERT_A, OverviewBlock::Common("Insert"));
    mPEQ->Init(QStringLiteral("Mix"));
    mCompressor->Init(QStringLiteral("Mix"));
    mDelay->Init(QStringLiteral("Mix"));

    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    // Lives as the form's child and opens and closes itself with the library switch.
    new cLibraryForm(this, LIBRARY_TYPE_MIX);
}

#include "moc_MixOverviewForm.cpp"
