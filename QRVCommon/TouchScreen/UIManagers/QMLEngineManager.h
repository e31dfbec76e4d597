#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QQmlEngine;
class QQmlImageProviderBase;
class cQMLIncubationController;

// The process's one QML engine, shared by every QML view. The layers above install, at start-up
// and before Init, the image providers and QML types the engine offers (the widget library's
// "graphicsfactory" provider and "UISettings" singleton among them); Init creates the engine
// with them, the program's own incubation controller and the root context properties "_editor",
// "_screenScalingFactor", "_fontScalingFactor", "_blockingLayerColour", "_tftActiveColour" and
// "_virtualSoundCheckColour".
class cQMLEngineManager
{
public:
    using tImageProviderMaker = std::function<QQmlImageProviderBase*()>;
    using tTypeRegistration = std::function<void()>;
    using tScalingLookup = std::function<double()>;

    // Any thread may ask; the first call makes the manager under a process-wide mutex and runs
    // Init once the mutex is free, a second thread racing it gets the same one (traced).
    static cQMLEngineManager* Instance();
    // The program's very end: the engine, its incubation controller and the manager go.
    static void DeleteInstance();

    // Installed on every engine made from now on, and on the engine that already exists.
    void AddImageProvider(const QString& name, tImageProviderMaker maker);
    void AddTypeRegistration(tTypeRegistration registration);
    // Where the current screen and QML font scaling factors are read (the widget library, above
    // this one, installs them); without them the values last set are used.
    void SetScalingLookups(tScalingLookup screen, tScalingLookup font);

    // Registers the installed QML types (once per process), creates the engine and hands it a new
    // provider of each installed kind; the engine owns them. A second Init keeps the engine.
    void Init();
    void Cleanup();
    QQmlEngine* GetEngine() const { return mEngine.get(); }
    QQmlEngine* Engine() const { return mEngine.get(); }
    // The application asks it how many objects still incubate.
    cQMLIncubationController* GetIncubationController() const { return mIncubationController.get(); }

    // Sets "_screenScalingFactor" and "_fontScalingFactor" again from the current values; does
    // nothing without an engine.
    void ReloadScreenScaling();
    // The touch screen's scaling factor, kept for an engine made later and pushed into every view.
    void SetScreenScalingFactor(double factor);
    double GetScreenScalingFactor() const { return mScreenScalingFactor; }
    double GetFontScalingFactor() const { return mFontScalingFactor; }

private:
    cQMLEngineManager();
    ~cQMLEngineManager();

    QList<QPair<QString, tImageProviderMaker>> mImageProviders;
    QList<tTypeRegistration> mTypeRegistrations;
    int mTypesRegistered = 0;
    double mScreenScalingFactor = 1.0;
    double mFontScalingFactor = 1.0;
    tScalingLookup mScreenScalingLookup;
    tScalingLookup mFontScalingLookup;
    // The engine goes before the controller it was told to use.
    std::unique_ptr<cQMLIncubationController> mIncubationController;
    std::unique_ptr<QQmlEngine> mEngine;
};
