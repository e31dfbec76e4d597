#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

class cSwitchWidget;

// The full-screen frame around a child screen of the failed-connection screen: its title, the
// content centred under it and Back, which hides the frame.
class cUnconnectedSubForm : public cFormBase
{
    Q_OBJECT

public:
    cUnconnectedSubForm(cFormBase* content, const QString& title, QWidget* parent);
    ~cUnconnectedSubForm() override;

    cFormBase* GetContent() const { return mContent; }
    cSwitchWidget* GetBackButton() const { return mBackButton; }

Q_SIGNALS:
    void FormHidden();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    cFormBase* mContent;
    cSwitchWidget* mBackButton;
};
