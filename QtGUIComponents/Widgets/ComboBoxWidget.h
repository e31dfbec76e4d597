#pragma once

#include <QComboBox>

// A combo box that reports the opening and closing of its list and keeps whether it is
// connected to the external controller.
class cComboBoxWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit cComboBoxWidget(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;
    bool IsConnectedToExternalControl() const { return mConnectedToExternalControl; }

Q_SIGNALS:
    void UserControl(bool Value);

public Q_SLOTS:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();

private:
    bool mConnectedToExternalControl = false;
};
