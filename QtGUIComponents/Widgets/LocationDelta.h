#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Where a point lies relative to a rectangle: its distance and the nearest pixel inside.
struct sLocationDelta
{
    unsigned int Delta = 6;
    int X = 0;
    int Y = 0;

    bool operator==(const sLocationDelta& other) const { return Delta == other.Delta && X == other.X && Y == other.Y; }
    QPoint GetPoint() const { return QPoint(X, Y); }
    QString Description() const;
};

// A widget and the delta of a point to it.
struct sWidgetLocation
{
    QWidget* Widget = nullptr;
    sLocationDelta LocationDelta;

    bool operator==(const sWidgetLocation& other) const
    {
        return Widget == other.Widget && LocationDelta == other.LocationDelta;
    }
    void UpdateIfCloser(QWidget* widget, sLocationDelta delta);
    QString Description() const;
};
