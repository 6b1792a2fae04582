/*
 * Runs an export in two steps: requestExport asks TransferActivity for authentication and sets a
 * one-shot grant, and exportTo spends it to serialise a snapshot of the sorted records in a
 * background step and write it atomically. A cancelled transfer withdraws the grant. exportFormat
 * and nameFilters tie the file chooser's choice to the format string exportTo reads.
 */
#include "ExportFlow.h"

#include "platform/SecretWipe.h"
#include "platform/linux/AtomicFile.h"
#include "vault/LicenseExport.h"

#include <QFileInfo>

#include <memory>

namespace vantorel {

ExportFlow::ExportFlow(TransferActivity &activity, LicenseStore &store, QObject *parent)
    : QObject(parent), m_activity(activity), m_store(store)
{
    connect(&m_activity, &TransferActivity::cancelled, this, [this] { m_granted = false; });
}

void ExportFlow::requestExport()
{
    m_activity.authorize(AuthenticationManager::exportReason(), [this] {
        m_granted = true;
        emit exportAuthorized();
    });
}

void ExportFlow::exportTo(const QUrl &file, const QString &format)
{
    if (!m_granted || !m_activity.canBegin())
        return;
    // The grant is spent before the work starts, so a second exportTo without a new authentication
    // returns at once.
    m_granted = false;
    const QString chosen = format;
    // The records are copied into shared storage that the background step serialises and the
    // finishing step counts; the background step captures only copies and shared pointers, never
    // this.
    auto items = std::make_shared<std::vector<LicenseItem>>(m_store.sortedItems());
    auto written = std::make_shared<Result<void, AtomicFile::Failure>>();
    const QString path = file.toLocalFile();
    m_activity.run(
        tr("Exporting…"),
        [items, written, path, chosen] {
            // Any format other than json and keepass-xml falls back to CSV.
            QByteArray data = chosen == u"json"          ? LicenseExport::toJson(*items)
                              : chosen == u"keepass-xml" ? LicenseExport::toKeePassXml(*items)
                                                         : LicenseExport::toCsv(*items);
            // Plain-text keys or not, only the owner may read the file.
            *written = AtomicFile::write(path, data, 0600);
            // The serialised keys are wiped once the write returns, whether it succeeded or
            // failed.
            wipeSecret(data);
        },
        [this, items, written, path] {
            if (!*written)
                return m_activity.finish(tr("Export Failed"), written->error().description);
            QString report = tr("Exported %Ln licenses to \"%1\". The file holds the keys in plain text: keep it "
                                "somewhere safe, or delete it once it has served.", nullptr, int(items->size()))
                                 .arg(QFileInfo(path).fileName());
            if (const QString leftOut = LicenseExport::filesLeftOutText(*items); !leftOut.isEmpty())
                report += QLatin1Char(' ') + leftOut;
            m_activity.finish(tr("Export"), report);
        });
}

QStringList ExportFlow::nameFilters()
{
    return {tr("CSV file (*.csv)"), tr("JSON file (*.json)"), tr("KeePass 2 XML file (*.xml)")};
}

QString ExportFlow::exportFormat(const QUrl &file, int filterIndex)
{
    const QString suffix = QFileInfo(file.toLocalFile()).suffix().toLower();
    if (suffix == u"json" || suffix == u"csv")
        return suffix;
    // For example "list.XML" lowers to "xml" and gives keepass-xml whatever the filter; "list.txt"
    // gives json with filter 1 and csv with filter 0.
    if (suffix == u"xml" || filterIndex == 2)
        return QStringLiteral("keepass-xml");
    return filterIndex == 1 ? QStringLiteral("json") : QStringLiteral("csv");
}

} // namespace vantorel
