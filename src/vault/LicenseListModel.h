#pragma once

#include "LicenseItem.h"
#include "LicenseRecords.h"
#include "RenewalOutlook.h"

#include <QAbstractListModel>
#include <QHash>

#include <vector>

namespace vantorel {

// The records a list shows (the store's filtered list), as a Qt model that changes by
// row removals, moves and insertions rather than by a reset, so a list keeps its place
// while the user types a search or edits a record.
class LicenseListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        AppNameRole,
        DisplayNameRole,
        CompanyRole,
        EmailRole,
        TagsRole,
        IsFavoriteRole,
        HasLicenseKeyRole,
        LicenseKeyRole,
        IconFilenameRole,
        SubtitleRole,
        TagLineRole,
        InitialsRole,
        UpdatedAtRole,
        RenewsSoonRole,
    };

    explicit LicenseListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows these positions of `items`. The model keeps a reference to `items`, which
    // must outlive it and be passed again on every change. Without `recordsChanged` (a new
    // search over the same records) the rows shown keep their data.
    void update(const LicenseRecords &items, const std::vector<int> &positions,
                bool recordsChanged = true);
    // What "renews soon" is reckoned against; every row's mark follows a change.
    void setRenewalWindow(const RenewalWindow &window);
    // The record of a row; nothing outside the model's rows.
    std::optional<LicenseItem> itemAt(int row) const;
    // For keyboard navigation: the row showing a record (-1 when none), a row's record id.
    Q_INVOKABLE int rowOf(const QString &id) const;
    Q_INVOKABLE QString idAt(int row) const;

    // More changed runs than this and a reset is cheaper than the separate signals.
    static constexpr std::size_t maxIncrementalRuns = 2000;

signals:
    void countChanged();

private:
    // Where each row's record stands in `items` now, -1 for one that is gone.
    std::vector<int> currentPositions(const LicenseRecords &items) const;
    // Puts the kept rows in the order of `target` (the same rows), by one move or a reset.
    bool reorder(const std::vector<int> &target);
    void reset(const LicenseRecords &items, const std::vector<int> &positions);

    const LicenseRecords *m_items = nullptr;
    RenewalWindow m_renewalWindow;
    std::vector<int> m_rows;      // positions in *m_items, one per row
    std::vector<QUuid, HugePageAllocator<QUuid>> m_rowIds; // the record of each row, as of the last update
};

} // namespace vantorel
