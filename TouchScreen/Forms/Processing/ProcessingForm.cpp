#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Core/Clients/ProcessingOrderingNetObject.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"

#include <QString>

namespace {

std::string InputSelectPath(int input)
{
    return RackObjectPath(QString::asprintf(cProcessingOrderingNetObject::kRackSelectNameFormat, input + 1)
                              .toLatin1()
                              .constData());
}

} // namespace

cProcessingForm::cProcessingForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Processing"), controlData, parent)
{
}

cProcessingForm::~cProcessingForm() = default;

void cProcessingForm::ShowActiveTab()
{
    ++mShowActiveTabCount;
}

void cProcessingForm::SetScreenState(eScreenState state)
{
    DebugErrTrace(TRACE_HERE, "Unknown screen state %d", int(state));
    cPlaceholderForm::SetScreenState(state);
}

void cProcessingForm::BuildSetupMenu()
{
    if (mOrdering != nullptr)
        return;
    mOrdering = new cProcessingOrderingNetObject(this);
    for (int input = 0; input < kNumberOfInputs; ++input)
        CreateAssignmentsUtility(mOrdering->GetName(), cProcessingOrderingNetObject::kGlobalOrderParam,
                                 InputSelectPath(input).c_str(), PARAMETER_BASE, false, 0, 0);
    connect(mOrdering, &cProcessingOrderingNetObject::PEQCompOrderingChanged, this,
            &cProcessingForm::PEQCompOrderingChangedBackend);
}

void cProcessingForm::LinkSelectedInput(UBYTE input, UBYTE remove)
{
    CreateAssignmentsUtility(InputSelectPath(input).c_str(), PARAMETER_BASE, mOrdering->GetName(),
                             cProcessingOrderingNetObject::kChannelOrderParam, true, remove, 1);
}

void cProcessingForm::SelectedChannelChanged(const sChannelStripKey& key)
{
    if (mOrdering == nullptr)
        return;
    if (mInputLinked)
        LinkSelectedInput(mLinkedInput, 255);
    mInputLinked = key.mChannelStripType == CST_INPUT && key.mChannelStripTypeNumber < kNumberOfInputs;
    if (!mInputLinked)
        return;
    mLinkedInput = key.mChannelStripTypeNumber;
    LinkSelectedInput(mLinkedInput, 0);
}

void cProcessingForm::ChannelOrderButtonPressed(bool peqComp)
{
    if (mOrdering != nullptr)
        mOrdering->SetChannelPEQComp(peqComp);
}

void cProcessingForm::GlobalOrderConfirmed(bool peqComp)
{
    if (mOrdering != nullptr)
        mOrdering->SetGlobalPEQComp(peqComp);
}

void cProcessingForm::PEQCompOrderingChangedBackend(bool peqComp)
{
    mPEQCompShown = peqComp;
}

#include "moc_ProcessingForm.cpp"
