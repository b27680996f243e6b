/*
 * Defines the main functions of the test programs. Test mode for QStandardPaths is switched on
 * before the application object exists, so standard locations point at test folders and not the
 * user's real settings. LEXIBOR_TEST_MAIN is defined only when Qt Widgets is linked; it builds a
 * QApplication and sets the 96 DPI attribute. LEXIBOR_GUILESS_TEST_MAIN builds a QCoreApplication
 * instead. Both create the test object after the application, set the source path for locating
 * test data, and return the result of QTest::qExec as the exit code.
 */
#pragma once

#include <QStandardPaths>
#include <QtTest>

// Test entry points: no test touches the user's real settings or folders. The one with
// windows exists only for tests that link Qt Widgets.
#ifdef QT_WIDGETS_LIB
#include <QApplication>

// The test object is made after QApplication, so widgets built in its constructor or slots already
// have an application.
#define LEXIBOR_TEST_MAIN(Klasse)                                                                                      \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QStandardPaths::setTestModeEnabled(true);                                                                      \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        Klasse test;                                                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
#endif

// QCoreApplication still gives an event loop, so timers and queued signals work in tests without
// widgets.
#define LEXIBOR_GUILESS_TEST_MAIN(Klasse)                                                                              \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        QStandardPaths::setTestModeEnabled(true);                                                                      \
        QCoreApplication app(argc, argv);                                                                              \
        Klasse test;                                                                                                   \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
