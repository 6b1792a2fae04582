/*
 * Checks the two export flows on the transfer fixture's vault, which holds two records. A full
 * export works only right after an owner authentication that succeeds, and each such
 * authentication permits one exportTo call. The renewals export needs no authentication but
 * refuses to run while locked. Its calendar file leaves out keys, notes and records without a
 * renewal date, and carries an alarm only when reminder days are above zero. Every file written is
 * expected to have mode 0600, and each outcome is reported through lastMessage.
 */
#include "TransferFixture.h"

#include "vault/LicenseExport.h"

#include <QFile>
#include <QSignalSpy>

using namespace vantorel;

namespace {

using ExportFlowTest = fakes::TransferFixture;

TEST_F(ExportFlowTest, AnExportNeedsTheOwnerEachTimeAndOnlyTheOwnerCanReadIt)
{
    const QUrl target = file(QStringLiteral("licenses.json"));
    // With no authentication first, exportTo writes nothing.
    transfer->licenseExport()->exportTo(target, QStringLiteral("json"));
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(target.toLocalFile())) << "not without the owner";

    QSignalSpy authorized(transfer->licenseExport(), &ExportFlow::exportAuthorized);
    // With the second argument false the prompt does not succeed, so exportAuthorized is not
    // emitted and the following export writes nothing.
    authorize([this] { transfer->licenseExport()->requestExport(); }, false);
    EXPECT_EQ(authorized.count(), 0);
    EXPECT_EQ(authenticator.lastPrompt()->reason, AuthenticationManager::exportReason());
    transfer->licenseExport()->exportTo(target, QStringLiteral("json"));
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(target.toLocalFile()));

    authorize([this] { transfer->licenseExport()->requestExport(); });
    EXPECT_EQ(authorized.count(), 1);
    transfer->licenseExport()->exportTo(target, QStringLiteral("json"));
    transferRunner.waitForIdle();
    // The file's bytes must match the JSON form of the store's sorted items exactly.
    EXPECT_EQ(read(target), LicenseExport::toJson(store->sortedItems()));
    // 0600 means only the owning user can read or write the file.
    EXPECT_EQ(permissions(target), 0600u);
    EXPECT_TRUE(lastMessage().startsWith("Export: Exported 2 licenses to \"licenses.json\".")) << lastMessage().toStdString();

    const QUrl again = file(QStringLiteral("again.csv"));
    transfer->licenseExport()->exportTo(again, QStringLiteral("csv"));
    transferRunner.waitForIdle();
    // The authentication was used up by the JSON export, so this second export is refused.
    EXPECT_FALSE(QFile::exists(again.toLocalFile())) << "one authentication, one export";
}

TEST_F(ExportFlowTest, TheExportFormatFollowsTheSuffixElseTheFilter)
{
    struct Case {
        const char *file;
        int filter;
        const char *format;
    };
    // A recognised suffix decides the format, in any letter case ("a.CSV" gives csv); a name with
    // no suffix uses the filter index, where 1 gives json and 2 gives keepass-xml. ".txt" with
    // filter 0 gives csv.
    for (const Case &c : {Case{"a.json", 0, "json"}, Case{"a.CSV", 1, "csv"}, Case{"a", 1, "json"}, Case{"a.txt", 0, "csv"},
                        Case{"a.xml", 0, "keepass-xml"}, Case{"a", 2, "keepass-xml"}})
        EXPECT_EQ(ExportFlow::exportFormat(QUrl::fromLocalFile(QString::fromUtf8(c.file)), c.filter), c.format) << c.file;
}

TEST_F(ExportFlowTest, RenewalsGoToACalendarFileWithoutKeysOrNotes)
{
    QSignalSpy allowed(transfer->renewalsExport(), &RenewalsExportFlow::renewalsExportAllowed);
    transfer->renewalsExport()->requestRenewalsExport();
    EXPECT_EQ(allowed.count(), 0);
    // No record has a renewal date yet, so the export is not allowed and a message says why.
    EXPECT_TRUE(lastMessage().startsWith("No Renewal Dates: ")) << lastMessage().toStdString();

    LicenseDraft draft = LicenseDraft::from(store->items()[1], clock);
    draft.hasRenewalDate = true;
    // The renewal date is set ten days of seconds after the fake clock's current time.
    draft.renewalDate = Timestamp(clock.now().secondsSinceReferenceDate() + 10 * 86400.0);
    // This note must not appear in the calendar file.
    draft.notes = QStringLiteral("NOTE-7731");
    store->setDraft(draft);
    store->saveDraft();
    transfer->renewalsExport()->requestRenewalsExport();
    // Renewals are allowed without authentication.
    EXPECT_EQ(allowed.count(), 1) << "no owner's authentication: nothing secret leaves";

    const QUrl target = file(QStringLiteral("renewals.ics"));
    transfer->renewalsExport()->exportRenewalsTo(target);
    transferRunner.waitForIdle();
    const QByteArray written = read(target);
    EXPECT_TRUE(written.contains("SUMMARY:Beta renews"));
    // With the reminder setting as it stands here, the alarm triggers seven days before the
    // renewal.
    EXPECT_TRUE(written.contains("TRIGGER:-P7D")) << "the reminder days ahead";
    EXPECT_FALSE(written.contains("B-2"));
    EXPECT_FALSE(written.contains("NOTE-7731"));
    EXPECT_FALSE(written.contains("Alpha")) << "a record without a renewal date";
    EXPECT_EQ(permissions(target), 0600u);
    EXPECT_EQ(lastMessage(), "Export Renewals: Exported 1 renewal date to \"renewals.ics\". Calendar applications "
                             "import it as all-day events.");

    // With reminder days at zero, the file is rewritten with no alarm block.
    settings.setReminderDays(0);
    transfer->renewalsExport()->exportRenewalsTo(target);
    transferRunner.waitForIdle();
    EXPECT_FALSE(read(target).contains("BEGIN:VALARM")) << "reminders off, no alarm";

    // After locking, exportRenewalsTo writes no file.
    authentication->lock();
    const QUrl late = file(QStringLiteral("late.ics"));
    transfer->renewalsExport()->exportRenewalsTo(late);
    transferRunner.waitForIdle();
    EXPECT_FALSE(QFile::exists(late.toLocalFile())) << "not while locked";
}

} // namespace
