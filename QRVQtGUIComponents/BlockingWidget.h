#pragma once

#include <QPointer>
#include <QWidget>

class cFormBase;
class cPopupMessage;

// An invisible overlay laid exactly over a covered widget, shown only while blocking is on. It
// swallows every press, release, move and touch that reaches it; a press shows a short popup on
// the form's layer saying why, and is reported by PermissionBlocked(). Subclasses bind blocking
// to a condition.
class cBlockingWidget : public QWidget
{
    Q_OBJECT

public:
    // Covers the form itself.
    cBlockingWidget(cFormBase* form, bool popupOnLocalLayer);
    // Covers a widget of the form; the form shows the popup.
    cBlockingWidget(QWidget* covered, cFormBase* form, bool popupOnLocalLayer);
    ~cBlockingWidget() override;

    virtual void Hook() {}
    virtual bool ProcessEvent(QEvent* event);
    virtual bool IsBlocking() const { return mBlockingEnabled; }
    virtual void CreatePopup();

    // Puts the overlay back to its first state, for reuse.
    void Init();
    bool GetBlockingEnabled() const { return mBlockingEnabled; }
    void SetBlockingEnabled(bool enabled);
    void UpdateShowing();
    // Visible exactly when the covered widget is visible and blocking is enabled.
    bool ShouldShow() const;
    void SetParentForm(cFormBase* form);
    cFormBase* GetParentForm() const { return mParentForm; }
    void SetWillCreatePopup(bool willCreatePopup);
    void DestroyPopup();
    cPopupMessage* GetPopup() const { return mPopup; }
    QWidget* GetCoveredWidget() const { return mCovered; }

Q_SIGNALS:
    void PermissionBlocked();

public Q_SLOTS:
    virtual void Pressed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A popup with the overlay's title and text on the parent form.
    void MakePopup(const QString& title, const QString& text, bool onLocalLayer);
    bool IsPopupOnLocalLayer() const { return mPopupOnLocalLayer; }

private:
    QPointer<QWidget> mCovered;
    QPointer<cFormBase> mParentForm;
    QPointer<cPopupMessage> mPopup;
    bool mBlockingEnabled = false;
    bool mWillCreatePopup = true;
    bool mPopupOnLocalLayer;
};
