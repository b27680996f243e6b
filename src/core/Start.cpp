#include "core/Start.h"

#include "core/Umgebung.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Einzelinstanz.h"
#include "platform/Meldungen.h"

#include <QDir>

bool EinzigeInstanz(Einzelinstanz &instanz, Meldungen &meldungen)
{
    if (instanz.beanspruchen())
        return true;
    meldungen.zeigen(QStringLiteral("Du hast den Lexibor bereits gestartet. Mehrere Fenster des Lexibors können nicht "
                                    "zur gleichen Zeit angezeigt werden."),
                     QStringLiteral("Lexibor läuft schon"), Symbol::Information);
    return false;
}

bool IstLaufwerkswurzel(const QString &programmOrdner)
{
    return QDir(programmOrdner).isRoot();
}

Startergebnis StartAusfuehren(Umgebung &umgebung)
{
    Meldungen &meldungen = umgebung.dienste.meldungen;
    const QString ordner = umgebung.speicher.programmOrdner();
    if (IstLaufwerkswurzel(ordner)) {
        QString wurzel = QDir::toNativeSeparators(ordner);
        if (!wurzel.endsWith(QDir::separator()))
            wurzel += QDir::separator();
        meldungen.zeigen(Zeilen({QStringLiteral("Du startest das Programm aus dem Hauptverzeichnis Deiner Festplatte '")
                                     + wurzel + QStringLiteral("'. Dies ist jedoch leider nicht möglich."),
                                 QStringLiteral("Bitte kopiere die entsprechenden Dateien in einen anderen Ordner "
                                                "und starte den Lexibor erneut.")}),
                         Programmtitel(), Symbol::Ausrufezeichen);
        return Startergebnis::Laufwerkswurzel;
    }

    Katalog &katalog = umgebung.katalog;
    if (!katalog.SprachenEinlesen()) {
        meldungen.zeigen(QStringLiteral("Während dem Start des Lexibors ist ein schwerer Ausnahmefehler aufgetreten."),
                         Programmtitel(), Symbol::Fehler);
    }
    katalog.StatusAktualisieren();
    katalog.AuswahlSicherstellen();
    EinstellungenLaden(umgebung.einstellungen, umgebung.dienste.einstellungsspeicher, katalog);
    return Startergebnis::Bereit;
}

QString Hauptfenstertitel(const QString &benutzer)
{
    return Programmtitel() + QStringLiteral(" - ") + benutzer;
}

void Herunterfahren(Umgebung &umgebung)
{
    Einstellungsspeicher &speicher = umgebung.dienste.einstellungsspeicher;
    EinstellungenSpeichern(umgebung.einstellungen, speicher, umgebung.katalog);
    if (!speicher.festschreiben()) {
        umgebung.dienste.meldungen.zeigen(Zeilen({QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."),
                                                  QStringLiteral("Schwerer I/O-Fehler bei Dateizugriff.")}),
                                          Programmtitel(), Symbol::Fehler);
    }
}
