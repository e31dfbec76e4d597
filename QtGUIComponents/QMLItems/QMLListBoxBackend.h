#pragma once

#include "QtGUIComponents/QMLItems/QMLUserControl.h"
// Whole, not declared: moc registers the pointer type of the descriptions property only for a
// complete class, and QML cannot read a property of an unregistered type.
#include "QtGUIComponents/QMLItems/QQmlVariantListModel.h"

#include <QList>
#include <QStringList>

#include <memory>

class cQtSignalSlotListBoxDriver;

// The back end of a QML list selection: one list-box driver and the texts of its entries, two
// lists side by side (entry i is the driver's value i and the model's row i), and the binding of
// the list to the screen's rotary, which walks it by deltas.
class cQMLListBoxBackend : public cQMLUserControl
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QQmlVariantListModel* descriptions READ descriptions CONSTANT)
    Q_PROPERTY(QString currentDescription READ currentDescription NOTIFY currentDescriptionChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)

public:
    cQMLListBoxBackend(const char* driverObjectName, const QStringList& itemTexts, const QList<UBYTE>& itemValues,
                       const cControlData& controlData, QObject* parent);
    ~cQMLListBoxBackend() override;

    int currentIndex() const;
    QQmlVariantListModel* descriptions() const { return mDescriptions; }
    // The current entry's text; "" when no entry is current or the entry has no text.
    QString currentDescription() const;
    int value() const;
    cQtSignalSlotListBoxDriver* Driver() const { return mDriver.get(); }

    // Bidirectional, always.
    void Link(const char* sourcePath, UWORD sourceParameter, UBYTE Remove, UBYTE Sync);
    void AddItem(UBYTE value, const QString& text);
    // Empties both lists; the current value stays.
    void Clear();

Q_SIGNALS:
    void currentIndexChanged(int arg);
    void currentDescriptionChanged(QString arg);
    void valueChanged(UBYTE arg);

public Q_SLOTS:
    void setCurrentIndex(int arg);
    void setValue(UBYTE arg);
    void requestToggleExternalControl();
    void requestDisconnectExternalControl();

private Q_SLOTS:
    void driverValueChanged();

private:
    std::unique_ptr<cQtSignalSlotListBoxDriver> mDriver;
    QQmlVariantListModel* mDescriptions;
};
