#pragma once

#include <QPointer>
#include <QWidget>

class cIPCtlrStatusManager;
class cIPCtlrUIManager;
class cStyledPanel;

// The titled panel behind every remote controller set-up page: its title names the model and the
// unit selected on the page's side, and follows every change of selection or slot status.
class cIPCtlrMainBackgroundForm : public QWidget
{
    Q_OBJECT

public:
    cIPCtlrMainBackgroundForm(cIPCtlrUIManager* uiManager, cIPCtlrStatusManager* statusManager, QWidget* parent);
    ~cIPCtlrMainBackgroundForm() override;

    // The title of the selected unit: "Remta - Stage L", or the slot number from 1 without a name;
    // empty for an unknown model.
    static QString TitleFor(int managerType, int slot, const QString& unitName);

    cStyledPanel* GetPanel() const { return mMainPanel; }

public Q_SLOTS:
    void SelectionChangedSlot();

private:
    QPointer<cIPCtlrUIManager> mUIManager;
    QPointer<cIPCtlrStatusManager> mStatusManager;
    cStyledPanel* mMainPanel = nullptr;
};
