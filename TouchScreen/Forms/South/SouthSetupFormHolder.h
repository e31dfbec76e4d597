#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/LayeredParent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidgetParent.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class cFormBase;
class cUserInterfaceDialogBase;
class cLayeredWidgetLayout;
class cSouthConfigBase;
class cSouthSetupForm;
class cStyledPanel;
class cSwitchWidget;

// "South Area Setup": the popup around the south setup form, 800 × 600 in the middle of the
// screen on its parent form's global layer 5. It needs the screen's setup access to open, asks
// Apply/Discard/Cancel when it closes with unsaved edits, and keeps the popups and lists opened
// inside it on layers of its own. ConfigChanged tells the south form to replay the setup's
// changes: true after Apply (the list then goes to the surface), false for a list the surface
// sent (applied without sending it back).
class cSouthSetupFormHolder : public QWidget, public cListSelectionWidgetParent, public cControlData
{
    Q_OBJECT

public:
    static constexpr const char* kHelpTag = "SouthSetup";

    // A child of the parent form (the south form), with its control data; it goes with the form,
    // also once the form's window has taken it onto its global layer.
    explicit cSouthSetupFormHolder(cFormBase* parentForm);
    ~cSouthSetupFormHolder() override;

    void Link();
    void Display();
    void ActionClose();

    QList<cSouthConfigChange> GetConfigChanges() const;
    QList<cSouthConfigBase*> GetViewConfigList() const;
    void AcknowledgeChanges(bool send);

    void SetLocation();
    QRect Location() const { return mLocation; }
    bool IsDisplayed() const { return mDisplayed; }
    bool HasUnsavedChanges() const { return mUnsavedChanges; }
    cSouthSetupForm* GetSetupForm() const { return mSetupForm; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }

    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    void AddToGlobalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromGlobalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

    void PublicAddToLayer(sLayeredWidgetDetail detail) { Q_EMIT AddToLayer(detail); }
    void PublicRemoveFromLayer(QWidget* widget) { Q_EMIT RemoveFromLayer(widget); }

Q_SIGNALS:
    void AddToLayer(sLayeredWidgetDetail detail);
    void RemoveFromLayer(QWidget* widget);
    void ConfigChanged(bool InformOthers);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint point);
    void PopupResult(cPopupMessage* popup, eMessageResult result);
    void SetCurrentView(int view);
    void ForceCloseAndDestroy();
    void Close();
    // Kept for the QML, which calls none of them.
    void UpdateViewConfig() {}
    void AddSelectedItem() {}
    void RemoveSelectedItem() {}
    void UpdateMeterViewItem() {}
    void AddingToLayer(sLayeredWidgetDetail detail);
    void RemovingFromLayer(QWidget* widget);
    void ConfigChangedSlot(bool ApplyImmediately);

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void ParentFormDestroyed();

private:
    void CreateUI();
    void GiveBackSetupAccess();

    QPointer<cFormBase> mParentForm;
    // The window the help tag was pushed on while the setup is open.
    cUserInterfaceDialogBase* mHelpDialog = nullptr;
    QRect mLocation;
    bool mDisplayed = false;
    bool mUnsavedChanges = false;
    cStyledPanel* mBackground = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cSouthSetupForm* mSetupForm = nullptr;
    cLayeredWidgetLayout* mLayout = nullptr;
    std::vector<std::unique_ptr<sLayeredWidgetDetail>> mLayerEntries;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
};
