#pragma once

#include "TouchScreen/Forms/Setup/Audio/MixAssignmentFormBase.h"

#include <memory>

class QVBoxLayout;

// The designer record of the signal generator assignment form: one empty vertical layout.
struct Ui_cSigGenAssignmentForm
{
    QVBoxLayout* verticalLayout = nullptr;
    void setupUi(QWidget* form);
};

// Chooses the mixes the rack's signal generator feeds: the "Assign" tab of the Korvo set-up's
// "SigGen" page. The talkback assignment's tab with the generator's own parameters and question;
// the blocking overlays always raise their own popups on the form.
class cSigGenAssignmentForm : public cMixAssignmentFormBase
{
    Q_OBJECT

public:
    static constexpr UWORD kFirstParameter = 0x10E7;

    cSigGenAssignmentForm(const cControlData& controlData, cFormBase* parent);
    ~cSigGenAssignmentForm() override;

private:
    // The question before the mains are assigned.
    void CreatePopupWarning();

    std::unique_ptr<Ui_cSigGenAssignmentForm> mUi;
};
