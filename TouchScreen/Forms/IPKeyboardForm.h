#pragma once

#include "QRVQtGUIComponents/PopupMessage.h"

#include <QHostAddress>
#include <QList>
#include <QValidator>
#include <QWidget>

#include <memory>

class QLineEdit;
class QSignalMapper;
class cKeyboardKey;
class cSwitchWidget;
struct Ui_cIPKeyboardForm;

// One octet of an IPv4 address: a decimal number 0 to 255 of at most three digits, leading zeros
// allowed ("007"). Empty is Intermediate.
class cHostAddressValidator : public QValidator
{
    Q_OBJECT

public:
    explicit cHostAddressValidator(QObject* parent = nullptr);

    State validate(QString& text, int& cursor) const override;
};

// The on-screen keypad for an IPv4 address: four octet fields, ten digit keys, a backspace key
// and up to three action buttons named "<label> Button <index>". There is no dot key: the focus
// moves on by itself once an octet can take no further digit, and a touch on a field edits it.
// The owner shows and hides it and reads the address when KeyboardResult arrives.
class cIPKeyboardForm : public QWidget
{
    Q_OBJECT

public:
    // The buttons are read up to the end marker, at most three.
    cIPKeyboardForm(const sButtonDetail* buttons, QWidget* parent);
    ~cIPKeyboardForm() override;

    // An address without four dotted parts (IPv6) traces and empties the fields; a null one
    // empties them.
    void SetAddress(const QHostAddress& address);
    // Empty fields read 0; octets are decimal whatever their leading zeros.
    QHostAddress GetAddress() const;
    // The first field takes the focus with its text selected, so the first digit replaces it.
    void PrepareForEditing();

    const QList<QLineEdit*>& Fields() const { return mFields; }
    const QList<cKeyboardKey*>& Keys() const { return mKeys; }
    const QList<cSwitchWidget*>& ActionButtons() const { return mActionButtons; }

Q_SIGNALS:
    void KeyboardResult(cIPKeyboardForm* Source, eMessageResult Result);
    void CloseRequest(QPoint Pos);
    void AddressChanged(QHostAddress NewText);

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Pos);
    void KeyboardKeyClicked(int KeyboardKey);
    void BackspaceClicked();
    void LineEditTextChanged();
    void ReportPositiveAction();
    void ReportNegativeAction();
    void ReportNoAction();
    void ReportCustomAction();
    void SetTextEditFonts();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* GetFocussedLineEdit() const;
    QLineEdit* GetNextLineEditFromFocussed() const;
    static void PrepareLineEditForEntry(QLineEdit* field);
    void PrepareNextLineEditForEntry();
    // The row of up to three action buttons, each reporting its record's result.
    void CreateActionButtons(const sButtonDetail* buttons);
    void ConnectActionSwitch(cSwitchWidget* button, eMessageResult result);
    void SendKey(int key, const QString& text);
    void Report(eMessageResult result);

    std::unique_ptr<Ui_cIPKeyboardForm> mUi;
    QSignalMapper* mKeyMapper = nullptr;
    QList<cKeyboardKey*> mKeys;
    QList<QLineEdit*> mFields;
    cHostAddressValidator* mValidator = nullptr;
    QList<cSwitchWidget*> mActionButtons;
};
