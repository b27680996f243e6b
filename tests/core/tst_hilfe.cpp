/*
 * Qt Test suite for the help system: reading the help file into topics, contents, keyword index
 * and full-text search, and the help window's behaviour. It also covers messages for unusable
 * files, where pictures may load from, re-reading a changed file, how the window sits beside modal
 * dialogs, and the About dialog. Most tests build a QtHilfe on the build's help file or on a
 * temporary file written by datei(), call themaZeigen, themenfensterZeigen or hilfeZurHilfeZeigen,
 * and then find the window's widgets by object name. Since cleanup() demands no open windows after
 * each test, every test closes the help window it opened.
 */
#include "Modal.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Start.h"
#include "core/ui/frmInfo.h"
#include "platform/Hilfedatei.h"
#include "platform/qt/Hilfefenster.h"
#include "platform/qt/QtHilfe.h"
#include "shell/frmHaupt.h"
#include "widgets/Verweis.h"

#include <QAction>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// The help file, the help window, and the About dialog with its links.
class tst_Hilfe : public QObject
{
    Q_OBJECT

private:
    // Path of the real help file, fixed by a build-defined macro; the tests that use it check the
    // shipped content, not a sample.
    static QString hilfedatei() { return QStringLiteral(LEXIBOR_HILFEDATEI); }

    // Gives a readable name for a context number, used only to label the data rows of
    // kontextnummern. A number missing from the map yields an empty QString, because QMap::value
    // returns a default-constructed value.
    static QString kontextname(int kontext)
    {
        // Built once on first use; 11 and 26 both name the options dialog, the second with a
        // suffix, so the row labels stay distinct.
        static const QMap<int, QString> namen = {{4, "frmAbfrage"},
                                                 {5, "frmBenutzername"},
                                                 {6, "frmExport"},
                                                 {7, "frmImport"},
                                                 {8, "frmInfo"},
                                                 {9, "frmLektionen"},
                                                 {10, QStringLiteral("frmLektionExistiertBereits")},
                                                 {11, "frmOptions"},
                                                 {12, "frmProtokoll"},
                                                 {13, "frmResults"},
                                                 {14, "frmSonderzeichen"},
                                                 {15, "frmSprache"},
                                                 {16, "frmSuchen"},
                                                 {17, "frmSuchergebnisse"},
                                                 {18, "frmVokabelnBearbeiten"},
                                                 {19, QStringLiteral("frmVokabelnHinzufügen")},
                                                 {20, QStringLiteral("frmOrdnerWählen")},
                                                 {21, "frmMemory"},
                                                 {22, "frmMemoryEinstellungen"},
                                                 {23, "frmMixer"},
                                                 {24, "frmMultipleChoice"},
                                                 {25, "frmWiederholen"},
                                                 {26, "frmOptions (Lernplan)"},
                                                 {27, "frmStatistik"}};
        return namen.value(kontext);
    }

    // Plain text of the topic browser. It needs a help window that already exists, so call it only
    // after one of the show methods has run.
    static QString thema(const QtHilfe &hilfe)
    {
        return hilfe.fenster()->findChild<QTextBrowser *>(QStringLiteral("txtThema"))->toPlainText();
    }

    // A help file in a temporary folder.
    static QString datei(const QTemporaryDir &ordner, const QByteArray &inhalt)
    {
        // The file name is always the same, so a second call in one folder overwrites the first
        // file in place; the re-reading tests rely on this.
        const QString pfad = ordner.filePath(QStringLiteral("lx99.hlp"));
        QFile f(pfad);
        // A failed open or a short write ends the whole test run, not just the current test.
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
            qFatal("Hilfedatei kann nicht geschrieben werden");
        return pfad;
    }

    // A small help file that exercises the parser's edge cases: a style block, a commented-out
    // anchor, a contents page with a plain link, an h2 group with a list, and a link to the
    // missing anchor "fehlt". It also has HTML entities, keyword comments split by semicolons, and
    // a second "kontext4" anchor.
    static QByteArray kleineDatei()
    {
        return QByteArrayLiteral(
            "<html><head><meta charset=\"utf-8\"><style>h1 { color: red; }</style></head><body>\n"
            "<!-- Beispiel: <a name=\"kontext9\"></a><h1>Falsch</h1> -->\n"
            "<a name=\"inhalt\"></a><h1>Inhalt</h1><p>Start</p><a href=\"#kontext4\">A</a>\n"
            "<h2>Gruppe &amp; mehr</h2><ul><li><a href=\"#kontext5\">B</a></li>"
            "<li><a href=\"#fehlt\">C</a></li></ul>\n"
            "<a name=\"kontext4\"></a>\n<h1>Vokabeln &bdquo;abfragen&ldquo;</h1>\n"
            "<!-- Stichwörter: Abfrage; Zeitlimit -->\n<p>Fehlerkasten und Zeitlimit, Zeitlimit.</p>\n"
            "<a name=\"kontext5\"></a><h1>Benutzer</h1><!-- Stichwörter: abfrage; Name -->"
            "<p>Fehlerkasten &lt;hier&gt;</p>\n"
            "<a name=\"kontext4\"></a><h1>Doppelt</h1><p>nie erreicht</p>\n"
            "</body></html>\n");
    }

