#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

#include <memory>

class cChannel;
class cInsertSummaryWidget;
class cInsertsInPopup;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class QHBoxLayout;

// The inserts-in popup's content: a titled panel with the summaries of insert A and B of the
// selected channel, and the surface's two insert LEDs, which it keeps up to date whether the popup
// shows or not: "in" while a patched insert is switched in, "assigned" while an insert is assigned.
class cInsertsInForm : public cFormBase
{
    Q_OBJECT

public:
    explicit cInsertsInForm(cInsertsInPopup* popup);
    ~cInsertsInForm() override;

    void Init();
    // 0 without a channel, 2 on an input, 1 on any other channel.
    static int CountInserts(const cChannel* channel);

    cChannel* GetChannel() const { return mChannel; }
    cStyledPanel* Panel() const { return mPanel; }
    QString GetTitle() const { return mTitle; }
    cInsertSummaryWidget* InsertASummary() const { return mInsertASummary; }
    cInsertSummaryWidget* InsertBSummary() const { return mInsertBSummary; }
    cQtSignalSlotSwitchDriver* InLEDDriver() const { return mInLEDDriver.get(); }
    cQtSignalSlotSwitchDriver* AssignedLEDDriver() const { return mAssignedLEDDriver.get(); }

public Q_SLOTS:
    void ChannelChanged(cChannel* Channel);
    void InButtonReleased();
    void InsertPointsUpdated(cChannel* Channel);
    void UpdateSwitchLED();
    void UpdateSurfaceAssignedLED();

private:
    void CreateUI();
    void CreateAssignments();
    void SetTitle(const QString& title);

    cInsertsInPopup* mPopup;
    QPointer<cChannel> mChannel;
    QString mTitle;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mInLEDDriver;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAssignedLEDDriver;

    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    cInsertSummaryWidget* mInsertASummary = nullptr;
    cInsertSummaryWidget* mInsertBSummary = nullptr;
};
