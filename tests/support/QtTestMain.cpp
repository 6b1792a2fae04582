// The main of every test program: GoogleTest inside a Qt application, so timers,
// images and the clipboard work. Unit tests draw nothing and run on the offscreen platform.
#include "platform/DesktopTranslation.h"

#include <QGuiApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // English whatever the desktop's language: the tests read the texts; a test of another
    // language installs its own over it.
    vantorel::installTranslation(QLocale(QLocale::English));
    return RUN_ALL_TESTS();
}
