// Pictures of reading aloud for a look by eye: the test dialog with its speaker button (ready
// and greyed without an engine), the correction dialog with both sides' buttons, the languages
// dialog with its voice choice and the options page with the reading options. Runs on the
// offscreen platform with the speech engine's double:
//
//   QT_QPA_PLATFORM=offscreen build/tools/bildschirmfotos/bildschirmfotos_vorlesen /tmp/fotos
#include "Testumgebung.h"

#include "editing/ui/frmSprache.h"
#include "testing/ui/frmAbfrage.h"
#include "testing/ui/frmOptions.h"
#include "widgets/frmFalscheEingabe.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <cstdio>

namespace {

void speichern(QWidget &fenster, const QString &datei)
{
    QCoreApplication::processEvents();
    if (!fenster.grab().save(datei))
        std::fprintf(stderr, "%s kann nicht geschrieben werden\n", qPrintable(datei));
}

// The test dialog runs its test in exec(): the picture is taken once it shows.
void abfrageFotografieren(Umgebung &u, const QString &datei)
{
    frmAbfrage abfrage(u);
    QTimer::singleShot(200, &abfrage, [&] {
        speichern(abfrage, datei);
        abfrage.done(QDialog::Rejected);
    });
    abfrage.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: %s <Zielordner>\n", argv[0]);
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ziel);

    Testumgebung t;
    t.sprachen({QStringLiteral("Englisch"), QStringLiteral("Französisch")});
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Haus und Garten"),
              {{"das Haus", "the house [the home]"}, {"der Garten", "the garden"}, {"die Küche", "the kitchen"}});
    t.starten();
    // Some of the voices espeak-ng offers through speech-dispatcher.
    t.sprachausgabe.stimmenListe = {
        {QStringLiteral("German"), QStringLiteral("de_DE")},
        {QStringLiteral("German+Adam"), QStringLiteral("de_DE")},
        {QStringLiteral("English (Great Britain)"), QStringLiteral("en_GB")},
        {QStringLiteral("English (America)"), QStringLiteral("en_US")},
        {QStringLiteral("French (France)"), QStringLiteral("fr_FR")},
        {QStringLiteral("Latin"), QStringLiteral("la_VA")},
        {QStringLiteral("Spanish (Spain)"), QStringLiteral("es_ES")},
        {QStringLiteral("Italian"), QStringLiteral("it_IT")},
        {QStringLiteral("Russian"), QStringLiteral("ru_RU")},
        {QStringLiteral("Greek"), QStringLiteral("el_GR")},
    };
    Umgebung &u = t.umgebung();
    u.einstellungen.Muddled = 0;
    u.einstellungen.LastUser = QStringLiteral("Anna");
    u.einstellungen.Abfragerichtung = false;

    abfrageFotografieren(u, ziel + QStringLiteral("/abfrage-vorlesen.png"));

    {
        frmFalscheEingabe korrektur(u);
        korrektur.RichtigeAntwort = QStringLiteral("das Haus");
        korrektur.FalschSetzen(QStringLiteral("der Haus"));
        korrektur.SeitenSetzen(QStringLiteral("Englisch:"), QStringLiteral("Deutsch:"), QStringLiteral("the house"));
        korrektur.show();
        speichern(korrektur, ziel + QStringLiteral("/korrektur-vorlesen.png"));
        korrektur.hide();
    }

    {
        frmSprache sprache(u);
        sprache.show();
        auto *name = sprache.findChild<QLineEdit *>(QStringLiteral("txtSprache"));
        name->setText(QStringLiteral("Latein"));
        speichern(sprache, ziel + QStringLiteral("/sprache-aussprache.png"));
        sprache.hide();
    }

    {
        frmOptions optionen(u);
        optionen.show();
        optionen.findChild<QTabWidget *>(QStringLiteral("Tabs"))->setCurrentIndex(0);
        speichern(optionen, ziel + QStringLiteral("/optionen-vorlesen.png"));
        optionen.hide();
    }

    // An engine that fails: the button greyed, its tool tip saying why.
    Testumgebung ohne;
    ohne.sprachen({QStringLiteral("Englisch")});
    ohne.lektion(QStringLiteral("Englisch"), QStringLiteral("Haus und Garten"), {{"das Haus", "the house"}});
    ohne.starten();
    ohne.sprachausgabe.motor = false;
    ohne.umgebung().einstellungen.LastUser = QStringLiteral("Anna");
    abfrageFotografieren(ohne.umgebung(), ziel + QStringLiteral("/abfrage-ohne-sprachausgabe.png"));
    return 0;
}
