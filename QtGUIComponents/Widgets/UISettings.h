#pragma once

#include <QColor>
#include <QObject>

class QJSEngine;
class QQmlEngine;

// The program-wide look settings of the widgets, read by QML as the singleton "UISettings" of
// module "UISettingsSingleton" 1.0. Created at start-up before any widget; never changes.
class cUISettings : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enableDisplayAsConnected MEMBER enableDisplayAsConnected CONSTANT)
    Q_PROPERTY(QColor listboxBackGroundColour MEMBER listboxBackGroundColour CONSTANT)

public:
    explicit cUISettings(QObject* parent = nullptr);

    static cUISettings* Instance();
    // The QML singleton: the same object, kept by the program (the engine never deletes it).
    static QObject* UISettingsSingletonProvider(QQmlEngine* engine, QJSEngine* scriptEngine);
    // Registers the singleton type "UISettings" of module "UISettingsSingleton" 1.0.
    static void RegisterQmlSingleton();

    bool enableDisplayAsConnected = true;
    QColor listboxBackGroundColour{0, 0, 0, 255};
};

extern cUISettings* gUISettings;
