#pragma once

#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class cFormBase;
class cListboxControlDriverWrapper;
class cQRVListboxWidget;
class cStyledPanel;
class cSwitchWidget;
struct Ui_cPlaylistFilePopup;

// What the three cue list file popups share: a titled panel with the list of the surface's cue
// list file names, an action button enabled only while a row is selected, and a close button. The
// list follows the scene client's file names. Shown one at a time on the owner's local layer 2,
// centred in the form area; a press outside it closes it.
class cPlaylistFilePopup : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    ~cPlaylistFilePopup() override;

    virtual void Display();
    void Close();
    bool IsDisplaying() const { return mDisplaying; }
    QRect GetRect() const { return mRect; }

    cStyledPanel* GetPanel() const;
    cQRVListboxWidget* GetList() const;
    cSwitchWidget* GetActionButton() const;
    cSwitchWidget* GetCloseButton() const;
    QString GetTitle() const { return mTitle; }

public Q_SLOTS:
    void SetPlaylistFilenames();
    void SelectedItemChanged();
    void ExternalCloseRequest(QPoint Point);

protected:
    struct sLooks
    {
        const char* mObjectName;
        const char* mListName;
        QString mTitle;
        const char* mActionName;
        QString mActionLabel;
        const char* mActionStyle;
        const char* mCloseName;
        QString mCloseLabel;
        const char* mDriverName;
    };

    cPlaylistFilePopup(cFormBase* owner, const sLooks& looks);

    virtual void ActionPressed() = 0;
    // The selected row's file name; empty without a selection.
    QString SelectedName() const;
    cFormBase* Owner() const { return mOwner.data(); }
    void DetachExternalController() const;

private:
    std::unique_ptr<Ui_cPlaylistFilePopup> mUi;
    // Guarded: shown, the popup sits on the holder's layer and may outlive its owner there.
    QPointer<cFormBase> mOwner;
    QString mTitle;
    cListboxControlDriverWrapper* mDriver = nullptr;
    QRect mRect;
    bool mDisplaying = false;
};

// "Load Cue Lists": the chosen file becomes the surface's current cue list.
class cLoadPlaylistForm : public cPlaylistFilePopup
{
    Q_OBJECT

public:
    explicit cLoadPlaylistForm(cFormBase* owner);

public Q_SLOTS:
    void OkButtonPressed();
    void CancelButtonPressed();

protected:
    void ActionPressed() override { OkButtonPressed(); }
};

// "Update Cue List": the current cue list overwrites the chosen file, after "Update?". It opens
// with the loaded cue list's file selected.
class cUpdatePlaylistForm : public cPlaylistFilePopup
{
    Q_OBJECT

public:
    explicit cUpdatePlaylistForm(cFormBase* owner);
    ~cUpdatePlaylistForm() override;

    void Display() override;
    // Null until Update was pressed.
    cPopupMessage* GetConfirmPopup() const { return mConfirm; }

public Q_SLOTS:
    void UpdateButtonPressed();
    void CancelButtonPressed();
    void SelectCurrentCueList();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

protected:
    void ActionPressed() override { UpdateButtonPressed(); }

private:
    void CreateConfirmUpdatePopup();

    QPointer<cPopupMessage> mConfirm;
};

// "Manage Cue Lists": deletes the chosen files, without a question; it stays open after each.
class cManagePlaylistForm : public cPlaylistFilePopup
{
    Q_OBJECT

public:
    explicit cManagePlaylistForm(cFormBase* owner);

    void Display() override;

public Q_SLOTS:
    void DeleteButtonPressed();
    void CloseButtonPressed();

protected:
    void ActionPressed() override { DeleteButtonPressed(); }
};
