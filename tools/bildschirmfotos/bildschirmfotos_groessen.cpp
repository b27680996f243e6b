// Saves pictures of the windows that grow with the learner's choice: the main window and the
// vocabulary editor at their smallest and at a larger size, into the folder given as the
// argument: QT_QPA_PLATFORM=offscreen bildschirmfotos_groessen /tmp/bilder

#include "Testumgebung.h"

#include "editing/ui/Einstieg.h"
#include "shell/frmHaupt.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Folder that the pictures go into, set in main before speichern is first called.
QString ziel;

void speichern(QWidget *fenster, const QString &name)
{
    // Pending events run first, so a show or resize has been laid out and painted when the window
    // is grabbed.
    QApplication::processEvents();
    fenster->grab().save(QDir(ziel).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ziel = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(ziel);

    Testumgebung t;
    const QStringList sprachen{"Englisch", "Französisch", "Latein", "Spanisch", "Italienisch"};
    t.sprachen(sprachen);
    // Fourteen lessons of 40 entries each, plus the verbs lesson below, so the lesson list is
    // longer than the window.
    for (int i = 1; i <= 14; ++i)
        t.lektion(QStringLiteral("Englisch"), QStringLiteral("Unit %1").arg(i), Testumgebung::vokabeln(40));
    t.lektion(QStringLiteral("Englisch"), QStringLiteral("Unregelmäßige Verben"),
              {{"sein", "to be [was, were] [been]"},
               {"werden", "to become [became] [become]"},
               {"beginnen, anfangen", "to begin [began] [begun]"},
               {"brechen", "to break [broke] [broken]"},
               {"bringen", "to bring [brought] [brought]"}});
    // Window sizes given as width x height under one key per window, put in place before the
    // environment starts.
    t.einstellungsspeicher.werte.insert(QStringLiteral("Fenster/frmHaupt"), QStringLiteral("900x620"));
    t.einstellungsspeicher.werte.insert(QStringLiteral("Fenster/frmVokabelnBearbeiten"), QStringLiteral("860x560"));
    t.starten();
    Umgebung &u = t.umgebung();
    u.katalog.lektionen().auswaehlen(u.katalog.lektionen().ListenIndex(QStringLiteral("Unregelmäßige Verben")));

    frmHaupt haupt(u);
    haupt.setWindowTitle(QStringLiteral("Lexibor für Windows - Anna"));
    haupt.show();
    speichern(&haupt, QStringLiteral("frmHaupt-gross"));
    // Shrinks the main window to its minimum size for the small picture.
    haupt.resize(haupt.minimumSize());
    speichern(&haupt, QStringLiteral("frmHaupt-klein"));

    // The editor opened below is modal and blocks inside VokabelnBearbeitenOeffnen. This timer is
    // queued before that call and fires from the editor's own event loop after 100 ms. It grabs
    // the modal window and closes it, so the call can return.
    QTimer::singleShot(100, [] {
        if (QWidget *editor = QApplication::activeModalWidget()) {
            speichern(editor, QStringLiteral("frmVokabelnBearbeiten-gross"));
            editor->close();
        }
    });
    VokabelnBearbeitenOeffnen(u, &haupt);
    return 0;
}
