#pragma once

#include <QObject>

// The back end of the on-screen surface: the bank the user selected and whether it is shown
// (the settings "SelectedBankIndex" and "SelectedBankVisible"), and the focus passed between it
// and the touch screen. Its banks and strips are not built yet.
class cSurfaceQmlBackEnd : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int selectedBankIndex READ selectedBankIndex NOTIFY selectedBankChanged)
    Q_PROPERTY(bool selectedBankVisible READ selectedBankVisible NOTIFY selectedBankChanged)

public:
    explicit cSurfaceQmlBackEnd(QObject* parent = nullptr);
    ~cSurfaceQmlBackEnd() override;

    int selectedBankIndex() const { return mSelectedBankIndex; }
    bool selectedBankVisible() const { return mSelectedBankVisible; }

    Q_INVOKABLE void selectBank(int index, bool visible);
    void LoadSelectedBank();
    void SaveSelectedBank() const;
    // How often the touch screen passed the focus on, forwards and backwards.
    int GetTabCount() const { return mTabs; }
    int GetBackTabCount() const { return mBackTabs; }

public Q_SLOTS:
    void tabPressed();
    void backTabPressed();

Q_SIGNALS:
    void selectedBankChanged();
    void focusRequested(bool forwards);

private:
    int mSelectedBankIndex = -1;
    bool mSelectedBankVisible = false;
    int mTabs = 0;
    int mBackTabs = 0;
};
