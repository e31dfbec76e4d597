#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>

class cFormBase;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The roles popup: each of the four roles with its name and the first and last scene it may
// recall, the current role marked. It follows the role manager while it lives and shows itself
// on its form's local layer, centred, blocking the rest; "Close" or a press outside hides it.
class cRolesPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kRoles = 4;
    static constexpr int kWidth = 520;
    static constexpr int kHeight = 300;

    cRolesPanel(QWidget* parent, cFormBase* form);
    ~cRolesPanel() override;

    void Display();
    void Close();
    bool IsShown() const { return mShown; }
    QRect GetPopupRect() const { return mPopupRect; }
    // Role 1 to 4: its row's text.
    QString RowText(int role) const;
    cSwitchWidget* CloseButton() const { return mCloseButton; }

public Q_SLOTS:
    void UpdateRoles();
    void ExternalCloseRequest(QPoint Point);

private:
    QPointer<cFormBase> mForm;
    cStyledPanel* mPanel = nullptr;
    std::array<cTextDisplay*, kRoles> mRows{};
    cSwitchWidget* mCloseButton = nullptr;
    QRect mPopupRect;
    bool mShown = false;
};
