#pragma once

#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QString>

class cKeyboardForm;
class cQuickNameWidget;

// The touch screen's name entry: an on-screen keyboard for names of at most eight characters of
// the channel names' set, with the system's quick names below it when asked for. It edits
// nothing itself: it reports the name the user applied, or that the user wants to close, and its
// owner decides what the name is for.
class cNameEditWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int kMaximumNameLength = 8;

    explicit cNameEditWidget(QWidget* parent = nullptr);
    cNameEditWidget(eQuickNameType quickNameType, bool showQuickNames, bool showCancel, QWidget* parent = nullptr);

    // Hands the list to the quick name grid, which reloads its labels.
    void SetQuickNameType(eQuickNameType type);
    // Reports the keyboard's text as applied.
    void Apply();

    cKeyboardForm* Keyboard() const { return mKeyboardForm; }
    // Null without the grid.
    cQuickNameWidget* QuickNames() const { return mQuickNameWidget; }

Q_SIGNALS:
    void NameApplied(QString Name);
    void Close();
    void TabPressed();
    void BacktabPressed();
    void FocusNotRequired();

public Q_SLOTS:
    void SetText(QString Text);
    void QuickNameSelected(QString Name);
    void SetQuickName();
    void KeyboardResult(cKeyboardForm* Source, eMessageResult Result);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateUI();

    eQuickNameType mQuickNameType = QUICK_NAME_CHANNEL;
    bool mShowQuickNames = true;
    bool mShowCancel = false;
    cKeyboardForm* mKeyboardForm = nullptr;
    cQuickNameWidget* mQuickNameWidget = nullptr;
};
