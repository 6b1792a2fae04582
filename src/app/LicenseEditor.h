#pragma once

#include "vault/LicenseStore.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The editor sheet's side of the store's draft: each field reads and writes the draft in
// place, and the sheet's rules (title, Save, icon preview and status) are decided here.
class LicenseEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantorel::LicenseStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString appName READ appName WRITE setAppName NOTIFY draftChanged)
    Q_PROPERTY(QString company READ company WRITE setCompany NOTIFY draftChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY draftChanged)
    Q_PROPERTY(QString website READ website WRITE setWebsite NOTIFY draftChanged)
    Q_PROPERTY(QString tagText READ tagText WRITE setTagText NOTIFY draftChanged)
    Q_PROPERTY(QString licenseKey READ licenseKey WRITE setLicenseKey NOTIFY draftChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY draftChanged)
    Q_PROPERTY(bool hasPurchaseDate READ hasPurchaseDate WRITE setHasPurchaseDate NOTIFY draftChanged)
    Q_PROPERTY(QDate purchaseDate READ purchaseDate WRITE setPurchaseDate NOTIFY draftChanged)
    Q_PROPERTY(bool hasRenewalDate READ hasRenewalDate WRITE setHasRenewalDate NOTIFY draftChanged)
    Q_PROPERTY(QDate renewalDate READ renewalDate WRITE setRenewalDate NOTIFY draftChanged)
    // The calendar's view of the two days: midnight UTC of the local calendar date.
    Q_PROPERTY(QDateTime purchaseDay READ purchaseDay NOTIFY draftChanged)
    Q_PROPERTY(QDateTime renewalDay READ renewalDay NOTIFY draftChanged)
    Q_PROPERTY(QString purchaseDateText READ purchaseDateText NOTIFY draftChanged)
    Q_PROPERTY(QString renewalDateText READ renewalDateText NOTIFY draftChanged)
    Q_PROPERTY(QString title READ title NOTIFY draftChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY draftChanged)
    Q_PROPERTY(QString iconStatus READ iconStatus NOTIFY draftChanged)
    Q_PROPERTY(QString previewSource READ previewSource NOTIFY draftChanged)
    Q_PROPERTY(bool hasPreview READ hasPreview NOTIFY draftChanged)
    // The draft's details in order, each {name, value, secret}; rows come and go with
    // detailCount, so typing into one does not rebuild the rows.
    Q_PROPERTY(QVariantList details READ details NOTIFY draftChanged)
    Q_PROPERTY(int detailCount READ detailCount NOTIFY draftChanged)
    // The common names not used yet, offered when a detail is added, then "Other…".
    Q_PROPERTY(QStringList unusedDetailNames READ unusedDetailNames NOTIFY draftChanged)
    Q_PROPERTY(QStringList detailChoices READ detailChoices NOTIFY draftChanged)
    // The draft's files in order, each {name, sizeText}.
    Q_PROPERTY(QVariantList files READ files NOTIFY draftChanged)

