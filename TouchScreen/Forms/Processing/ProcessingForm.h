#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <memory>

class cBindingTable;
class cProcessingOrderingNetObject;

// The processing form as the menus show it until the form itself is built, with its set-up
// menu's processing order: it makes the order object, links its global order to every input's
// select object once, follows the selected channel with a link to that input's select object,
// and shows the order its two buttons would show.
class cProcessingForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    static constexpr int kNumberOfInputs = 128;

    explicit cProcessingForm(const cControlData& controlData = cControlData(), QWidget* parent = nullptr);
    ~cProcessingForm() override;

    // Builds the active tab's form on first use and shows it.
    void ShowActiveTab();
    int ShowActiveTabCount() const { return mShowActiveTabCount; }
    // The processing form has no pages to go to: every state is traced.
    void SetScreenState(eScreenState state);

    // Builds the set-up menu's order object and its links to every input; once.
    void BuildSetupMenu();
    // Drops the previous channel's link and links an input channel's select object.
    void SelectedChannelChanged(const sChannelStripKey& key);
    // The "PEQ/Comp" and "Comp/PEQ" buttons of the channel and of every input.
    void ChannelOrderButtonPressed(bool peqComp);
    void GlobalOrderConfirmed(bool peqComp);

    cProcessingOrderingNetObject* GetOrderingObject() const { return mOrdering; }
    // The order the form shows: true with the "PEQ/Comp" button selected.
    bool IsPEQCompShown() const { return mPEQCompShown; }

public Q_SLOTS:
    void PEQCompOrderingChangedBackend(bool peqComp);

private:
    int mShowActiveTabCount = 0;
    cProcessingOrderingNetObject* mOrdering = nullptr;
    // The order object's link to the selected input's select object, moved with the selection.
    std::unique_ptr<cBindingTable> mSelectedInputLink;
    bool mPEQCompShown = true;
};