    // The test doubles, but the real help viewer with the real help file.
    struct EchteHilfe
    {
        // Members are built in declaration order, so meldungen comes before hilfe and hilfe before
        // umgebung; moving umgebung up would hand Dienste a reference to an unbuilt QtHilfe.
        Testumgebung t;
        TestMeldungen meldungen;
        QtHilfe hilfe{hilfedatei(), meldungen};
        // Every service comes from the test environment's doubles except help, where the real
        // QtHilfe replaces the double.
        Umgebung umgebung{t.programmOrdner(), Dienste{t.meldungen, t.einstellungsspeicher, t.uhr, t.zufall, t.drucker,
                                                      hilfe, t.shell, t.ordnerwahl}};
    };

private slots:
    // Runs after every test function and every data row; any name returned by OffeneFenster fails
    // that test.
    void cleanup() { QCOMPARE(OffeneFenster(), QStringList()); }

    // Every context number of the dialogs' Hilfe buttons has a topic that explains its
    // window, and the real help window opens it.
    void kontextnummern_data()
    {
        QTest::addColumn<int>("kontext");
        // One row per context number from 4 to 27, the same range kontextname covers.
        for (int kontext = 4; kontext <= 27; ++kontext)
            QTest::addRow("%d %s", kontext, qPrintable(kontextname(kontext))) << kontext;
    }
    void kontextnummern()
    {
        QFETCH(int, kontext);
        // Each row reads the file again, so one row's failure cannot leave state behind for the
        // next.
        const Hilfedatei datei = Hilfedatei::lesen(hilfedatei());
        QCOMPARE(datei.zustand(), Hilfedatei::Zustand::Gelesen);
        const Hilfethema *thema = datei.thema(QStringLiteral("kontext%1").arg(kontext));
        QVERIFY(thema);
        QVERIFY(!thema->titel.isEmpty());
        // A topic must be more than 600 characters of plain text; on failure the message prints
        // the text that was found.
        QVERIFY2(thema->text.size() > 600, qPrintable(thema->text));
        QVERIFY(!thema->stichwoerter.isEmpty());

        TestMeldungen meldungen;
        QtHilfe hilfe(hilfedatei(), meldungen);
        hilfe.themaZeigen(kontext);
        // An empty list means themaZeigen raised no message box at all.
        QCOMPARE(meldungen.texte(), QStringList());
        QVERIFY(hilfe.fenster());
        QVERIFY(QTest::qWaitForWindowExposed(hilfe.fenster()));
        // The window addresses topics as "thema:" plus the anchor; for example, context 11 gives
        // thema:kontext11.
        QCOMPARE(hilfe.fenster()->quelle(), QUrl(QStringLiteral("thema:kontext%1").arg(kontext)));
        // The heading is part of the shown text, so the plain text starts with the topic's title.
        QVERIFY(tst_Hilfe::thema(hilfe).startsWith(thema->titel));
        hilfe.fenster()->close();
    }

    // The contents lead to every topic, and no link inside the file leads nowhere.
    void inhaltUndVerweise()
    {
        const Hilfedatei datei = Hilfedatei::lesen(hilfedatei());
        QStringList imInhalt;
        // Only the top level of the contents and one level of children are gathered, so a topic
        // nested two levels deep fails the check below.
        for (const Hilfeinhalt &e : datei.inhalt()) {
            imInhalt.append(e.anker);
            for (const Hilfeinhalt &u : e.unter)
                imInhalt.append(u.anker);
        }
        for (const Hilfethema &t : datei.themen())
            QVERIFY2(imInhalt.contains(t.anker), qPrintable(t.anker));

        // Matches only double-quoted href values; the captured group is the target without the
        // quotes.
        static const QRegularExpression verweis(QStringLiteral("href=\"([^\"]*)\""));
        for (const Hilfethema &t : datei.themen()) {
            for (auto m = verweis.globalMatch(t.html); m.hasNext();) {
                const QString ziel = m.next().captured(1);
                // Each target must be an in-file anchor starting with '#' that resolves to a
                // topic; an external link or a missing anchor fails, and the message names source
                // and target.
                QVERIFY2(ziel.startsWith(QLatin1Char('#')) && datei.thema(ziel.mid(1)),
                         qPrintable(t.anker + QStringLiteral(" → ") + ziel));
            }
        }
        // The real file must give more than 100 keyword entries.
        QVERIFY(datei.index().size() > 100);
    }

    // The copy placed beside the built program must match the source help file byte for byte.
    void dateiLiegtBeimProgramm()
    {
        QFile quelle(hilfedatei());
        QFile kopie(QStringLiteral(LEXIBOR_BAUHILFEDATEI));
        QVERIFY(quelle.open(QIODevice::ReadOnly));
        QVERIFY(kopie.open(QIODevice::ReadOnly));
        QCOMPARE(kopie.readAll(), quelle.readAll());
    }

