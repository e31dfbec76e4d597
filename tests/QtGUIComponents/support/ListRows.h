#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The rows of a list box as a test reads and picks them: by the texts they show. For any list box
// with Count(), ItemAt() and SetSelectedIndex() (the widgets' and the touch screen's).

template <typename tList>
QStringList RowNames(const tList* list)
{
    QStringList names;
    for (int index = 0; index < list->Count(); ++index)
        names << list->ItemAt(index)->GetDescription();
    return names;
}

// Selects the first row showing `name`; a failure of the case when there is none.
template <typename tList>
void SelectRow(tList* list, const QString& name)
{
    const int index = RowNames(list).indexOf(name);
    if (index < 0) {
        ADD_FAILURE() << "no row " << name.toStdString();
        return;
    }
    list->SetSelectedIndex(index);
}
