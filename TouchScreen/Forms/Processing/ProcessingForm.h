#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"

class cProcessingOrderingNetObject;

// The processing form, so far its set-up menu's processing order: it makes the order object,
// links its global order to every input's select object once, follows the selected channel with
// a link to that input's select object, and shows the order its two buttons would show.
class cProcessingForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfInputs = 128;

    explicit cProcessingForm(const cControlData& controlData = cControlData(), QWidget* parent = nullptr);
    ~cProcessingForm() override;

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
    void LinkSelectedInput(UBYTE input, UBYTE remove);

    cProcessingOrderingNetObject* mOrdering = nullptr;
    bool mPEQCompShown = true;
    bool mInputLinked = false;
    UBYTE mLinkedInput = 0;
};
