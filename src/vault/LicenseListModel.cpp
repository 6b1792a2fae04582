#include "LicenseListModel.h"

#include "LicensePresentation.h"

#include <algorithm>

namespace vantorel {

LicenseListModel::LicenseListModel(QObject *parent) : QAbstractListModel(parent) {}

int LicenseListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LicenseListModel::rowOf(const QString &id) const
{
    const QUuid uuid(id);
    if (uuid.isNull())
        return -1;
    const auto found = std::find(m_rowIds.begin(), m_rowIds.end(), uuid);
    return found == m_rowIds.end() ? -1 : int(found - m_rowIds.begin());
}

QString LicenseListModel::idAt(int row) const
{
    const LicenseItem *item = itemAt(row);
    return item ? item->idText() : QString();
}

const LicenseItem *LicenseListModel::itemAt(int row) const
{
    if (!m_items || row < 0 || row >= int(m_rows.size()))
        return nullptr;
    const auto position = std::size_t(m_rows[std::size_t(row)]);
    return position < m_items->size() ? &(*m_items)[position] : nullptr;
}

QVariant LicenseListModel::data(const QModelIndex &index, int role) const
{
    const LicenseItem *item = itemAt(index.row());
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
    };
}

void LicenseListModel::rebuildIdIndex()
{
    m_positionOfId.clear();
    m_positionOfId.reserve(qsizetype(m_items->size()));
    for (std::size_t i = 0; i < m_items->size(); ++i)
        m_positionOfId.insert((*m_items)[i].id, int(i));
}

void LicenseListModel::update(const std::vector<LicenseItem> &items, const std::vector<int> &positions)
{
    const int oldCount = int(m_rows.size());
    m_items = &items;
    rebuildIdIndex();

    // Where each current row's record now stands; -1 when it is gone.
    std::vector<int> current(m_rowIds.size());
    for (std::size_t row = 0; row < m_rowIds.size(); ++row)
        current[row] = m_positionOfId.value(m_rowIds[row], -1);

    std::vector<int> rank(items.size(), -1); // place in the new rows, by position
    for (std::size_t i = 0; i < positions.size(); ++i)
        rank[std::size_t(positions[i])] = int(i);

    auto staysAt = [&](std::size_t row) { return current[row] >= 0 && rank[std::size_t(current[row])] >= 0; };

    // Count the runs of removed and inserted rows first: beyond a limit, reset.
    std::size_t runs = 0;
    for (std::size_t row = 0; row < current.size(); ++row)
        if (!staysAt(row) && (row == 0 || staysAt(row - 1)))
            ++runs;
    std::vector<char> kept(items.size(), 0);
    for (std::size_t row = 0; row < current.size(); ++row)
        if (staysAt(row))
            kept[std::size_t(current[row])] = 1;
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (!kept[std::size_t(positions[i])] && (i == 0 || kept[std::size_t(positions[i - 1])]))
            ++runs;

    auto reset = [&] {
        beginResetModel();
        m_rows = positions;
        m_rowIds.clear();
        m_rowIds.reserve(positions.size());
        for (int position : positions)
            m_rowIds.push_back(items[std::size_t(position)].id);
        endResetModel();
        if (oldCount != int(m_rows.size()))
            emit countChanged();
    };
    if (runs > maxIncrementalRuns)
        return reset();

    // Rows map to the new positions from here on, so data() stays valid between signals.
    m_rows = current;

    // 1. Remove the rows whose record is gone or no longer listed, last run first.
    for (std::size_t end = m_rows.size(); end > 0;) {
        if (staysAt(end - 1)) {
            --end;
            continue;
        }
        std::size_t first = end - 1;
        while (first > 0 && !staysAt(first - 1))
            --first;
        beginRemoveRows({}, int(first), int(end - 1));
        m_rows.erase(m_rows.begin() + std::ptrdiff_t(first), m_rows.begin() + std::ptrdiff_t(end));
        m_rowIds.erase(m_rowIds.begin() + std::ptrdiff_t(first), m_rowIds.begin() + std::ptrdiff_t(end));
        current.erase(current.begin() + std::ptrdiff_t(first), current.begin() + std::ptrdiff_t(end));
        endRemoveRows();
        end = first;
    }

    // 2. Put the remaining rows in the new order with moves (an edit or a favourite
    //    change moves one row); many moves at once are a reset.
    std::vector<int> target = m_rows;
    std::sort(target.begin(), target.end(), [&](int a, int b) { return rank[std::size_t(a)] < rank[std::size_t(b)]; });
    std::size_t misplaced = 0;
    for (std::size_t i = 0; i < target.size(); ++i)
        misplaced += target[i] != m_rows[i];
    if (misplaced > maxIncrementalRuns)
        return reset();
    for (std::size_t i = 0; i < target.size(); ++i) {
        if (m_rows[i] == target[i])
            continue;
        std::size_t from = i + 1;
        while (m_rows[from] != target[i])
            ++from;
        beginMoveRows({}, int(from), int(from), {}, int(i));
        std::rotate(m_rows.begin() + std::ptrdiff_t(i), m_rows.begin() + std::ptrdiff_t(from),
                    m_rows.begin() + std::ptrdiff_t(from + 1));
        std::rotate(m_rowIds.begin() + std::ptrdiff_t(i), m_rowIds.begin() + std::ptrdiff_t(from),
                    m_rowIds.begin() + std::ptrdiff_t(from + 1));
        endMoveRows();
    }

    // 3. Insert the newly listed rows, run by run.
    std::size_t row = 0;
    for (std::size_t i = 0; i < positions.size();) {
        if (row < m_rows.size() && m_rows[row] == positions[i]) {
            ++row;
            ++i;
            continue;
        }
        std::size_t last = i;
        while (last + 1 < positions.size() && !kept[std::size_t(positions[last + 1])])
            ++last;
        beginInsertRows({}, int(row), int(row + (last - i)));
        m_rows.insert(m_rows.begin() + std::ptrdiff_t(row), positions.begin() + std::ptrdiff_t(i),
                      positions.begin() + std::ptrdiff_t(last + 1));
        std::vector<QUuid> ids;
        for (std::size_t k = i; k <= last; ++k)
            ids.push_back(items[std::size_t(positions[k])].id);
        m_rowIds.insert(m_rowIds.begin() + std::ptrdiff_t(row), ids.begin(), ids.end());
        endInsertRows();
        row += last - i + 1;
        i = last + 1;
    }

    // Records may have changed in place (an edit, a favourite): views re-read what they show.
    if (!m_rows.empty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
    if (oldCount != int(m_rows.size()))
        emit countChanged();
}

} // namespace vantorel
