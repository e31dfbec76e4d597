#pragma once

#include "QtGUIComponents/Widgets/SingleTouchWidget.h"

#include <QColor>
#include <QPainterPath>
#include <QPoint>

// A touch widget filled with one colour, with optional rounded corners and alpha, that can
// report presses and releases. Opaque (painting every pixel itself) unless its colour has alpha
// or its corners are rounded.
class cColouredWidget : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Alpha READ GetAlpha WRITE SetAlpha)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    // Corners that take the first radius; the others take the second.
    enum eCorner
    {
        CORNER_TOP_LEFT = 1,
        CORNER_TOP_RIGHT = 2,
        CORNER_BOTTOM_LEFT = 4,
        CORNER_BOTTOM_RIGHT = 8,
    };

    cColouredWidget(QWidget* parent, QColor colour);

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint point) override;
    virtual void SetColour(QColor colour);

    void SetAlpha(int alpha);
    int GetAlpha() const { return mColour.alpha(); }
    QColor Colour() const { return mColour; }
    void SetRoundedCornerFlags(int flags);
    int RoundedCornerFlags() const { return mCornerFlags; }
    void SetCornerRadius(int firstRadius, int secondRadius);
    int FirstCornerRadius() const { return mFirstRadius; }
    int SecondCornerRadius() const { return mSecondRadius; }
    bool HasRoundedCorners() const { return mFirstRadius != 0 || mSecondRadius != 0; }
    void SetMouseReportingEnabled(bool enabled);
    bool MouseReportingEnabled() const { return mMouseReporting; }
    // A coloured widget never asks for mouse redirection: both clear their flag.
    void SetMousePressRedirect(bool) { mMousePressRedirect = false; }
    void SetMouseReleaseRedirect(bool) { mMouseReleaseRedirect = false; }
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }
    bool HasAlpha() const;
    const QPainterPath& Outline() const { return mOutline; }

Q_SIGNALS:
    void Pressed(QPoint Pos);
    void Released(QPoint Pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetOpacity();

    bool mMouseReporting = false;
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    QColor mColour;
    int mCornerFlags = 0;
    int mFirstRadius = 0;
    int mSecondRadius = 0;
    QPainterPath mOutline;
};
