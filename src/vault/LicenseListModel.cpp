/*
 * Keeps a list view's rows in step with a filtered selection of records by sending removals, moves
 * and insertions instead of a reset. Each row holds a position into the shared LicenseRecords and
 * the id that record had at the last update. update() first maps the old rows to current positions
 * by id, then removes runs of rows that are no longer listed, working from the end. It then puts
 * the survivors in order through reorder() and inserts the new runs in order. When the changed
 * runs exceed maxIncrementalRuns, or the survivors need more than a short series of moves, the
 * model resets. data(), itemAt() and idAt() read records through the stored pointer, so update()
 * must be given the records again after every change.
 */
#include "LicenseListModel.h"

#include "LicensePresentation.h"

#include <algorithm>

namespace vantorel {

LicenseListModel::LicenseListModel(QObject *parent) : QAbstractListModel(parent) {}

void LicenseListModel::setRenewalWindow(const RenewalWindow &window)
{
    // Equal windows leave every mark as it was, so no signal is sent.
    if (window == m_renewalWindow)
        return;
    m_renewalWindow = window;
    // Only the renews-soon role is announced, and only when there are rows to name a range over.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {RenewsSoonRole});
}

int LicenseListModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: only the invisible root has children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LicenseListModel::rowOf(const QString &id) const
{
    // A text that does not parse as a UUID gives a null one and so no row.
    const QUuid uuid(id);
    if (uuid.isNull())
        return -1;
    // Linear search over the ids stored at the last update, so a record added since then but not
    // yet listed gives -1.
    const auto found = std::find(m_rowIds.begin(), m_rowIds.end(), uuid);
    return found == m_rowIds.end() ? -1 : int(found - m_rowIds.begin());
}

QString LicenseListModel::idAt(int row) const
{
    // The id is read from the records, not from m_rowIds; a row out of range, no records yet, or a
    // position past the records' end gives an empty text.
    if (!m_items || row < 0 || row >= int(m_rows.size()) || std::size_t(m_rows[std::size_t(row)]) >= m_items->size())
        return QString();
    return canonicalUuidText(m_items->id(std::size_t(m_rows[std::size_t(row)])));
}

std::optional<LicenseItem> LicenseListModel::itemAt(int row) const
{
    if (!m_items || row < 0 || row >= int(m_rows.size()))
        return std::nullopt;
    const auto position = std::size_t(m_rows[std::size_t(row)]);
    if (position >= m_items->size())
        return std::nullopt;
    return (*m_items)[position];
}

QVariant LicenseListModel::data(const QModelIndex &index, int role) const
{
    // Every role goes through itemAt, so an index outside the rows gives an empty QVariant.
    const std::optional<LicenseItem> item = itemAt(index.row());
    if (!item)
        return {};
    switch (role) {
    case IdRole: return item->idText();
    case AppNameRole: return item->appName;
    case Qt::DisplayRole:
    case DisplayNameRole: return item->displayName();
    case CompanyRole: return item->company;
    case EmailRole: return item->email;
    case TagsRole: return item->tags;
    case IsFavoriteRole: return item->isFavorite;
    case HasLicenseKeyRole: return item->hasLicenseKey();
    case LicenseKeyRole: return item->licenseKey;
    case IconFilenameRole: return item->iconFilename.value_or(QString());
    case SubtitleRole: return LicensePresentation::subtitle(*item);
    case TagLineRole: return LicensePresentation::tagLine(*item);
    case InitialsRole: return LicensePresentation::initials(*item);
    case UpdatedAtRole: return item->updatedAt.secondsSinceReferenceDate();
    // False for a record without a renewal date; otherwise reckoned against the window that
    // setRenewalWindow last set.
    case RenewsSoonRole: return item->renewalDate && RenewalOutlook::of(*item->renewalDate, m_renewalWindow).isSoon;
    default: return {};
    }
}

QHash<int, QByteArray> LicenseListModel::roleNames() const
{
    return {
        {IdRole, "id"},
        {AppNameRole, "appName"},
        {DisplayNameRole, "displayName"},
        {CompanyRole, "company"},
        {EmailRole, "email"},
        {TagsRole, "tags"},
        {IsFavoriteRole, "isFavorite"},
        {HasLicenseKeyRole, "hasLicenseKey"},
        {LicenseKeyRole, "licenseKey"},
        {IconFilenameRole, "iconFilename"},
        {SubtitleRole, "subtitle"},
        {TagLineRole, "tagLine"},
        {InitialsRole, "initials"},
        {UpdatedAtRole, "updatedAt"},
        {RenewsSoonRole, "renewsSoon"},
    };
}

std::vector<int> LicenseListModel::currentPositions(const LicenseRecords &items) const
{
    // Records keep their positions unless some were inserted or erased before them (a
    // deletion, a load): checked row by row, and only then found again by identity.
    std::vector<int> current = m_rows;
    // Fast path: each row's old position still holds the record with that row's id. The mutable
    // counter walks m_rowIds alongside m_rows.
    const bool kept = std::all_of(current.begin(), current.end(), [&, row = std::size_t(0)](int position) mutable {
        return std::size_t(position) < items.size() && items.id(std::size_t(position)) == m_rowIds[row++];
    });
    if (kept)
        return current;
    // Otherwise each id is looked up in a map built over all records; a repeated id maps to its
    // last position, and a missing one maps to -1.
    QHash<QUuid, int> positionOfId;
    positionOfId.reserve(qsizetype(items.size()));
    for (std::size_t i = 0; i < items.size(); ++i)
        positionOfId.insert(items.id(i), int(i));
    for (std::size_t row = 0; row < current.size(); ++row)
        current[row] = positionOfId.value(m_rowIds[row], -1);
    return current;
}

void LicenseListModel::reset(const LicenseRecords &items, const std::vector<int> &positions)
{
    const int oldCount = int(m_rows.size());
    beginResetModel();
    m_rows = positions;
    m_rowIds.clear();
    m_rowIds.reserve(positions.size());
    // Every position must lie inside items, since an id is read for each one.
    for (int position : positions)
        m_rowIds.push_back(items.id(std::size_t(position)));
    endResetModel();
    if (oldCount != int(m_rows.size()))
        emit countChanged();
}

bool LicenseListModel::reorder(const std::vector<int> &target)
{
    // first is the first row that differs from target; if none differs, the order already matches.
    std::size_t first = 0;
    while (first < target.size() && m_rows[first] == target[first])
        ++first;
    if (first == target.size())
        return true;
    // Row first differs, so this backward scan stops at first at the latest, which keeps last >=
    // first.
    std::size_t last = target.size() - 1;
    while (m_rows[last] == target[last])
        --last;
    const auto rows = m_rows.begin();
    const auto wanted = target.begin();
    const auto at = [](auto begin, std::size_t offset) { return begin + std::ptrdiff_t(offset); };
    // An edit or a favourite moves one record: down, when the rows after it moved up by one...
    if (m_rows[first] == target[last] && std::equal(at(rows, first + 1), at(rows, last + 1), at(wanted, first))) {
        // The destination is the index the row lands before, counted before the move, hence last +
        // 1. Example: rows [4,6,8], target [6,8,4]: first 0, last 2, and row 0 goes before 3.
        beginMoveRows({}, int(first), int(first), {}, int(last + 1));
        // The same rotation on m_rows and m_rowIds keeps each id beside its position.
        std::rotate(at(rows, first), at(rows, first + 1), at(rows, last + 1));
        std::rotate(at(m_rowIds.begin(), first), at(m_rowIds.begin(), first + 1), at(m_rowIds.begin(), last + 1));
        endMoveRows();
        return true;
    }
    // ...or up, when they moved down by one.
    if (m_rows[last] == target[first] && std::equal(at(rows, first), at(rows, last), at(wanted, first + 1))) {
        // Example: rows [5,7,9], target [9,5,7]: first 0, last 2, and row 2 moves to row 0.
        beginMoveRows({}, int(last), int(last), {}, int(first));
        std::rotate(at(rows, first), at(rows, last), at(rows, last + 1));
        std::rotate(at(m_rowIds.begin(), first), at(m_rowIds.begin(), last), at(m_rowIds.begin(), last + 1));
        endMoveRows();
        return true;
    }
    // Any other order on a short list is a series of moves, each bringing one row forward.
    if (target.size() > maxIncrementalRuns)
        return false;
    // Each pass brings target[i] forward from a later row. Rows before i already match, so the
    // search always finds it as long as target holds the same positions as m_rows.
    for (std::size_t i = first; i <= last; ++i) {
        if (m_rows[i] == target[i])
            continue;
        std::size_t from = i + 1;
        while (m_rows[from] != target[i])
            ++from;
        beginMoveRows({}, int(from), int(from), {}, int(i));
        std::rotate(at(rows, i), at(rows, from), at(rows, from + 1));
        std::rotate(at(m_rowIds.begin(), i), at(m_rowIds.begin(), from), at(m_rowIds.begin(), from + 1));
        endMoveRows();
    }
    return true;
}

void LicenseListModel::update(const LicenseRecords &items, const std::vector<int> &positions,
                              bool recordsChanged)
{
    const int oldCount = int(m_rows.size());
    // Set before any signal, so that data() called during the signals reads these records.
    m_items = &items;
    std::vector<int> current = currentPositions(items);

    std::vector<char> listed(items.size(), 0); // by position: shown after this update
    for (int position : positions)
        listed[std::size_t(position)] = 1;
    // A row stays when its record still exists and is in the new list.
    auto staysAt = [&](std::size_t row) { return current[row] >= 0 && listed[std::size_t(current[row])]; };

    // Count the runs of removed and inserted rows first: beyond a limit, reset.
    std::size_t runs = 0;
    // A removed run starts at a row that goes while the row before it stays. Example: the pattern
    // stay, go, go, stay, go counts two runs.
    for (std::size_t row = 0; row < current.size(); ++row)
        if (!staysAt(row) && (row == 0 || staysAt(row - 1)))
            ++runs;
    // kept marks the positions of surviving rows; a listed position that is not kept is an
    // insertion.
    std::vector<char> kept(items.size(), 0);
    for (std::size_t row = 0; row < current.size(); ++row)
        if (staysAt(row))
            kept[std::size_t(current[row])] = 1;
    // An inserted run starts at a new position that opens the list or follows a kept one.
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (!kept[std::size_t(positions[i])] && (i == 0 || kept[std::size_t(positions[i - 1])]))
            ++runs;
    if (runs > maxIncrementalRuns)
        return reset(items, positions);

    // Rows map to the new positions from here on, so data() stays valid between signals.
    m_rows = std::move(current);

    // 1. Remove the rows whose record is gone or no longer listed, last run first.
    for (std::size_t end = m_rows.size(); end > 0;) {
        // A row that stays only narrows the scan. Removing from the end keeps the indices of the
        // rows not yet visited valid.
        if (m_rows[end - 1] >= 0 && listed[std::size_t(m_rows[end - 1])]) {
            --end;
            continue;
        }
        // Extend the run backwards over every adjacent row that also goes.
        std::size_t first = end - 1;
        while (first > 0 && !(m_rows[first - 1] >= 0 && listed[std::size_t(m_rows[first - 1])]))
            --first;
        beginRemoveRows({}, int(first), int(end - 1));
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(first), m_rows.begin() + std::ptrdiff_t(end));
        m_rowIds.erase(m_rowIds.begin() + std::ptrdiff_t(first), m_rowIds.begin() + std::ptrdiff_t(end));
        endRemoveRows();
        end = first;
    }

