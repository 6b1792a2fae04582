#pragma once

#include "platform/DefaultsStore.h"

#include <QJsonObject>

namespace vantorel {

// A preferences domain kept as one JSON object in one file (0600, folder 0700).
// Numbers, Booleans and strings are JSON values; data is {"data": "<base64>"}.
// Each set rewrites the whole file atomically. A file that cannot be parsed reads as
// empty and is kept beside as "<name>.corrupt" before the first write replaces it.
class JsonDefaultsStore final : public DefaultsStore {
public:
    explicit JsonDefaultsStore(QString filePath);

    DefaultsValue value(const QString &key) const override;
    void setNumber(const QString &key, double value) override;
    void setBoolean(const QString &key, bool value) override;
    void setString(const QString &key, const QString &value) override;
    void setData(const QString &key, const QByteArray &value) override;
    void remove(const QString &key) override;

    QString filePath() const { return m_filePath; }

private:
    void load();
    void set(const QString &key, const QJsonValue &value);
    void save();

    QString m_filePath;
    QJsonObject m_values;
    bool m_keepAsideBeforeWrite = false;
};

} // namespace vantorel
