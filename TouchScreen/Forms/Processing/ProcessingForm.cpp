#include "TouchScreen/Forms/Processing/ProcessingForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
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

// Its links go before the order object, a Qt child of the form, is deleted.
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

    // Both ways and synchronised: the input's order is shown as soon as it is selected.
    const std::string selectPath = RackObjectPath(cProcessingOrderingNetObject::kRackSelectNameFormat);
    sBindingRow row;
    row.mControlName = "Selected Input Order";
    row.mKind = eBindingKind::OBJECT;
    row.mObjectName = mOrdering->GetName();
    row.mObjectParameter = cProcessingOrderingNetObject::kChannelOrderParam;
    row.mRemotePathFormat = selectPath.c_str();
    row.mDirection = eLinkDirection::BOTH;
    mSelectedInputLink = std::make_unique<cBindingTable>("Processing", TOUCH_SCREEN_NONE);
    mSelectedInputLink->AddRow(row);
    mSelectedInputLink->Bind(this);
}

void cProcessingForm::SelectedChannelChanged(const sChannelStripKey& key)
{
    if (mSelectedInputLink == nullptr)
        return;
    const bool input = key.mChannelStripType == CST_INPUT && key.mChannelStripTypeNumber < kNumberOfInputs;
    mSelectedInputLink->Relink(input ? int(key.mChannelStripTypeNumber) : -1);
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
