#pragma once

#include <QByteArray>
#include <QString>

namespace vantorel {

// One typed preference value as the store holds it.
struct DefaultsValue {
    enum class Kind { Absent, Number, Boolean, String, Data, Other };

    Kind kind = Kind::Absent;
    double number = 0.0;
    bool boolean = false;
    QString string;
    QByteArray data;

    static DefaultsValue absent() { return {}; }
    static DefaultsValue fromNumber(double v) { DefaultsValue d; d.kind = Kind::Number; d.number = v; return d; }
    static DefaultsValue fromBoolean(bool v) { DefaultsValue d; d.kind = Kind::Boolean; d.boolean = v; return d; }
    static DefaultsValue fromString(const QString &v) { DefaultsValue d; d.kind = Kind::String; d.string = v; return d; }
    static DefaultsValue fromData(const QByteArray &v) { DefaultsValue d; d.kind = Kind::Data; d.data = v; return d; }
    static DefaultsValue other() { DefaultsValue d; d.kind = Kind::Other; return d; }

    bool isPresent() const { return kind != Kind::Absent; }
};

// One preferences domain: typed values under string keys, kept across launches.
// Writes are not reported: a value that could not be stored is simply not there next time.
class DefaultsStore {
public:
    virtual ~DefaultsStore() = default;

    virtual DefaultsValue value(const QString &key) const = 0;
    virtual void setNumber(const QString &key, double value) = 0;
    virtual void setBoolean(const QString &key, bool value) = 0;
    virtual void setString(const QString &key, const QString &value) = 0;
    virtual void setData(const QString &key, const QByteArray &value) = 0;
    virtual void remove(const QString &key) = 0;
};

} // namespace vantorel
