#pragma once

#include "QRVQtGUIComponents/TabModel.h"

#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QStackedWidget;
class cTabBar;
class cTabWidget;
struct sTabWidgetStyle;

// Holds the contents widgets of a bar's tabs in a stack and shows one at a time.
class cTabPane : public QWidget
{
    Q_OBJECT

public:
    cTabPane(const sTabWidgetStyle* style, cTabWidget* parent);

    void AddToStack(cTab* tab);
    void ShowTabContents(QWidget* contents);
    QWidget* GetCurrentTabContents() const;
    void SetMargins(int left, int top, int right, int bottom);
    // Where the stack keeps its contents. Contents made here are styled once; made elsewhere, a
    // form with a style sheet is styled again, whole, when the stack takes it.
    QWidget* GetContentsParent() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TakeBackground();

    QStackedWidget* mStack;
    const sTabWidgetStyle* mStyle;
    QPixmap mBackground;
};

// A bar and a pane: the bar picks the tab, the pane shows its contents.
class cTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT

public:
    explicit cTabWidget(QWidget* parent = nullptr);
    ~cTabWidget() override;

    // A bar of the given thickness beside or above the pane, laid out.
    void Init(unsigned short barThickness, unsigned short spacing, const sTabWidgetStyle* style);
    // The bar and the pane at fixed rectangles.
    void Init(QRect barGeometry, QRect paneGeometry, const sTabWidgetStyle* style);
    // A bar made and styled elsewhere; only the pane is laid out here.
    void Init(cTabBar* bar, const sTabWidgetStyle* style);
    void SetMousePressRedirect(bool redirect);
    void SetPaneMargins(int left, int top, int right, int bottom);
    cTabPane* GetPane() const { return mPane; }

    void HandleTabStorage(cTab* tab) override;
    void DisplayTabContents(cTab* tab) override;
    void HideTabContents(cTab* tab) override;

private:
    bool RefuseSecondSetup() const;
    cTabBar* MakeBar(const sTabWidgetStyle* style);

    bool mBarIsExternal = true;
    cTabPane* mPane = nullptr;
};

// A bar whose tabs each stand for a whole group of another controller, so that two rows of tabs
// work as one; the contents really on screen (the target's) decide whether a change may go on.
class cMetaTabWidget : public cTabControllerAbstractQWidget
{
    Q_OBJECT

public:
    explicit cMetaTabWidget(QWidget* parent = nullptr);
    ~cMetaTabWidget() override;

    void Init(cTabGroup* group, cTabControllerAbstractQWidget* target, const sTabWidgetStyle* style);

    bool CurrentTabCanClose() const override;
    void ResumeTabChange() override;
    void HandleTabStorage(cTab*) override {}
    void DisplayTabContents(cTab* tab) override;
    void HideTabContents(cTab*) override {}

private:
    QPointer<cTabControllerAbstractQWidget> mTarget;
};
