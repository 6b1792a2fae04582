/*
 * Keeps one preference domain in memory as a JSON object, loaded once at construction, and writes
 * the whole object back after every change. Setters and remove go through set and save, and value
 * turns the stored JSON back into a typed DefaultsValue. If a file exists but does not parse as an
 * object, a flag is set so that the first save renames it aside before writing.
 */
#include "JsonDefaultsStore.h"

#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace vantorel {

namespace {

const QString dataKey = QStringLiteral("data");

DefaultsValue fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Undefined:
        return DefaultsValue::absent();
    case QJsonValue::Double:
        return DefaultsValue::fromNumber(json.toDouble());
    case QJsonValue::Bool:
        return DefaultsValue::fromBoolean(json.toBool());
    case QJsonValue::String:
        return DefaultsValue::fromString(json.toString());
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        // Only an object whose sole member is a "data" string with valid base64 reads as data.
        // {"data":"QUI="} gives the bytes "AB". An extra member or a decoding error gives other.
        if (object.size() == 1 && object.value(dataKey).isString()) {
            const auto decoded = QByteArray::fromBase64Encoding(object.value(dataKey).toString().toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                return DefaultsValue::fromData(*decoded);
        }
        return DefaultsValue::other();
    }
    default:
        return DefaultsValue::other();
    }
}

} // namespace

JsonDefaultsStore::JsonDefaultsStore(QString filePath) : m_filePath(std::move(filePath))
{
    load();
}

void JsonDefaultsStore::load()
{
    const QFileInfo info(m_filePath);
    // A dangling symlink reports that it does not exist, but it is still something at the path. It
    // falls through: isFile is false, so it is marked to be kept aside rather than written
    // through.
    if (!info.exists() && !info.isSymLink())
        return;
    QFile file(m_filePath);
    QJsonParseError error{};
    QJsonDocument document;
    if (info.isFile() && file.open(QIODevice::ReadOnly))
        document = QJsonDocument::fromJson(file.readAll(), &error);
    if (document.isObject() && error.error == QJsonParseError::NoError) {
        m_values = document.object();
        return;
    }
    // Unreadable or not a JSON object: defaults apply, and the file is kept for the user.
    m_keepAsideBeforeWrite = true;
}

DefaultsValue JsonDefaultsStore::value(const QString &key) const
{
    return fromJson(m_values.value(key));
}

void JsonDefaultsStore::setNumber(const QString &key, double value) { set(key, value); }
void JsonDefaultsStore::setBoolean(const QString &key, bool value) { set(key, value); }
void JsonDefaultsStore::setString(const QString &key, const QString &value) { set(key, value); }

void JsonDefaultsStore::setData(const QString &key, const QByteArray &value)
{
    set(key, QJsonObject{{dataKey, QString::fromLatin1(value.toBase64())}});
}

void JsonDefaultsStore::remove(const QString &key)
{
    // Removing an absent key writes nothing, so remove never creates a missing file.
    if (!m_values.contains(key))
        return;
    m_values.remove(key);
    save();
}

void JsonDefaultsStore::set(const QString &key, const QJsonValue &value)
{
    m_values.insert(key, value);
    save();
}

void JsonDefaultsStore::save()
{
    const QFileInfo info(m_filePath);
    if (!AtomicFile::makeFolder(info.absolutePath()))
        return;
    if (m_keepAsideBeforeWrite) {
        QString aside = m_filePath + QStringLiteral(".corrupt");
        // If foo.json.corrupt and foo.json.corrupt-2 already exist, the file goes to
        // foo.json.corrupt-3.
        for (int n = 2; QFileInfo::exists(aside); ++n)
            aside = m_filePath + QStringLiteral(".corrupt-%1").arg(n);
        // A failed rename is accepted only if the file has gone in the meantime. Otherwise the
        // flag stays set and the next save tries again.
        if (!QFile::rename(m_filePath, aside) && QFileInfo::exists(m_filePath))
            return; // never write over a file we could not keep
        m_keepAsideBeforeWrite = false;
    }
    (void)AtomicFile::write(m_filePath, QJsonDocument(m_values).toJson(QJsonDocument::Compact));
}

} // namespace vantorel
