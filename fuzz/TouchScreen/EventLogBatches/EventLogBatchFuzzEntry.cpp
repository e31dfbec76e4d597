#include "fuzz/TouchScreen/EventLogBatches/EventLogBatchFuzzEntry.h"

#include "fuzz/FuzzByteReader.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"

#include <QSet>

namespace {

// Sources 0 to 5 and some beyond, either side.
eEventLogSources Source(cFuzzByteReader& reader)
{
    return eEventLogSources(int(qint8(reader.Byte())));
}

sTraceEvent Event(cFuzzByteReader& reader)
{
    sTraceEvent event;
    event.mLevel = int(qint8(reader.Byte()));
    const UWORD time = reader.Word();
    // A zero time is no time at all; the others cluster, so that equal times are common.
    if (time != 0)
        event.mDateTime = QDateTime(QDate(2024, 3, 5), QTime(0, 0)).addSecs(time % 512);
    const auto text = reader.Bytes(reader.Byte() % 32);
    event.SetText(reinterpret_cast<const char*>(text.first), int(text.second));
    return event;
}

QList<sTraceEvent> Batch(cFuzzByteReader& reader)
{
    QList<sTraceEvent> events;
    // Up to 255 events, enough to push a source past its 100 rows in one batch.
    const int count = reader.Byte();
    for (int n = 0; n < count && !reader.AtEnd(); ++n)
        events << Event(reader);
    return events;
}

bool ViewIsConsistent(cEventLogForm& form)
{
    QSet<cAbstractListItem*> inView;
    for (int source = 0; source < cEventLogForm::kSourceCount; ++source) {
        const QList<cEventLogListItem*> rows = form.RowsOfView(eEventLogSources(source));
        if (rows.size() > cEventLogForm::kMaximumRowsPerSource)
            return false;
        for (cEventLogListItem* row : rows)
            inView.insert(row);
    }
    for (cAbstractListItem* item : form.GetListbox()->Items())
        if (!inView.contains(item))
            return false;
    return true;
}

} // namespace

bool RunEventLogBatchFuzzInput(cEventLogForm& form, const UBYTE* data, size_t size)
{
    cFuzzByteReader reader(data, size);
    const QString tag = QStringLiteral("Korvo");
    bool consistent = true;
    while (!reader.AtEnd()) {
        const UBYTE step = reader.Byte();
        switch (step & 7) {
        case 0: form.EventSlot(Event(reader), Source(reader), tag); break;
        case 1: {
            const QList<sTraceEvent> events = Batch(reader);
            form.RecentEventsSlot(events, (step & 8) != 0, Source(reader), tag);
            break;
        }
        case 2: {
            const QList<sTraceEvent> events = Batch(reader);
            form.HistoricEventsSlot(events, (step & 8) != 0, Source(reader), tag);
            break;
        }
        case 3: form.ClearLogs(Source(reader)); break;
        case 4: form.ChangeFormType(eEventFormType(int(qint8(reader.Byte())))); break;
        case 5: form.CentreOnMostRecentError(Source(reader)); break;
        case 6: form.GetListbox()->SetSelectedIndex(int(qint8(reader.Byte()))); break;
        default: form.AboutToHideForm(); break;
        }
        const int type = int(form.GetFormType());
        if ((type == 0 || type == 1) && !ViewIsConsistent(form))
            consistent = false;
    }
    form.ChangeFormType(EVENT_FORM_TYPE_HISTORY);
    for (int source = 0; source < cEventLogForm::kSourceCount; ++source) {
        form.RecentEventsSlot({}, true, eEventLogSources(source), tag);
        form.HistoricEventsSlot({}, true, eEventLogSources(source), tag);
        form.ClearLogs(eEventLogSources(source));
    }
    return consistent && form.GetListbox()->Count() == 0;
}