public:
    static QString newTitle() { return tr("New License"); }
    static QString editTitle() { return tr("Edit License"); }
    static QString customIconStatus() { return tr("Custom icon saved"); }
    static QString defaultIconStatus() { return tr("Default initials icon"); }
    // The picker's file types in order, all five at once first (as the platform's own panel
    // offers them), then each alone.
    static QStringList iconNameFilters()
    {
        return {tr("Icon images (*.png *.jpg *.jpeg *.heic *.heif *.icns *.tif *.tiff "
                   "*.PNG *.JPG *.JPEG *.HEIC *.HEIF *.ICNS *.TIF *.TIFF)"),
                tr("PNG image (*.png *.PNG)"),
                tr("JPEG image (*.jpg *.jpeg *.JPG *.JPEG)"),
                tr("HEIC image (*.heic *.heif *.HEIC *.HEIF)"),
                tr("ICNS image (*.icns *.ICNS)"),
                tr("TIFF image (*.tif *.tiff *.TIF *.TIFF)")};
    }
    Q_PROPERTY(QStringList iconNameFilters READ iconFilters CONSTANT)
    // The detail names the editor offers, in the user's language.
    static QStringList suggestedDetailNames();

    explicit LicenseEditor(QObject *parent = nullptr);

    LicenseStore *store() const { return m_store; }
    void setStore(LicenseStore *store);

    QString appName() const { return draft().appName; }
    QString company() const { return draft().company; }
    QString email() const { return draft().email; }
    QString website() const { return draft().website; }
    QString tagText() const { return draft().tagText; }
    QString licenseKey() const { return draft().licenseKey; }
    QString notes() const { return draft().notes; }
    bool hasPurchaseDate() const { return draft().hasPurchaseDate; }
    QDate purchaseDate() const;
    bool hasRenewalDate() const { return draft().hasRenewalDate; }
    QDate renewalDate() const;
    QDateTime purchaseDay() const { return QDateTime(purchaseDate(), QTime(0, 0), Qt::UTC); }
    QDateTime renewalDay() const { return QDateTime(renewalDate(), QTime(0, 0), Qt::UTC); }
    // The pickers' abbreviated dates, such as "Apr 25, 2024".
    QString purchaseDateText() const;
    QString renewalDateText() const;

    void setAppName(const QString &value);
    void setCompany(const QString &value);
    void setEmail(const QString &value);
    void setWebsite(const QString &value);
    void setTagText(const QString &value);
    void setLicenseKey(const QString &value);
    void setNotes(const QString &value);
    void setHasPurchaseDate(bool value);
    void setHasRenewalDate(bool value);
    // A picked date moves to that calendar day and keeps the time of day.
    void setPurchaseDate(const QDate &value);
    void setRenewalDate(const QDate &value);

    // "Edit License" once the name as typed is not empty, else "New License".
    QString title() const;
    bool canSave() const { return draft().canSave(); }
    QString iconStatus() const;
    // The preview's image address; "" when there is nothing to preview.
    QString previewSource() const;
    // A preview image can be read (Remove is offered only then).
    bool hasPreview() const;
    QStringList iconFilters() const { return iconNameFilters(); }
    QVariantList details() const;
    int detailCount() const { return int(draft().details.size()); }
    QStringList unusedDetailNames() const;

    static inline const QString otherDetailChoice = QStringLiteral("Other\u2026");
    QStringList detailChoices() const { return unusedDetailNames() << otherDetailChoice; }

    // A detail at the end, named `name` (which may be empty); returns its row.
    Q_INVOKABLE int addDetail(const QString &name);
    // A detail named by the choice of detailChoices, unnamed for "Other…"; returns its row.
    Q_INVOKABLE int addDetailChoice(int choice);
    // The choice brings a name, so the value is what the user types next.
    Q_INVOKABLE bool detailChoiceIsNamed(int choice) const;
    Q_INVOKABLE void removeDetail(int row);
    // Moves the row to `to`; a row or a place outside the list changes nothing.
    Q_INVOKABLE void moveDetail(int row, int to);
    Q_INVOKABLE void setDetailName(int row, const QString &name);
    Q_INVOKABLE void setDetailValue(int row, const QString &value);
    Q_INVOKABLE void setDetailSecret(int row, bool secret);

    QVariantList files() const;
    // Stores the chosen file, encrypted, for the draft; a refusal shows as the store's message.
    Q_INVOKABLE void addFile(const QUrl &file);
    Q_INVOKABLE void removeFile(int row);

    Q_INVOKABLE void chooseIcon(const QUrl &file);
    // Where the icon chooser opens: the user's Pictures folder, else the home folder.
    Q_INVOKABLE static QUrl iconStartFolder();
    Q_INVOKABLE void removeIcon();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();

signals:
    void storeChanged();
    void draftChanged();

private:
    // What the preview shows depends only on the draft's icon fields and the record's last
    // save; reading the picture is kept for as long as those stay the same.
    struct Preview {
        QUuid id;
        std::optional<QUrl> selectedIconURL;
        std::optional<QString> iconFilename;
        bool removedIcon = false;
        QString source;
        bool readable = false;
    };

    const LicenseDraft &draft() const;
    template <typename Change>
    void change(Change change);
    template <typename Change>
    void changeDetail(int row, Change change);
    const Preview &preview() const;
    void forgetPreview();

    QPointer<LicenseStore> m_store;
    LicenseDraft m_empty;
    mutable std::optional<Preview> m_preview;
};

} // namespace vantorel
