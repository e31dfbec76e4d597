#pragma once

#include <QObject>
#include <QString>

#include <memory>

class cStringNetObject;

// Binds a text to QML and widgets through a string net object: a text set here is sent at once
// (when it differs from the object's), and a text from the network comes back as ValueChanged.
// Lives on the GUI thread; the net object exists only once the driver is named.
class cQtSignalSlotStringDriver : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue NOTIFY ValueChanged)

public:
    explicit cQtSignalSlotStringDriver(const char* name = nullptr);
    ~cQtSignalSlotStringDriver() override;

    QString netObjectName() const;
    void setNetObjectName(const QString& name);
    QString GetValue() const { return mValue; }
    // The net object's name, null without one.
    const char* GetObjectName() const;
    cStringNetObject* GetStringObject() const { return mObject.get(); }

Q_SIGNALS:
    void ValueChanged();

public Q_SLOTS:
    void SetValue(QString Value);

private:
    QString mValue;
    std::unique_ptr<cStringNetObject> mObject;
};
