#include "TouchScreen/Forms/IO/PAFLIORow.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/PAFLObject.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

cPAFLIORow::cPAFLIORow(cPAFLObject* pafl, ePatchingMatrixType matrixType, QObject* parent)
    : cIORow(parent)
    , mPAFL(pafl)
    , mMatrixType(matrixType)
{
    if (mPAFL == nullptr) {
        DebugErrTrace(TRACE_HERE, "cPAFLIORow made without a PAFL object");
        return;
    }
    connect(mPAFL, &cPAFLObject::IsValidChanged, this, &cIORow::VisibleChanged);
}

cPAFLIORow::~cPAFLIORow() = default;

QString cPAFLIORow::GetName() const
{
    return mPAFL != nullptr ? mPAFL->GetName() : QString();
}

QString cPAFLIORow::GetShortName() const
{
    return mPAFL != nullptr ? mPAFL->GetShortName() : QString();
}

QString cPAFLIORow::GetPart() const
{
    return IsLeftHandSide() ? tr("L") : tr("R");
}

bool cPAFLIORow::IsStereo() const
{
    return true;
}

bool cPAFLIORow::IsLeftHandSide() const
{
    return mPAFL == nullptr || mPAFL->IsLeftHandSide();
}

QColor cPAFLIORow::GetColour() const
{
    return mPAFL != nullptr ? mPAFL->GetColour() : QColor();
}

bool cPAFLIORow::IsVisible() const
{
    return mPAFL != nullptr && mPAFL->IsValid();
}

eAudioSourceType cPAFLIORow::SourceType() const
{
    return SOURCE_PAFL;
}

UBYTE cPAFLIORow::SourceNumber() const
{
    return mPAFL != nullptr ? mPAFL->GetIndex() : 0;
}

bool cPAFLIORow::Assigned() const
{
    if (mPAFL == nullptr)
        return false;
    if (mMatrixType == PATCHING_MATRIX_OUTPUT)
        return mPAFL->IsAssignedToOutput();
    if (mMatrixType == PATCHING_MATRIX_INPUT)
        return mPAFL->HasExtInputAssigned();
    return false;
}

QObject* cPAFLIORow::GetRaw() const
{
    return mPAFL;
}

ePatchScreenGroupings cPAFLIORow::Grouping() const
{
    if (mMatrixType == PATCHING_MATRIX_INPUT)
        return PATCH_GROUPING_PAFL_EXT_IN;
    if (mMatrixType == PATCHING_MATRIX_OUTPUT)
        return PATCH_GROUPING_PAFL_OUT;
    return PATCH_GROUPING_NONE;
}

cSocketProxy* cPAFLIORow::lookupAssignment() const
{
    if (mPAFL == nullptr || mMatrixType != PATCHING_MATRIX_INPUT || !mPAFL->HasExtInputAssigned())
        return nullptr;
    cAudioSendPoint* source = mPAFL->GetExtInputSendPoint();
    cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    if (source == nullptr || proxies == nullptr)
        return nullptr;
    return proxies->GetProxy(source->GetParent());
}

QString cPAFLIORow::AssignmentString() const
{
    const cSocketProxy* proxy = lookupAssignment();
    return proxy != nullptr ? proxy->Name() : QString();
}

#include "moc_PAFLIORow.cpp"
