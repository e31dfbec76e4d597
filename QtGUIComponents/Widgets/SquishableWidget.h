#pragma once

#include <QWidget>

// Characters no object name may carry (the GUI-test tool cannot quote them): newline,
// apostrophe, backslash, removed in this order.
extern const QChar gObjectNameIllegalChars[3];

// The base of every touch-screen widget: object names follow member names without their one-letter
// "m"/"c" prefix, and four properties tell the GUI-test object map how to name the widget.
class cSquishableWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool Squishable MEMBER Squishable)
    Q_PROPERTY(bool SquishNominalParent MEMBER SquishNominalParent)
    Q_PROPERTY(bool DynamicWidget MEMBER DynamicWidget)
    Q_PROPERTY(QString DynamicBaseName MEMBER DynamicBaseName)

public:
    cSquishableWidget(bool squishable, bool squishNominalParent, bool dynamicWidget, QWidget* parent = nullptr);

    // Names a member of a numbered set: base name followed by the index in decimal.
    virtual void SetDynamicName(QString baseName, unsigned char index);
    // Drops one leading lower-case "m" or "c"; hides QObject::setObjectName on purpose.
    virtual void setObjectName(const QString& name);

    static void ClearObjectNameIllegalChars(QString& name);

    bool Squishable;
    bool SquishNominalParent;
    bool DynamicWidget;
    QString DynamicBaseName;
};
