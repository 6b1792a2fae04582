/*
 * Exports renewal dates as an iCalendar file through the shared TransferActivity.
 * requestRenewalsExport() checks that there is something to export and signals the view to pick a
 * file. exportRenewalsTo() copies the records, writes the file in the activity's first callback
 * and reports in its second.
 */
#include "RenewalsExportFlow.h"

#include "platform/linux/AtomicFile.h"
#include "vault/RenewalCalendar.h"

#include <QFileInfo>

#include <memory>

namespace vantorel {

RenewalsExportFlow::RenewalsExportFlow(TransferActivity &activity, LicenseStore &store, const Clock &clock,
                                       QObject *parent)
    : QObject(parent), m_activity(activity), m_store(store), m_clock(clock)
{
}

void RenewalsExportFlow::requestRenewalsExport()
{
    // Both steps return silently when the activity cannot begin.
    if (!m_activity.canBegin())
        return;
    if (RenewalCalendar::eventCount(m_store.items().values()) == 0)
        return m_activity.finish(tr("No Renewal Dates"),
                                 tr("None of your licenses has a renewal date. Give a license one in its "
                                                "editor, then export the renewals."));
    emit renewalsExportAllowed();
}

void RenewalsExportFlow::exportRenewalsTo(const QUrl &file)
{
    if (!m_activity.canBegin())
        return;
    // Only what the calendar shows leaves the vault: never a key or the notes.
    auto renewing = std::make_shared<std::vector<LicenseItem>>();
    // Records are copied with key and notes cleared, so the write never holds either; records
    // without a renewal date are left out.
    for (const LicenseItem &item : m_store.items()) {
        if (!item.renewalDate)
            continue;
        LicenseItem shown = item;
        shown.licenseKey.clear();
        shown.notes.clear();
        renewing->push_back(std::move(shown));
    }
    // The reminder days and the current time are read now and captured by value, so the write does
    // not touch the store or the clock.
    const int reminderDays = m_store.renewalWindow().reminderDays;
    const Timestamp now = m_clock.now();
    // Shared pointers let both callbacks reach the copies and the result, whichever of them runs
    // last.
    auto written = std::make_shared<Result<void, AtomicFile::Failure>>();
    const QString path = file.toLocalFile();
    m_activity.run(
        tr("Exporting…"),
        [renewing, written, path, reminderDays, now] {
            *written = AtomicFile::write(path, RenewalCalendar::write(*renewing, reminderDays, now), 0600);
        },
        [this, renewing, written, path] {
            // A failed write shows its own description; on success the count is of calendar events
            // taken from the copies.
            if (!*written)
                return m_activity.finish(tr("Export Failed"), written->error().description);
            m_activity.finish(
                tr("Export Renewals"),
                tr("Exported %Ln renewal dates to \"%1\". Calendar applications import it as all-day events.", nullptr,
                   int(RenewalCalendar::eventCount(*renewing)))
                    .arg(QFileInfo(path).fileName()));
        });
}

} // namespace vantorel
