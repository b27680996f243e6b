#pragma once

// The yardstick of the search benchmarks: LC_ALL=C grep -r -c -F -i haus over a folder.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>

#include <cstdio>

// Seconds one grep over the folder takes; needs grep on the PATH.
inline double grepZeit(const QString &ordner)
{
    QProcess grep;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    grep.setProcessEnvironment(umgebung);
    grep.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer uhr;
    uhr.start();
    grep.start(QStringLiteral("grep"), {"-r", "-c", "-F", "-i", "haus", ordner});
    grep.waitForFinished(-1);
    const double zeit = static_cast<double>(uhr.nsecsElapsed()) / 1e9;
    if (grep.exitStatus() != QProcess::NormalExit || grep.exitCode() > 1)
        std::fprintf(stderr, "grep ist gescheitert\n");
    return zeit;
}