    void dateiformat()
    {
        // ausDaten parses bytes directly, so no file is involved.
        const Hilfedatei datei = Hilfedatei::ausDaten(kleineDatei());
        QCOMPARE(datei.zustand(), Hilfedatei::Zustand::Gelesen);
        QStringList anker;
        for (const Hilfethema &t : datei.themen())
            anker.append(t.anker);
        // The example in the comment is no topic, and the second "kontext4" is never reached.
        QCOMPARE(anker, QStringList({"inhalt", "kontext4", "kontext5"}));
        // The named entities become typographic quotes in the title.
        QCOMPARE(datei.thema(QStringLiteral("kontext4"))->titel, QStringLiteral("Vokabeln „abfragen“"));
        // The text is the heading plus the paragraph, joined by one space, with tags removed and
        // the keyword comment left out.
        QCOMPARE(datei.thema(QStringLiteral("kontext4"))->text,
                 QStringLiteral("Vokabeln „abfragen“ Fehlerkasten und Zeitlimit, Zeitlimit."));
        // Entities are decoded after tags are removed, so the encoded "<hier>" survives as text
        // instead of vanishing as a tag.
        QCOMPARE(datei.thema(QStringLiteral("kontext5"))->text, QStringLiteral("Benutzer Fehlerkasten <hier>"));
        // The style block's content is kept on its own, without the surrounding tag.
        QCOMPARE(datei.stil(), QStringLiteral("h1 { color: red; }"));

        const QList<Hilfeinhalt> inhalt = datei.inhalt();
        // Three entries: the contents topic itself, the plain link A to kontext4, and the h2
        // group; the group's link to the missing anchor "fehlt" is dropped, which leaves it one
        // child.
        QCOMPARE(inhalt.size(), 3);
        QCOMPARE(inhalt.at(0).anker, QStringLiteral("inhalt"));
        QCOMPARE(inhalt.at(1).anker, QStringLiteral("kontext4"));
        QCOMPARE(inhalt.at(2).titel, QStringLiteral("Gruppe & mehr"));
        QCOMPARE(inhalt.at(2).unter.size(), 1);
        QCOMPARE(inhalt.at(2).unter.at(0).titel, QStringLiteral("Benutzer"));

        QStringList index;
        for (const Hilfestichwort &w : datei.index())
            index.append(w.wort + QLatin1Char('>') + w.anker);
        // Each keyword keeps its case and its own topic, so "Abfrage" and "abfrage" from two
        // topics stay as two entries; the list is in case-insensitive alphabetical order.
        QCOMPARE(index, QStringList({"Abfrage>kontext4", "abfrage>kontext5", "Name>kontext5", "Zeitlimit>kontext4"}));
    }

    void volltextsuche_data()
    {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QStringList>("themen");
        // Matching ignores case; both sample topics contain the word.
        QTest::newRow("most hits first") << "fehlerkasten" << QStringList{"kontext4", "kontext5"};
        // Words are split on runs of whitespace, and a topic must contain every word; only
        // kontext4 also has "Zeitlimit".
        QTest::newRow("every word must occur") << "Fehlerkasten  zeitLIMIT" << QStringList{"kontext4"};
        // A fragment inside a word is enough to match.
        QTest::newRow("part of a word") << "eitlim" << QStringList{"kontext4"};
        // "Beispiel" appears only inside an HTML comment, which the search ignores.
        QTest::newRow("comments are not searched") << "Beispiel" << QStringList();
        // "href" appears only in markup, which is not searched.
        QTest::newRow("tags are not searched") << "href" << QStringList();
        // A query of nothing but blanks finds nothing, not every topic.
        QTest::newRow("nothing asked") << "   " << QStringList();
    }
    void volltextsuche()
    {
        QFETCH(QString, anfrage);
        QFETCH(QStringList, themen);
        const Hilfedatei datei = Hilfedatei::ausDaten(kleineDatei());
        QStringList gefunden;
        for (const Hilfetreffer &t : datei.suchen(anfrage))
            gefunden.append(datei.themen().at(t.thema).anker);
        QCOMPARE(gefunden, themen);
    }

    void zeichensatz()
    {
        // The file declares a Latin-1 charset in a meta tag instead of UTF-8; the title only
        // matches the expected string if that byte is decoded by the declared charset.
        const QByteArray latin1 = QByteArrayLiteral("<html><head><meta http-equiv=\"Content-Type\" "
                                                    "content=\"text/html; charset=iso-8859-1\"></head><body>"
                                                    "<a name=\"kontext8\"></a><h1>\xDC"
                                                    "ber</h1></body></html>");
        QCOMPARE(Hilfedatei::ausDaten(latin1).thema(QStringLiteral("kontext8"))->titel, QStringLiteral("Über"));
    }

    // A help file that cannot be used is reported, and no empty window is left behind.
    void unbrauchbareDatei_data()
    {
        // The number picks how the file is broken: 0 leaves the path empty, 1 puts a folder there,
        // and 2 writes HTML with a heading but no anchored topic.
        QTest::addColumn<int>("art"); // 0 missing, 1 a folder, 2 no topics
        QTest::addColumn<QString>("grund");
        QTest::newRow("missing") << 0 << "Die Hilfedatei '%1' wurde nicht gefunden.";
        QTest::newRow("unreadable") << 1 << "Die Hilfedatei '%1' kann nicht gelesen werden.";
        QTest::newRow("no topics") << 2 << QStringLiteral("Die Hilfedatei '%1' enthält keine Hilfethemen.");
    }
    void unbrauchbareDatei()
    {
        QFETCH(int, art);
        QFETCH(QString, grund);
        QTemporaryDir ordner;
        QString pfad = ordner.filePath(QStringLiteral("lx99.hlp"));
        // For art 0 nothing is created, so the path inside the fresh temporary folder does not
        // exist.
        if (art == 1)
            QVERIFY(QDir().mkpath(pfad));
        else if (art == 2)
            pfad = datei(ordner, "<html><body><h1>Kein Thema</h1></body></html>");
        TestMeldungen meldungen;
        QtHilfe hilfe(pfad, meldungen);
        // The expected text names the path with native separators and adds a second line saying
        // help cannot be shown.
        const QString text = grund.arg(QDir::toNativeSeparators(pfad))
                             + QStringLiteral("\nDie Hilfe kann daher nicht angezeigt werden.");

        // Both entry points must report the same message, each on its own call, so there are two
        // boxes.
        hilfe.themaZeigen(11);
        hilfe.themenfensterZeigen();
        QCOMPARE(meldungen.texte(), QStringList({text, text}));
        // The last box's title and error symbol are checked as well.
        QCOMPARE(meldungen.letzte().titel, QStringLiteral("Lexibor für Windows"));
        QCOMPARE(meldungen.letzte().symbol, Symbol::Fehler);
        // The window may never have been created, or it exists but stays hidden.
        QVERIFY(!hilfe.fenster() || !hilfe.fenster()->isVisible());

        // Help on using help needs no help file.
        hilfe.hilfeZurHilfeZeigen();
        // Still two boxes: the help-on-help page raised no message.
        QCOMPARE(meldungen.boxen.size(), 2);
        QVERIFY(hilfe.fenster()->isVisible());
        QCOMPARE(hilfe.fenster()->quelle(), QtHilfe::hilfeZurHilfeSeite());
        QVERIFY(thema(hilfe).startsWith(QStringLiteral("Hilfe verwenden")));
        // Without a usable file the contents tree is disabled.
        QVERIFY(!hilfe.fenster()->findChild<QTreeView *>(QStringLiteral("trvInhalt"))->isEnabled());
        hilfe.fenster()->close();
    }

