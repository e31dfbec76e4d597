#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

class cMultiChannelWidget;
struct Ui_cMultiChannelOverviewForm;

// The processing screen's "Bank" tab: the strips of the surface's current bank and layer side by
// side, in the bank overview widget.
class cMultiChannelOverviewForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cMultiChannelOverviewForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cMultiChannelOverviewForm() override;

    cMultiChannelWidget* GetMultiChannelWidget() const;

private:
    std::unique_ptr<Ui_cMultiChannelOverviewForm> mUi;
};
