#pragma once

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace vantorel::fakes {

// One QML file of the views, the style pieces or the windows, split into lines.
struct QmlSource {
    QString path;
    QStringList lines;
};

// Every QML file of the app's module, for the checks that scan what the views declare.
inline std::vector<QmlSource> qmlSources()
{
    std::vector<QmlSource> sources;
    for (const char *folder : {"src/views", "src/style", "src/app"}) {
        QDirIterator files(QStringLiteral(VANTOREL_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.qml")});
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly)) {
                ADD_FAILURE() << file.fileName().toStdString() << " cannot be read";
                continue;
            }
            sources.push_back({file.fileName(), QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))});
        }
    }
    return sources;
}

} // namespace vantorel::fakes