    // Pictures and style sheets of a topic come only from the help file's own folder, and
    // only from regular files of bounded size: never a device, a pipe, a folder, a link
    // out of it, another folder or the network.
    void quellenNurAusDemHilfeordner_data()
    {
        // "@hilfe" and "@aussen" are placeholders, swapped at run time for the file URLs of the
        // help folder and of the folder outside it.
        QTest::addColumn<QString>("quelle");
        QTest::addColumn<bool>("geladen");
        // Relative paths resolve against the help file's folder.
        QTest::newRow("beside the help file") << "bild.png" << true;
        QTest::newRow("in a folder beside it") << "bilder/bild.png" << true;
        QTest::newRow("beside it, as a file URL") << "@hilfe/bild.png" << true;
        QTest::newRow("/dev/zero") << "file:///dev/zero" << false;
        QTest::newRow("/dev/zero as a path") << "/dev/zero" << false;
        QTest::newRow("another folder") << "@aussen/bild.png" << false;
        // A relative path that climbs out of the help folder must be refused, even though the
        // target file exists.
        QTest::newRow("up and out") << "../aussen/bild.png" << false;
        QTest::newRow("a link out of the folder") << "verweis.png" << false;
        QTest::newRow("a named pipe") << "rohr.png" << false;
        QTest::newRow("too large") << "gross.png" << false;
        QTest::newRow("a folder") << "bilder" << false;
        QTest::newRow("the network") << "http://example.com/bild.png" << false;
    }
    void quellenNurAusDemHilfeordner()
    {
        QFETCH(QString, quelle);
        QFETCH(bool, geladen);
        QTemporaryDir welt;
        const QString hilfeordner = welt.filePath(QStringLiteral("hilfe"));
        const QString aussen = welt.filePath(QStringLiteral("aussen"));
        // Layout: welt/hilfe with a subfolder "bilder", and a sibling welt/aussen outside the help
        // folder.
        QVERIFY(QDir().mkpath(hilfeordner + QStringLiteral("/bilder")) && QDir().mkpath(aussen));
        // A 4×3 picture, so a loaded resource can be told apart from a placeholder by its size.
        QImage bild(4, 3, QImage::Format_RGB32);
        bild.fill(Qt::red);
        for (const QString &pfad : {hilfeordner + "/bild.png", hilfeordner + "/bilder/bild.png", aussen + "/bild.png"})
            QVERIFY(bild.save(pfad));
        // Creates "verweis.png" inside the help folder pointing at the picture outside it.
        QVERIFY(QFile::link(aussen + QStringLiteral("/bild.png"), hilfeordner + QStringLiteral("/verweis.png")));
#ifdef Q_OS_UNIX
        // The named pipe exists only on Unix; elsewhere "rohr.png" is simply absent, and the row
        // still expects nothing loaded.
        QCOMPARE(::mkfifo(QFile::encodeName(hilfeordner + QStringLiteral("/rohr.png")).constData(), 0600), 0);
#endif
        QFile gross(hilfeordner + QStringLiteral("/gross.png"));
        // A 64 MiB file that is a regular file inside the folder, so only its size can cause the
        // refusal.
        QVERIFY(gross.open(QIODevice::WriteOnly) && gross.resize(qint64(64) * 1024 * 1024));
        gross.close();
        QFile hlp(hilfeordner + QStringLiteral("/lx99.hlp"));
        QVERIFY(hlp.open(QIODevice::WriteOnly));
        // The help file sits in the help folder, which makes that folder the base for relative
        // sources.
        hlp.write(kleineDatei());
        hlp.close();
        quelle.replace(QStringLiteral("@hilfe"), QUrl::fromLocalFile(hilfeordner).toString())
            .replace(QStringLiteral("@aussen"), QUrl::fromLocalFile(aussen).toString());

        TestMeldungen meldungen;
        QtHilfe hilfe(hilfeordner + QStringLiteral("/lx99.hlp"), meldungen);
        // Showing a topic creates the window and its topic browser, whose loadResource is then
        // called directly without rendering.
        hilfe.themaZeigen(4);
        auto *anzeige = hilfe.fenster()->findChild<Themenanzeige *>(QStringLiteral("txtThema"));
        const QVariant wert = anzeige->loadResource(QTextDocument::ImageResource, QUrl(quelle));
        // Only a non-empty QByteArray counts as loaded.
        const bool bytes = wert.userType() == QMetaType::QByteArray && !wert.toByteArray().isEmpty();
        QCOMPARE(bytes, geladen);
        if (geladen)
            QCOMPARE(QImage::fromData(wert.toByteArray()).size(), QSize(4, 3));
        else if (wert.userType() == QMetaType::QImage)
            QVERIFY(wert.value<QImage>().width() <= 1);
        hilfe.fenster()->close();
    }

