/*
 * Edits the draft held by a LicenseStore for the editor view. Each setter copies the store's
 * draft, applies one change and writes it back only when it differs, so the store remains the one
 * holder of the draft and its draftChanged drives the view. Without a store, reads see an empty
 * draft and edits are dropped. The icon preview is cached per draft identity and icon state and
 * dropped when the store or its items change, and a moved date keeps its time of day.
 */
#include "LicenseEditor.h"

#include "DateText.h"
#include "LicenseCard.h"
#include "LicenseIconProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTime>

#include <algorithm>

namespace vantorel {

namespace {

// A new calendar day at the same local time of day, down to the stored fraction of a
// millisecond that QDateTime does not carry.
Timestamp onDate(Timestamp time, const QDate &date)
{
    // belowMilliseconds is what QDateTime's millisecond precision dropped from the stored seconds,
    // added back after the move: a time of 14:30:15.2504 moved to another day lands at
    // 14:30:15.2504 on that day.
    const QDateTime local = time.toDateTime().toLocalTime();
    const double belowMilliseconds = time.secondsSinceReferenceDate() - Timestamp::fromDateTime(local).secondsSinceReferenceDate();
    const Timestamp moved = Timestamp::fromDateTime(QDateTime(date, local.time(), Qt::LocalTime));
    return Timestamp(moved.secondsSinceReferenceDate() + belowMilliseconds);
}

// An import names its details in English, so a suggestion is taken in either language.
const char *const suggestedDetailSources[] = {
    QT_TRANSLATE_NOOP("vantorel::LicenseEditor", "Licensed To"),
    QT_TRANSLATE_NOOP("vantorel::LicenseEditor", "Version"),
    QT_TRANSLATE_NOOP("vantorel::LicenseEditor", "Order Number"),
    QT_TRANSLATE_NOOP("vantorel::LicenseEditor", "Seats"),
    QT_TRANSLATE_NOOP("vantorel::LicenseEditor", "Registration E-mail"),
    QT_TRANSLATE_NOOP("vantorel::LicenseEditor", "Download Link"),
};

} // namespace

LicenseEditor::LicenseEditor(QObject *parent) : QObject(parent) {}

void LicenseEditor::setStore(LicenseStore *store)
{
    if (m_store == store)
        return;
    // Every connection from the old store to this editor is dropped, so its signals stop reaching
    // it.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    // A preview cached for the old store's draft would be stale.
    forgetPreview();
    if (m_store) {
        connect(m_store, &LicenseStore::draftChanged, this, &LicenseEditor::draftChanged);
        // A save may replace the stored picture under the same file name.
        connect(m_store, &LicenseStore::itemsChanged, this, [this] {
            forgetPreview();
            emit draftChanged();
        });
    }
    // draftChanged is emitted too, because every property derived from the draft now reads the new
    // store.
    emit storeChanged();
    emit draftChanged();
}

const LicenseDraft &LicenseEditor::draft() const
{
    // Without a store, reads return m_empty, an empty draft.
    return m_store ? m_store->draft() : m_empty;
}

template <typename Change>
void LicenseEditor::change(Change change)
{
    if (!m_store)
        return;
    LicenseDraft draft = m_store->draft();
    change(draft);
    // An unchanged draft is not written back, so a no-op edit, such as writing the same text,
    // never reaches setDraft.
    if (draft == m_store->draft())
        return;
    m_store->setDraft(draft);
}

// Dates are read in local time from the draft's timestamps.
QDate LicenseEditor::purchaseDate() const { return draft().purchaseDate.localDate(); }
QDate LicenseEditor::renewalDate() const { return draft().renewalDate.localDate(); }
QString LicenseEditor::purchaseDateText() const { return DateText::abbreviatedDate(draft().purchaseDate); }
QString LicenseEditor::renewalDateText() const { return DateText::abbreviatedDate(draft().renewalDate); }

void LicenseEditor::setAppName(const QString &value) { change([&](LicenseDraft &d) { d.appName = value; }); }
void LicenseEditor::setCompany(const QString &value) { change([&](LicenseDraft &d) { d.company = value; }); }
void LicenseEditor::setEmail(const QString &value) { change([&](LicenseDraft &d) { d.email = value; }); }
void LicenseEditor::setWebsite(const QString &value) { change([&](LicenseDraft &d) { d.website = value; }); }
void LicenseEditor::setTagText(const QString &value) { change([&](LicenseDraft &d) { d.tagText = value; }); }
void LicenseEditor::setLicenseKey(const QString &value) { change([&](LicenseDraft &d) { d.licenseKey = value; }); }
void LicenseEditor::setNotes(const QString &value) { change([&](LicenseDraft &d) { d.notes = value; }); }
void LicenseEditor::setHasPurchaseDate(bool value) { change([&](LicenseDraft &d) { d.hasPurchaseDate = value; }); }
void LicenseEditor::setHasRenewalDate(bool value) { change([&](LicenseDraft &d) { d.hasRenewalDate = value; }); }

template <typename Change>
void LicenseEditor::changeDetail(int row, Change change)
{
    // Rows out of range are ignored; a valid row is edited in place through change().
    if (row >= 0 && row < detailCount())
        this->change([&](LicenseDraft &d) { change(d.details[row]); });
}

QVariantList LicenseEditor::details() const
{
    return LicenseCard::detailRows(draft().details);
}

QStringList LicenseEditor::suggestedDetailNames()
{
    QStringList names;
    // Translated names, in the order of suggestedDetailSources.
    for (const char *source : suggestedDetailSources)
        names.append(tr(source));
    return names;
}

QStringList LicenseEditor::unusedDetailNames() const
{
    QStringList names;
    for (const char *source : suggestedDetailSources) {
        const QString name = tr(source);
        // A detail uses a suggestion when its trimmed name matches the translation or the English
        // source, ignoring case, so an imported " version " uses up Version.
        const QString english = QString::fromLatin1(source);
        const auto &details = draft().details;
        const bool used = std::any_of(details.begin(), details.end(), [&](const LicenseDetail &detail) {
            const QString stored = detail.name.trimmed();
            return stored.compare(name, Qt::CaseInsensitive) == 0 || stored.compare(english, Qt::CaseInsensitive) == 0;
        });
        if (!used)
            names.append(name);
    }
    return names;
}

int LicenseEditor::addDetail(const QString &name)
{
    if (!m_store)
        return -1;
    change([&](LicenseDraft &d) { d.details.append({name, {}, false}); });
    // Appending always changes the draft, so the new row is the last index.
    return detailCount() - 1;
}

int LicenseEditor::addDetailChoice(int choice)
{
    // A choice inside the unused suggestions names the detail after that suggestion; any other
    // choice adds a detail with an empty name.
    return addDetail(detailChoiceIsNamed(choice) ? unusedDetailNames().at(choice) : QString());
}

bool LicenseEditor::detailChoiceIsNamed(int choice) const
{
    return choice >= 0 && choice < unusedDetailNames().size();
}

QVariantList LicenseEditor::files() const
{
    return LicenseCard::fileRows(draft().files);
}

void LicenseEditor::addFile(const QUrl &file)
{
    if (!m_store)
        return;
    // A failed add reports the failure's description through the store's error message.
    if (auto added = m_store->addFileToDraft(file.toLocalFile()); !added)
        m_store->setErrorMessage(added.error().description);
}

void LicenseEditor::removeFile(int row)
{
    if (row >= 0 && row < draft().files.size())
        change([&](LicenseDraft &d) { d.files.removeAt(row); });
}

void LicenseEditor::removeDetail(int row)
{
    if (row >= 0 && row < detailCount())
        change([&](LicenseDraft &d) { d.details.removeAt(row); });
}

void LicenseEditor::moveDetail(int row, int to)
{
    // Both indexes must be existing rows; QList::move then shifts the rows between them.
    if (row >= 0 && row < detailCount() && to >= 0 && to < detailCount())
        change([&](LicenseDraft &d) { d.details.move(row, to); });
}

void LicenseEditor::setDetailName(int row, const QString &name) { changeDetail(row, [&](LicenseDetail &d) { d.name = name; }); }
void LicenseEditor::setDetailValue(int row, const QString &value) { changeDetail(row, [&](LicenseDetail &d) { d.value = value; }); }
void LicenseEditor::setDetailSecret(int row, bool secret) { changeDetail(row, [&](LicenseDetail &d) { d.secret = secret; }); }

void LicenseEditor::setPurchaseDate(const QDate &value)
{
    // An invalid date from the picker is ignored rather than moving the timestamp.
    if (value.isValid())
        change([&](LicenseDraft &d) { d.purchaseDate = onDate(d.purchaseDate, value); });
}

void LicenseEditor::setRenewalDate(const QDate &value)
{
    if (value.isValid())
        change([&](LicenseDraft &d) { d.renewalDate = onDate(d.renewalDate, value); });
}

QString LicenseEditor::title() const
{
    // An empty app name shows the new-record title.
    return draft().appName.isEmpty() ? newTitle() : editTitle();
}

QString LicenseEditor::iconStatus() const
{
    const LicenseDraft &d = draft();
    // A picture chosen in this session comes first and shows its file name; next a stored icon not
    // marked removed; otherwise the default status.
    if (d.selectedIconURL)
        return QFileInfo(d.selectedIconURL->path()).fileName();
    if (d.iconFilename && !d.removedIcon)
        return customIconStatus();
    return defaultIconStatus();
}

QString LicenseEditor::previewSource() const
{
    return preview().source;
}

bool LicenseEditor::hasPreview() const
{
    return preview().readable;
}

const LicenseEditor::Preview &LicenseEditor::preview() const
{
    const LicenseDraft &d = draft();
    // The cached preview holds while the draft's id and its three icon fields are unchanged, so
    // other edits reuse it.
    if (m_preview && m_preview->id == d.id && m_preview->selectedIconURL == d.selectedIconURL
        && m_preview->iconFilename == d.iconFilename && m_preview->removedIcon == d.removedIcon)
        return *m_preview;

    Preview preview{d.id, d.selectedIconURL, d.iconFilename, d.removedIcon, {}, false};
    // The chosen file comes first, then the stored icon unless removed; with neither, the source
    // is empty and readable is false.
    if (m_store && d.selectedIconURL) {
        preview.source = LicenseIconProvider::fileSource(d.selectedIconURL->toLocalFile());
        preview.readable = !m_store->iconStorage().image(d.selectedIconURL).isNull();
    } else if (m_store && !d.removedIcon && d.iconFilename) {
        // The record's last save versions the address, so a replaced picture is read anew.
        const auto stored = m_store->item(d.id);
        // A record not stored yet versions the address by its creation time.
        preview.source = LicenseIconProvider::storedIconSource(*d.iconFilename, stored ? stored->updatedAt : d.createdAt);
        preview.readable = !m_store->iconStorage().image(d.iconFilename).isNull();
    }
    // An unreadable picture gives no source, so the view never loads a broken image.
    if (!preview.readable)
        preview.source.clear();
    m_preview = std::move(preview);
    return *m_preview;
}

void LicenseEditor::forgetPreview()
{
    m_preview.reset();
}

void LicenseEditor::chooseIcon(const QUrl &file)
{
    // Only valid local file URLs are accepted.
    if (file.isValid() && file.isLocalFile())
        change([&](LicenseDraft &d) { d.chooseIcon(file); });
}

void LicenseEditor::removeIcon()
{
    change([](LicenseDraft &d) { d.removeIcon(); });
}

QUrl LicenseEditor::iconStartFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The Pictures folder when it exists, otherwise the home folder.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir())
        return QUrl::fromLocalFile(pictures);
    return QUrl::fromLocalFile(QDir::homePath());
}

void LicenseEditor::save()
{
    // Saving needs a store and canSave().
    if (m_store && canSave())
        m_store->saveDraft();
}

void LicenseEditor::cancel()
{
    // Cancelling asks the store to hide the editor.
    if (m_store)
        m_store->setShowingEditor(false);
}

} // namespace vantorel
