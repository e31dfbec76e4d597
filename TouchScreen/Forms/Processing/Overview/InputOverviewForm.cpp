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

cInputOverviewForm::cInputOverviewForm(const cControlData& controlData, cFormBase* processingForm, QWidget* parent)
    : cChannelOverviewForm(controlData, processingForm, "InputOverviewForm", parent)
{
    const cControlData& data = *this;
    mPreamp = new cPreampOverviewForm(true, data, this);
    mFilters = new cFiltersOverviewForm(data, this);
    mGate = new cGateOverviewForm(this);
    mPEQ = new cPEQOverviewForm(this);
    mCompressor = new cCompressorOverviewForm(this);
    mInsertA = new cInsertOverviewForm(false, this);
    mInsertB = new cInsertOverviewForm(true, this);
    mDelay = new cDelayOverviewForm(true, data, this);
    PlaceBlocks({
        {mPreamp, "PreampOverview", {10, 10, 120, 267}, &cOverviewTabRequests::ShowPreampTab},
        {mFilters, "FiltersOverview", {135, 10, 195, 267}, &cOverviewTabRequests::ShowFiltersTab},
        {mGate, "GateOverview", {335, 10, 320, 267}, &cOverviewTabRequests::ShowGateTab},
        {mPEQ, "PEQOverview", {10, 283, 320, 267}, &cOverviewTabRequests::ShowPEQTab},
        {mCompressor, "CompressorOverview", {335, 283, 320, 267}, &cOverviewTabRequests::ShowCompTab},
        {mInsertA, "InsertAOverview", {660, 10, 120, 267}, &cOverviewTabRequests::ShowInsertATab},
        {mInsertB, "InsertBOverview", {660, 283, 120, 131}, &cOverviewTabRequests::ShowInsertBTab},
        {mDelay, "DelayOverview", {660, 419, 120, 131}, &cOverviewTabRequests::ShowDelayTab},
    });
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

#include "moc_InputOverviewForm.cpp"
