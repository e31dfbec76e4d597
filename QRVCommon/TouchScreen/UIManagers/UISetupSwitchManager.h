#pragma once

#include <QByteArray>
#include <QObject>

// A touch screen's access to its setup modes, under the net-object name the screen gives it. It
// announces the setup switch's state; the screen's context menus ask it for setup access.
class cUISetupSwitchManager : public QObject
{
    Q_OBJECT

public:
    explicit cUISetupSwitchManager(const char* name, QObject* parent = nullptr);
    ~cUISetupSwitchManager() override;

    const char* GetName() const { return mName.constData(); }

Q_SIGNALS:
    void SetupSwitchState(bool State);

private:
    QByteArray mName;
};