    // A topic whose heading shows /dev/zero as a picture opens at once, without the picture.
    void bildAusDevZeroImTitel()
    {
        QTemporaryDir ordner;
        const QString pfad =
            datei(ordner, "<html><body><a name=\"kontext4\"></a><h1>Abfrage <img src=\"file:///dev/zero\"></h1>"
                          "<p><img src=\"/dev/zero\"> Text</p></body></html>");
        TestMeldungen meldungen;
        QtHilfe hilfe(pfad, meldungen);
        hilfe.themaZeigen(4);
        QVERIFY(QTest::qWaitForWindowExposed(hilfe.fenster()));
        // grab() renders the window, so the document's images are requested now; reading /dev/zero
        // never reaches an end, and the test only gets past this if the picture is refused.
        hilfe.fenster()->grab();
        // A refused picture raises no message box.
        QCOMPARE(meldungen.boxen.size(), 0);
        QVERIFY(thema(hilfe).contains(QStringLiteral("Text")));
        hilfe.fenster()->close();
    }

    // A heading that is never closed makes no topic, and the topics after it are still found.
    void offeneUeberschrift()
    {
        QByteArray daten = "<html><body>";
        // 4000 anchors each followed by an h1 that never closes, over 200 KiB in all.
        for (int i = 0; i < 4000; ++i)
            daten += "<a name=\"offen" + QByteArray::number(i) + "\"></a><h1>Ohne Ende <p>Text Text Text</p>\n";
        daten += "<a name=\"kontext4\"></a><h1>Geschlossen</h1><p>Inhalt</p></body></html>";
        QVERIFY(daten.size() > 200 * 1024);
        const Hilfedatei datei = Hilfedatei::ausDaten(daten);
        QCOMPARE(datei.zustand(), Hilfedatei::Zustand::Gelesen);
        // None of the open headings becomes a topic; only the closed one at the end does.
        QCOMPARE(datei.themen().size(), 1);
        QCOMPARE(datei.themen().first().anker, QStringLiteral("kontext4"));
        QCOMPARE(datei.themen().first().titel, QStringLiteral("Geschlossen"));
    }

    // The help file is read once and again only when it has changed on the disk.
    void nurGeaendertNeuGelesen()
    {
        QTemporaryDir ordner;
        const QByteArray alt = kleineDatei();
        QByteArray gleichLang = alt;
        // "Benutzer" and "Nutzer_X" have the same length, so the rewritten file keeps the old
        // size.
        gleichLang.replace("Benutzer</h1>", "Nutzer_X</h1>");
        QCOMPARE(gleichLang.size(), alt.size());
        const QString pfad = datei(ordner, alt);
        // Keeps the first modification time so it can be put back after rewriting.
        const QDateTime zeit = QFileInfo(pfad).lastModified();
        TestMeldungen meldungen;
        QtHilfe hilfe(pfad, meldungen);
        hilfe.themaZeigen(5);
        QVERIFY(thema(hilfe).startsWith(QStringLiteral("Benutzer")));

        // Same size, same time: taken for unchanged, not read again.
        datei(ordner, gleichLang);
        QFile f(pfad);
        // setFileTime needs an open file; putting back the old time makes size and time look
        // unchanged.
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(zeit, QFileDevice::FileModificationTime));
        f.close();
        hilfe.themaZeigen(5);
        // The old heading still shows, so the file was not read again.
        QVERIFY(thema(hilfe).startsWith(QStringLiteral("Benutzer")));