    // 2. The remaining rows in their new order: a new search keeps it, a change moves one row.
    std::vector<int> target;
    // The surviving positions in the new list's order: the same set as m_rows after the removals,
    // as reorder requires.
    target.reserve(m_rows.size());
    for (int position : positions)
        if (kept[std::size_t(position)])
            target.push_back(position);
    if (!reorder(target))
        return reset(items, positions);

    // 3. Insert the newly listed rows, run by run.
    std::size_t row = 0;
    for (std::size_t i = 0; i < positions.size();) {
        // A row already in place: both walks advance.
        if (row < m_rows.size() && m_rows[row] == positions[i]) {
            ++row;
            ++i;
            continue;
        }
        // Otherwise positions[i] is new, and the run extends over the following positions that are
        // also new.
        std::size_t last = i;
        while (last + 1 < positions.size() && !kept[std::size_t(positions[last + 1])])
            ++last;
        // Example: rows [3,8], positions [3,5,6,8]: at i 1 and row 1, the run 5,6 is inserted as
        // rows 1 and 2.
        beginInsertRows({}, int(row), int(row + (last - i)));
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(row), positions.begin() + std::ptrdiff_t(i),
                      positions.begin() + std::ptrdiff_t(last + 1));
        // Filled where they go: a list of a whole vault built aside would be fresh memory too.
        auto id = m_rowIds.insert(m_rowIds.begin() + std::ptrdiff_t(row), last - i + 1, QUuid());
        for (std::size_t k = i; k <= last; ++k)
            *id++ = items.id(std::size_t(positions[k]));
        endInsertRows();
        row += last - i + 1;
        i = last + 1;
    }

    // Records may have changed in place (an edit, a favourite): views re-read what they show.
    if (recordsChanged && !m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    // Compared with the row count before this update.
    if (oldCount != int(m_rows.size()))
        emit countChanged();
}

} // namespace vantorel
