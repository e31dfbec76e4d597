#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Builds the contents of a widget the first time it is shown, not when its form is made: for
// pages and panels most people never open, so that opening a form costs what it shows. The build
// runs once, whole, inside the widget's first show event (or earlier, when a caller needs the
// contents first); what it adds to the widget is shown with it. A child of the widget: it goes
// with it.
class cFirstShowBuilder : public QObject
{
    Q_OBJECT

public:
    using tBuild = std::function<void()>;

    // A build already waiting on the widget is replaced: only the newest describes its contents.
    // A widget already shown is built at once.
    static void BuildOnFirstShow(QWidget* widget, tBuild build);
    // Runs the widget's waiting build now; false when none was waiting.
    static bool BuildNow(QWidget* widget);
    // Runs the waiting builds of a page about to be shown and of what would show with it. Built
    // while still hidden, their contents show with the page in one go, not one by one after it.
    static void BuildWhatShowsWith(QWidget* page);
    static bool IsWaiting(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    cFirstShowBuilder(QWidget* widget, tBuild build);
    static cFirstShowBuilder* Of(const QWidget* widget);
    void Run();
    void Stop();

    QWidget* mWidget;
    tBuild mBuild;
};
