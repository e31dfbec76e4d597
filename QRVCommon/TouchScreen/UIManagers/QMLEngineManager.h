#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QQmlImageProviderBase;

// The process's one QML engine. The layers above install, at start-up and before Init, the
// image providers and QML types the engine offers (the widget library's "graphicsfactory"
// provider and "UISettings" singleton among them); Init creates the engine with them.
class cQMLEngineManager
{
public:
    using tImageProviderMaker = std::function<QQmlImageProviderBase*()>;
    using tTypeRegistration = std::function<void()>;

    static cQMLEngineManager* Instance();
    static void DeleteInstance();

    void AddImageProvider(const QString& name, tImageProviderMaker maker);
    void AddTypeRegistration(tTypeRegistration registration);

    // Registers the installed QML types (once per process), creates the engine and hands it a new
    // provider of each installed kind; the engine owns them. A second Init keeps the engine.
    void Init();
    void Cleanup();
    QQmlEngine* Engine() const { return mEngine.get(); }
    // The touch screen's scaling factor, the root context property "_screenScalingFactor" of
    // every QML view; kept for an engine made later.
    void SetScreenScalingFactor(double factor);
    double GetScreenScalingFactor() const { return mScreenScalingFactor; }

private:
    cQMLEngineManager();
    ~cQMLEngineManager();

    QList<QPair<QString, tImageProviderMaker>> mImageProviders;
    QList<tTypeRegistration> mTypeRegistrations;
    int mTypesRegistered = 0;
    double mScreenScalingFactor = 1.0;
    std::unique_ptr<QQmlEngine> mEngine;
};