        // A new time: read again.
        QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(zeit.addSecs(5), QFileDevice::FileModificationTime));
        f.close();
        hilfe.themaZeigen(5);
        // The new heading shows, so the file was read again.
        QVERIFY(thema(hilfe).startsWith(QStringLiteral("Nutzer_X")));
        QCOMPARE(meldungen.boxen.size(), 0);
        hilfe.fenster()->close();
    }

    void fehlendesThema()
    {
        QTemporaryDir ordner;
        const QString pfad = datei(ordner, kleineDatei());
        TestMeldungen meldungen;
        QtHilfe hilfe(pfad, meldungen);
        // The sample file has only contexts 4 and 5, so context 11 is missing.
        hilfe.themaZeigen(11);
        // The message names the missing number and the file's native path.
        QCOMPARE(meldungen.texte(),
                 QStringList{QStringLiteral("Das Hilfethema Nr. 11 ist in der Hilfedatei '%1' nicht enthalten.")
                                 .arg(QDir::toNativeSeparators(pfad))});
        QCOMPARE(meldungen.letzte().titel, QStringLiteral("Lexibor für Windows"));
        // Unlike an unusable file, a missing topic leaves a window in place, though it is hidden.
        QVERIFY(!hilfe.fenster()->isVisible());

        // A file put right meanwhile is read anew.
        datei(ordner, kleineDatei().replace("kontext5", "kontext11"));
        hilfe.themaZeigen(11);
        // Still a single box: the second request found the topic.
        QCOMPARE(meldungen.boxen.size(), 1);
        QCOMPARE(hilfe.fenster()->quelle(), QUrl(QStringLiteral("thema:kontext11")));
        hilfe.fenster()->close();
    }

    void hilfeZurHilfeUndDanach()
    {
        TestMeldungen meldungen;
        QtHilfe hilfe(hilfedatei(), meldungen);
        hilfe.hilfeZurHilfeZeigen();
        QVERIFY(thema(hilfe).startsWith(QStringLiteral("Hilfe verwenden")));
        QVERIFY(thema(hilfe).contains(QStringLiteral("Index")));
        // With a usable help file, the contents tree stays enabled on the help-on-help page,
        // unlike in unbrauchbareDatei.
        QVERIFY(hilfe.fenster()->findChild<QTreeView *>(QStringLiteral("trvInhalt"))->isEnabled());
        // The program's help file still answers a Hilfe button afterwards.
        hilfe.themaZeigen(11);
        QCOMPARE(hilfe.fenster()->quelle(), QUrl(QStringLiteral("thema:kontext11")));
        QVERIFY(thema(hilfe).startsWith(QStringLiteral("Einstellungen ändern")));
        auto *zurueck = hilfe.fenster()->findChild<QToolButton *>(QStringLiteral("btnZurueck"));
        // The history spans both sources, so Back leads from the file's topic back to the
        // help-on-help page.
        QVERIFY(zurueck->isEnabled());
        zurueck->click();
        QCOMPARE(hilfe.fenster()->quelle(), QtHilfe::hilfeZurHilfeSeite());
        QCOMPARE(meldungen.boxen.size(), 0);
        hilfe.fenster()->close();
    }

    void inhaltIndexUndSuche()
    {
        TestMeldungen meldungen;
        QtHilfe hilfe(hilfedatei(), meldungen);
        // The topics window opens the "inhalt" topic with the first tab active.
        hilfe.themenfensterZeigen();
        Hilfefenster *fenster = hilfe.fenster();
        QCOMPARE(fenster->quelle(), QUrl(QStringLiteral("thema:inhalt")));
        auto *reiter = fenster->findChild<QTabWidget *>(QStringLiteral("tabHilfe"));
        QCOMPARE(reiter->currentIndex(), 0);
        QStringList reiternamen;
        for (int i = 0; i < reiter->count(); ++i)
            reiternamen.append(reiter->tabText(i));
        // The '&' marks each tab's keyboard mnemonic.
        QCOMPARE(reiternamen, QStringList({"&Inhalt", "I&ndex", "&Suchen"}));

        // Contents: a topic chosen in the tree is shown.
        auto *baum = fenster->findChild<QTreeView *>(QStringLiteral("trvInhalt"));
        // The tester checks the tree model for consistency for as long as it lives, which is to
        // the end of this test.
        QAbstractItemModelTester baumPruefer(baum->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Searches the whole tree for exactly one node with this title.
        const QModelIndexList optionen =
            baum->model()->match(baum->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Einstellungen ändern"), 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(optionen.size(), 1);
        // Just selecting a node in the tree shows its topic.
        baum->setCurrentIndex(optionen.first());
        QCOMPARE(fenster->quelle(), QUrl(QStringLiteral("thema:kontext11")));

        // A link inside a topic leads to its target.
        auto *anzeige = fenster->findChild<QTextBrowser *>(QStringLiteral("txtThema"));
        // The signal is emitted directly; a relative "#anchor" link is mapped to a "thema:" URL.
        emit anzeige->anchorClicked(QUrl(QStringLiteral("#kontext13")));
        QCOMPARE(fenster->quelle(), QUrl(QStringLiteral("thema:kontext13")));
        // The tree's selection follows the topic now shown.
        QCOMPARE(baum->currentIndex().data().toString(), QStringLiteral("Das Ergebnis der Vokabelabfrage"));

        // Index: the filter narrows the keywords; Enter shows the topic.
        reiter->setCurrentIndex(1);
        auto *stichwort = fenster->findChild<QLineEdit *>(QStringLiteral("txtStichwort"));
        auto *index = fenster->findChild<QListView *>(QStringLiteral("lstIndex"));
        QAbstractItemModelTester indexPruefer(index->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const int alle = index->model()->rowCount();
        // Typing narrows the list to keywords starting with the typed text, ignoring case.
        QTest::keyClicks(stichwort, QStringLiteral("fehlerk"));
        QVERIFY(index->model()->rowCount() > 1);
        for (int i = 0; i < index->model()->rowCount(); ++i)
            QVERIFY(index->model()->index(i, 0).data().toString().startsWith(QStringLiteral("Fehlerkasten – ")));
        // A keyword of several topics names the topic in each line.
        QCOMPARE(index->currentIndex().data().toString(), QStringLiteral("Fehlerkasten – So fängst Du an"));
        // Enter opens the topic of the current line.
        QTest::keyClick(stichwort, Qt::Key_Return);
        QCOMPARE(fenster->quelle(), QUrl(QStringLiteral("thema:erste-schritte")));
        stichwort->clear();
        // The comma is part of the keyword, so the filter treats the whole text as one prefix
        // instead of splitting it.
        QTest::keyClicks(stichwort, QStringLiteral("Memory, Einst"));
        QCOMPARE(index->model()->rowCount(), 1);
        QCOMPARE(index->model()->index(0, 0).data().toString(), QStringLiteral("Memory, Einstellungen"));
        // A click on a line opens its topic.
        QTest::mouseClick(index->viewport(), Qt::LeftButton, {},
                          index->visualRect(index->model()->index(0, 0)).center());
        QCOMPARE(fenster->quelle(), QUrl(QStringLiteral("thema:kontext22")));
        stichwort->clear();
        // An empty filter brings back every keyword.
        QCOMPARE(index->model()->rowCount(), alle);

        // Search: topics holding every word, the first one shown with the words marked.
        reiter->setCurrentIndex(2);
        auto *suchfeld = fenster->findChild<QLineEdit *>(QStringLiteral("txtSuchbegriff"));
        auto *treffer = fenster->findChild<QListView *>(QStringLiteral("lstTreffer"));
        const auto gefunden = [&] {
            QStringList titel;
            for (int i = 0; i < treffer->model()->rowCount(); ++i)
                titel.append(treffer->model()->index(i, 0).data().toString());
            return titel;
        };
        QTest::keyClicks(suchfeld, QStringLiteral("schieberegler"));
        QTest::keyClick(suchfeld, Qt::Key_Return);
        // Both topics containing the word are listed, in this order.
        QCOMPARE(gefunden(), QStringList({QStringLiteral("Einstellungen ändern"), "Der Vokabel-Mixer"}));
        QCOMPARE(fenster->findChild<QLabel *>(QStringLiteral("lblTreffer"))->text(),
                 QStringLiteral("2 Themen gefunden:"));
        suchfeld->clear();
        QTest::keyClicks(suchfeld, QStringLiteral("Schieberegler Sekunden"));
        QTest::keyClick(suchfeld, Qt::Key_Return);
        QCOMPARE(gefunden(), QStringList{QStringLiteral("Einstellungen ändern")});
        QCOMPARE(fenster->findChild<QLabel *>(QStringLiteral("lblTreffer"))->text(),
                 QStringLiteral("1 Thema gefunden:"));
        // The first hit is shown without being clicked.
        QCOMPARE(fenster->quelle(), QUrl(QStringLiteral("thema:kontext11")));
        // Each occurrence of a search word is marked with an extra selection, and every marked
        // text is one of the two words, ignoring case.
        QVERIFY(anzeige->extraSelections().size() >= 2);
        for (const QTextEdit::ExtraSelection &stelle : anzeige->extraSelections())
            QVERIFY(QStringList({"schieberegler", "sekunden"}).contains(stelle.cursor.selectedText().toLower()));

        QTest::keyClicks(suchfeld, QStringLiteral("xyzzy"));
        // The Search button runs the search just as Enter does.
        QTest::mouseClick(fenster->findChild<QPushButton *>(QStringLiteral("btnSuchen")), Qt::LeftButton);
        QCOMPARE(treffer->model()->rowCount(), 0);
        QCOMPARE(fenster->findChild<QLabel *>(QStringLiteral("lblTreffer"))->text(),
                 QStringLiteral("Kein Thema enthält alle gesuchten Wörter."));

        // Escape in the search field closes the whole help window.
        QTest::keyClick(suchfeld, Qt::Key_Escape);
        QVERIFY(!fenster->isVisible());
    }

    // The help window takes input while a modal dialog is open, and stays when it closes.
    void hilfeNebenModalemDialog()
    {
        // Uses the real help viewer, since the window's owner and input handling are what this
        // test checks.
        EchteHilfe h;
        int reiterNachKlick = -1;
        bool gehoertZumDialog = false;
        Modal info([&](QWidget *dialog) {
            // Runs inside the About dialog's modal loop; its Hilfe button asks for context 8.
            Kind<QPushButton>(dialog, QStringLiteral("Hilfe"))->click();
            Hilfefenster *fenster = h.hilfe.fenster();
            if (fenster && QTest::qWaitForWindowExposed(fenster)) {
                // While the dialog is open, the help window is a transient child of the dialog's
                // window.
                gehoertZumDialog = fenster->windowHandle()->transientParent() == dialog->windowHandle();
                // A click through the window system, which drops input to blocked windows.
                QTabBar *leiste = fenster->findChild<QTabWidget *>(QStringLiteral("tabHilfe"))->tabBar();
                // The click is sent to the QWindow, not the widget, so it goes through the window
                // system's handling, which drops input to windows blocked by a modal dialog.
                // Reaching tab 2 proves the help window was not blocked.
                QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {},
                                  leiste->mapTo(fenster, leiste->tabRect(2).center()));
                reiterNachKlick = fenster->findChild<QTabWidget *>(QStringLiteral("tabHilfe"))->currentIndex();
            }
            // Closing the dialog ends exec() below.
            Kind<QPushButton>(dialog, QStringLiteral("OK"))->click();
        });
        frmInfo dialog(h.umgebung);
        dialog.exec();
        QVERIFY(info.ausgefuehrt());
        QCOMPARE(reiterNachKlick, 2);
        QVERIFY(gehoertZumDialog);
        // After the dialog closes, the window keeps the topic, stays visible and has no owner.
        QCOMPARE(h.hilfe.fenster()->quelle(), QUrl(QStringLiteral("thema:kontext8")));
        QVERIFY(h.hilfe.fenster()->isVisible());
        QCOMPARE(h.hilfe.fenster()->windowHandle()->transientParent(), nullptr);
        QCOMPARE(h.meldungen.boxen.size(), 0);
        h.hilfe.fenster()->close();
    }

    // Help asked for in a nested dialog passes to the outer one when the inner one closes.
    void hilfeGehtZumAeusserenDialog()
    {
        EchteHilfe h;
        QWindow *besitzerInnen = nullptr;
        QWindow *besitzerDanach = nullptr;
        QWindow *aeusseres = nullptr;
        Modal aussen([&](QWidget *a) {
            aeusseres = a->windowHandle();
            Modal innen([&](QWidget *b) {
                Kind<QPushButton>(b, QStringLiteral("Hilfe"))->click();
                // The owner while the inner dialog is open.
                besitzerInnen = h.hilfe.fenster()->windowHandle()->transientParent();
                Kind<QPushButton>(b, QStringLiteral("OK"))->click();
            });
            // The inner About dialog is parented to the outer one and runs its own nested modal
            // loop.
            frmInfo(h.umgebung, a).exec();
            // After the inner dialog closes, the help window has moved to the outer dialog.
            besitzerDanach = h.hilfe.fenster()->windowHandle()->transientParent();
            Kind<QPushButton>(a, QStringLiteral("OK"))->click();
        });
        frmInfo(h.umgebung).exec();
        QVERIFY(aussen.ausgefuehrt());
        QVERIFY(besitzerInnen && besitzerInnen != aeusseres);
        QCOMPARE(besitzerDanach, aeusseres);
        // After both dialogs close, the window has no owner at all.
        QCOMPARE(h.hilfe.fenster()->windowHandle()->transientParent(), nullptr);
        QCOMPARE(h.meldungen.boxen.size(), 0);
        h.hilfe.fenster()->close();
    }

    void f1ImHauptfenster()
    {
        EchteHilfe h;
        // Start must reach Bereit before the main window is built.
        QCOMPARE(StartAusfuehren(h.umgebung), Startergebnis::Bereit);
        frmHaupt haupt(h.umgebung);
        haupt.show();
        QVERIFY(QTest::qWaitForWindowExposed(&haupt));
        // F1 in the main window opens the contents topic.
        QTest::keyClick(&haupt, Qt::Key_F1);
        QVERIFY(h.hilfe.fenster() && h.hilfe.fenster()->isVisible());
        QCOMPARE(h.hilfe.fenster()->quelle(), QUrl(QStringLiteral("thema:inhalt")));
        QVERIFY(thema(h.hilfe).startsWith(QStringLiteral("Willkommen bei Lexibor für Windows")));

        // The "use help" menu action switches the same window to the help-on-help page.
        haupt.findChild<QAction *>(QStringLiteral("mnuHilfeVerwenden"))->trigger();
        QCOMPARE(h.hilfe.fenster()->quelle(), QtHilfe::hilfeZurHilfeSeite());
        QCOMPARE(h.meldungen.boxen.size(), 0);
        h.hilfe.fenster()->close();
        haupt.close();
    }

    void infoDialog()
    {
        Testumgebung t;
        // This environment uses a help double, which records requested context numbers in
        // t.hilfe.themen instead of opening a window.
        frmInfo dialog(t.umgebung());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.objectName(), QStringLiteral("frmInfo"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Info über Lexibor für Windows"));
        QCOMPARE(Kind<QLabel>(&dialog, QStringLiteral("Version"))->text(),
                 QStringLiteral("Version 1.51 für Windows 95 / 98"));
        QVERIFY(!Kind<QLabel>(&dialog, QStringLiteral("imgLogo"))->pixmap().isNull());
        QStringList texte;
        for (const QLabel *l : dialog.findChildren<QLabel *>())
            texte.append(l->text());
        QVERIFY(texte.contains(QStringLiteral("Für den Support wenden Sie sich an:")));
        QVERIFY(texte.contains(QStringLiteral("Internet:")));
        QVERIFY(texte.contains(QStringLiteral("eMail:")));

        auto *internet = Kind<Verweis>(&dialog, QStringLiteral("Internet"));
        auto *email = Kind<Verweis>(&dialog, QStringLiteral("eMail"));
        // Both links share the same look and can take focus from the keyboard.
        for (Verweis *v : {internet, email}) {
            QCOMPARE(v->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(v->font().underline());
            QCOMPARE(v->palette().color(QPalette::WindowText), QColor(Qt::blue));
            QCOMPARE(v->focusPolicy(), Qt::StrongFocus);
        }
        QTest::mouseClick(internet, Qt::LeftButton);
        QTest::mouseClick(email, Qt::LeftButton);
        email->setFocus();
        QTest::keyClick(email, Qt::Key_Space);
        QTest::keyClick(email, Qt::Key_Return);
        // A click on each link, then Space and Return on the focused e-mail link: one product page
        // and three support addresses, in that order.
        QCOMPARE(t.shell.adressen, QStringList({Produktseite(), Supportadresse(), Supportadresse(), Supportadresse()}));
        // Enter on a link opened it and left the dialog open.
        QVERIFY(dialog.isVisible());

        Kind<QPushButton>(&dialog, QStringLiteral("Hilfe"))->click();
        // The dialog's Hilfe button asks for context 8, the number kontextname gives for frmInfo.
        QCOMPARE(t.hilfe.themen, QList<int>{8});
        QCOMPARE(Kind<QPushButton>(&dialog, QStringLiteral("Hilfe"))->text(), QStringLiteral("&Hilfe"));
        // OK is the default button, so Return inside the dialog's callback in
        // infoAusDemHauptfenster closes it.
        QVERIFY(Kind<QPushButton>(&dialog, QStringLiteral("OK"))->isDefault());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
    }

    void infoAusDemHauptfenster_data()
    {
        QTest::addColumn<QString>("weg");
        QTest::newRow("menu") << "mnuInfo";
        QTest::newRow("tool bar") << "InformationDialog";
    }
    void infoAusDemHauptfenster()
    {
        QFETCH(QString, weg);
        Testumgebung t;
        // Runs start-up in the environment before the main window is built.
        t.starten();
        frmHaupt haupt(t.umgebung());
        haupt.show();
        QString titel;
        // Records the dialog's title and then presses Return, which closes the dialog through its
        // default button.
        Modal info([&](QWidget *dialog) {
            titel = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        // The tool bar's button by its key, the menu item by its name.
        if (auto *knopf = haupt.findChild<QAbstractButton *>(weg))
            knopf->click();
        else
            haupt.findChild<QAction *>(weg)->trigger();
        QVERIFY(info.ausgefuehrt());
        QCOMPARE(titel, QStringLiteral("Info über Lexibor für Windows"));
        haupt.close();
    }

    void versionszeile()
    {
        // Both come from the build's project version.
        QCOMPARE(Programmversion(), QStringLiteral("1.51.20010605"));
        // The version line shows only the first two parts of the program version.
        QCOMPARE(frmInfo::versionszeile(), QStringLiteral("Version 1.51 für Windows 95 / 98"));
    }
};

// The class is declared in this .cpp with Q_OBJECT, so its moc output is included right after for
// the test slots to be registered.
LEXIBOR_TEST_MAIN(tst_Hilfe)
#include "tst_hilfe.moc"
