/*
 * Loads the help file into a help window that is made on first need, and shows a topic, the
 * contents or the built-in page about the help window. Each public call first runs dateiLaden,
 * which skips rereading while the window holds a read file whose size and modification time still
 * match the recorded ones. Otherwise it rereads and either hands the file to the window or empties
 * the window and reports why. fensterZeigen dereferences the window unchecked, so it runs only
 * after a successful load or after fensterBereitstellen.
 */
#include "platform/qt/QtHilfe.h"

#include "core/Grenzen.h"
#include "platform/Hilfedatei.h"
#include "platform/Meldungen.h"
#include "platform/qt/Hilfefenster.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

QtHilfe::QtHilfe(const QString &hilfedatei, Meldungen &meldungen)
    : m_hilfedatei(hilfedatei)
    , m_meldungen(meldungen)
{
}

QtHilfe::~QtHilfe() = default;

Hilfefenster &QtHilfe::fensterBereitstellen()
{
    if (!m_fenster)
        m_fenster = std::make_unique<Hilfefenster>();
    return *m_fenster;
}

bool QtHilfe::dateiLaden(bool melden)
{
    const QFileInfo info(m_hilfedatei);
    // The cached file counts only while the window holds a read file and the size and time match.
    // After a failure m_gelesenGroesse is -1, which no existing file's size equals, so the next
    // call rereads.
    if (m_fenster && m_fenster->datei().zustand() == Hilfedatei::Zustand::Gelesen && info.exists()
        && info.size() == m_gelesenGroesse && info.lastModified() == m_gelesenZeit)
        return true;
    Hilfedatei datei = Hilfedatei::lesen(m_hilfedatei);
    if (datei.zustand() != Hilfedatei::Zustand::Gelesen) {
        // Resetting the size forces a reread on the next call, even if the file on disk stays the
        // same.
        m_gelesenGroesse = -1;
        // A file that was readable before but fails now is replaced in the window by an empty
        // Hilfedatei, so the old topics are not kept.
        if (m_fenster && m_fenster->datei().zustand() == Hilfedatei::Zustand::Gelesen)
            m_fenster->dateiSetzen(Hilfedatei());
        if (melden) {
            const QString pfad = QDir::toNativeSeparators(m_hilfedatei);
            QString grund;
            switch (datei.zustand()) {
            case Hilfedatei::Zustand::Fehlt:
                grund = QStringLiteral("Die Hilfedatei '%1' wurde nicht gefunden.").arg(pfad);
                break;
            case Hilfedatei::Zustand::Unlesbar:
                grund = QStringLiteral("Die Hilfedatei '%1' kann nicht gelesen werden.").arg(pfad);
                break;
            case Hilfedatei::Zustand::ZuGross:
                grund = QStringLiteral("Die Hilfedatei '%1' ist zu groß (%2 KB, höchstens %3 KB).")
                            .arg(pfad)
                            .arg(info.size() / 1024)
                            .arg(hoechstgroesseHilfedatei / 1024);
                break;
            case Hilfedatei::Zustand::OhneThemen:
            // Gelesen cannot reach this switch because of the check above; it is listed with
            // OhneThemen so every state yields a text.
            case Hilfedatei::Zustand::Gelesen:
                grund = QStringLiteral("Die Hilfedatei '%1' enthält keine Hilfethemen.").arg(pfad);
                break;
            }
            m_meldungen.zeigen(Zeilen({grund, QStringLiteral("Die Hilfe kann daher nicht angezeigt werden.")}),
                               Programmtitel(), Symbol::Fehler);
        }
        return false;
    }
    fensterBereitstellen().dateiSetzen(datei);
    m_gelesenGroesse = info.size();
    m_gelesenZeit = info.lastModified();
    return true;
}

void QtHilfe::fensterZeigen()
{
    Hilfefenster &fenster = *m_fenster;
    fenster.show();
    // The owner is set after show(), to the modal dialog that is running, or to null when none is.
    fenster.besitzerSetzen(QApplication::activeModalWidget());
    fenster.raise();
    fenster.activateWindow();
}

void QtHilfe::themaZeigen(int kontext)
{
    if (!dateiLaden(true))
        return;
    if (!m_fenster->themaZeigen(Hilfedatei::kontextanker(kontext))) {
        m_meldungen.zeigen(QStringLiteral("Das Hilfethema Nr. %1 ist in der Hilfedatei '%2' nicht enthalten.")
                               .arg(kontext)
                               .arg(QDir::toNativeSeparators(m_hilfedatei)),
                           Programmtitel(), Symbol::Ausrufezeichen);
        return;
    }
    fensterZeigen();
}

void QtHilfe::themenfensterZeigen()
{
    if (!dateiLaden(true))
        return;
    m_fenster->inhaltZeigen();
    // A file without a contents page opens at its first topic.
    if (!m_fenster->themaZeigen(Hilfedatei::inhaltsanker()))
        m_fenster->themaZeigen(m_fenster->datei().themen().constFirst().anker);
    fensterZeigen();
}

void QtHilfe::hilfeZurHilfeZeigen()
{
    // The program's help file is not needed to explain the help window; its topics are
    // offered beside the page when it can be read.
    if (!dateiLaden(false))
        fensterBereitstellen();
    m_fenster->seiteZeigen(hilfeZurHilfeSeite());
    fensterZeigen();
}
