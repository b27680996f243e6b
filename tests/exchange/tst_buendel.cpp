/*
 * Tests exporting lessons of a language into a bundle (an index file plus a folder of lesson
 * files) and importing bundles back into a throwaway store built by Testumgebung. Pure parsing
 * checks come first: index lines, lesson lines and lesson names. File-level tests follow, building
 * their source in a QTemporaryDir either by writing bytes directly or by copying a fixture folder
 * from the test data. Most import tests go through the importieren helper and then compare the
 * result's counters with what landed on disk and in the list file. ausserhalbDerSprache snapshots
 * everything but the target language, so a test can show that nothing else in the program folder
 * changed.
 */
#include "Dateibaum.h"
#include "Testbuendel.h"
#include "Testhaupt.h"
#include "Testumgebung.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Textdatei.h"
#include "core/Zeilen.h"
#include "exchange/Buendel.h"
#include "exchange/Export.h"
#include "exchange/Import.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using Buendel::Exportart;

namespace {

// Root of the fixture folders; tests append a fixture name and copy that subfolder, and the
// trailing slash lets a name be appended directly.
const QString buendelDaten = QStringLiteral(LEXIBOR_TESTDATEN "/buendel/");

// Takes the list by value and sorts case-insensitively, so lists from the disk, the list file and
// the expected rows compare equal whatever order they were produced in.
QStringList sortiert(QStringList liste)
{
    liste.sort(Qt::CaseInsensitive);
    return liste;
}

// The lesson files of a language folder by name without ".dat", and the names its list holds.
QStringList lektionsdateien(Testumgebung &t, const QString &sprache)
{
    QStringList namen;
    // QDir::Files leaves out subfolders, and the list file is skipped because it names lessons
    // rather than being one; chopped(4) strips the extension, e.g. "Tiere.dat" gives "Tiere".
    for (const QString &datei : QDir(t.pfad(QStringLiteral("Vokabeln/") + sprache)).entryList(QDir::Files)) {
        if (datei != QLatin1String("Lektionen.dat"))
            namen.append(datei.chopped(4));
    }
    return sortiert(namen);
}

// Reads the language's list file through the store; an unreadable list becomes the single entry
// "<unlesbar>", so a comparison fails with a readable value instead of matching an empty
// expectation.
QStringList gelistet(Testumgebung &t, const QString &sprache)
{
    return sortiert(t.umgebung()
                        .speicher.listeLesen(t.pfad(QStringLiteral("Vokabeln/%1/Lektionen.dat").arg(sprache)))
                        .value_or(QStringList{QStringLiteral("<unlesbar>")}));
}

// Everything of the program folder but the target language's folder.
QMap<QString, QByteArray> ausserhalbDerSprache(Testumgebung &t, const QString &sprache)
{
    // The tree's keys are paths relative to the program folder, as the prefix filter below relies
    // on.
    auto baum = Dateibaum(t.programmOrdner());
    const QString prefix = QStringLiteral("Vokabeln/%1/").arg(sprache);
    // The trailing slash in the prefix keeps sibling folders: with "Ziel",
    // "Vokabeln/Ziel/Haus.dat" is removed but "Vokabeln/Ziel2/x.dat" and
    // "Vokabeln/Englisch/Vorhanden.dat" stay, so two snapshots differ only if something outside
    // the target language was touched.
    baum.removeIf([&](auto it) { return it.key().startsWith(prefix); });
    return baum;
}

// Opens the source folder, reads the named bundle's index and imports every lesson it lists into
// the given language; an unreadable index stops the whole run with qFatal, because no check after
// it would mean anything.
Import::Ergebnis importieren(const QString &quelle, const QString &buendel, const QString &sprache, Testumgebung &t,
                             const Import::Rueckrufe &rueckrufe = {})
{
    const Buendel::Quellordner ordner(quelle);
    const auto index = ordner.indexLesen(buendel);
    if (!index)
        qFatal("no bundle %s", qPrintable(buendel));
    // Passing index->lektionen as the selection makes every listed lesson an attempt;
    // predecessor() calls Import::Ausfuehren itself to pass a narrower selection.
    return Import::Ausfuehren(t.umgebung().speicher, {ordner, *index, index->lektionen, sprache}, rueckrufe);
}

} // namespace

// Each private slot is one QtTest test; a slot ending in _data adds rows, and the slot of the same
// name runs once per row, reading the columns with QFETCH.
class tst_Buendel : public QObject
{
    Q_OBJECT

private slots:
    // Columns: the index's lines already split, the expected kind as an int, the folder name,
    // whether that name is accepted as a folder, and the lessons kept.
    void indexAuswerten_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<int>("art");
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<bool>("gueltig");
        QTest::addColumn<QStringList>("lektionen");
        const QString k = Kopfzeile();
        const QString alt = Buendel::altIndexKopf();
        // Lessons come back sorted without regard to case: "Zoo", "auto", "Bahn" are expected as
        // "auto", "Bahn", "Zoo".
        QTest::newRow("current") << QStringList{k, "@Pfad: Englisch", "Zoo", "auto", "Bahn"} << int(Exportart::Neu)
                                 << "Englisch" << true << QStringList{"auto", "Bahn", "Zoo"};
        QTest::newRow("empty folder") << QStringList{k, "@Pfad: ", "a"} << int(Exportart::Neu) << "" << true
                                      << QStringList{"a"};
        // "@Pfad" with no colon still counts as the folder line, with an empty folder name that is
        // valid.
        QTest::newRow("marker without blank")
            << QStringList{k, "@Pfad", "a"} << int(Exportart::Neu) << "" << true << QStringList{"a"};
        QTest::newRow("header only") << QStringList{k} << int(Exportart::Alt) << "Name" << true << QStringList{};
        QTest::newRow("older") << QStringList{alt, "Familie", "Zahlen"} << int(Exportart::Alt) << "Name" << true
                               << QStringList{"Familie", "Zahlen"};
        QTest::newRow("older with marker line decides by line 2")
            << QStringList{alt, "@Pfad: X", "a"} << int(Exportart::Neu) << "X" << true << QStringList{"a"};
        QTest::newRow("current header, line 2 a lesson")
            << QStringList{k, "Essen", "@Pfad: X"} << int(Exportart::Alt) << "Name" << true << QStringList{"Essen"};
        // Only "a" survives: blank lines are dropped, "A" repeats "a" when case is ignored, and
        // the later header lines and "@Pfadfinder" are not lesson names.
        QTest::newRow("blank, doubled and header lines")
            << QStringList{k, "@Pfad: B", "", "  ", "a", "A", k, alt, "@Pfadfinder"} << int(Exportart::Neu) << "B"
            << true << QStringList{"a"};
        // Folder names that would leave the bundle's folder or name a drive or device are reported
        // as read but marked invalid; their lesson lists are empty only because no lines follow.
        QTest::newRow("dot dot") << QStringList{k, "@Pfad: .."} << int(Exportart::Neu) << ".." << false
                                 << QStringList{};
        QTest::newRow("path") << QStringList{k, "@Pfad: a/b"} << int(Exportart::Neu) << "a/b" << false << QStringList{};
        QTest::newRow("backslash") << QStringList{k, "@Pfad: a\\b"} << int(Exportart::Neu) << "a\\b" << false
                                   << QStringList{};
        QTest::newRow("drive") << QStringList{k, "@Pfad: C:"} << int(Exportart::Neu) << "C:" << false << QStringList{};
        QTest::newRow("device") << QStringList{k, "@Pfad: NUL"} << int(Exportart::Neu) << "NUL" << false
                                << QStringList{};
    }
    void indexAuswerten()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(int, art);
        QFETCH(QString, ordner);
        QFETCH(bool, gueltig);
        QFETCH(QStringList, lektionen);
        // "Name" is the fallback folder name that the Alt rows expect back in ordnername.
        const auto index = Buendel::IndexAuswerten(zeilen, QStringLiteral("Name"));
        QCOMPARE(int(index.art), art);
        QCOMPARE(index.ordnername, ordner);
        QCOMPARE(index.ordnerGueltig, gueltig);
        QCOMPARE(index.lektionen, lektionen);
    }

    // Columns: raw lesson lines, the entries expected to be kept, and how many lines are counted
    // as dropped.
    void lektionAuswerten_data()
    {
        QTest::addColumn<QStringList>("zeilen");
        QTest::addColumn<QStringList>("erwartet");
        QTest::addColumn<int>("verworfen");
        const QString k = Kopfzeile();
        // Entries are kept exactly as written, spaces around "@" included; the header line is
        // neither kept nor counted.
        QTest::newRow("plain") << QStringList{k, "das Haus@the house", " x @ y "}
                               << QStringList{"das Haus@the house", " x @ y "} << 0;
        // Header lines of either kind and folder markers are dropped without counting as dropped
        // entries.
        QTest::newRow("markers dropped") << QStringList{Buendel::altLektionsKopf(), "a@b", "@Pfad: x", k}
                                         << QStringList{"a@b"} << 0;
        QTest::newRow("blank lines dropped silently") << QStringList{"", "  ", "a@b"} << QStringList{"a@b"} << 0;
        // Five lines fail: each either has a blank side of "@" (spaces alone count as blank) or no
        // "@" at all; "a@b" is the only survivor, so the count is 5.
        QTest::newRow("blank sides") << QStringList{"@b", "a@", " @b", "a@ ", "ohne", "a@b"} << QStringList{"a@b"} << 5;
        // A third "@" piece is cut off rather than rejecting the line, so "a@b@c" keeps "a@b" and
        // counts nothing dropped.
        QTest::newRow("third piece") << QStringList{"a@b@c"} << QStringList{"a@b"} << 0;
        // A tab inside a side and a trailing NUL each reject their whole line: nothing kept, two
        // counted.
        QTest::newRow("control characters")
            << QStringList{QStringLiteral("a\tb@c"), QString("a@b") + QChar(0)} << QStringList{} << 2;
        QStringList viele;
        QStringList ersteTausend;
        // Builds "d1@f1" up to "d1003@f1003"; the expected list holds the first 1000 entries and
        // the three beyond them are counted as dropped.
        for (int i = 1; i <= 1003; ++i) {
            viele.append(QStringLiteral("d%1@f%1").arg(i));
            if (i <= 1000)
                ersteTausend.append(viele.constLast());
        }
        QTest::newRow("over 1000") << viele << ersteTausend << 3;
    }
    void lektionAuswerten()
    {
        QFETCH(QStringList, zeilen);
        QFETCH(QStringList, erwartet);
        QFETCH(int, verworfen);
        const auto inhalt = Buendel::LektionAuswerten(zeilen);
        QCOMPARE(inhalt.zeilen, erwartet);
        QCOMPARE(inhalt.verworfen(), verworfen);
    }

    // IstNeuerLektionsname rules as these rows set them: up to 150 characters (151 fails), no full
    // stop anywhere, no "@", no path parts, control characters, blank names, device names with or
    // without an extension, the list file's name in any case, or the text shown when a language
    // has no lessons.
    void lektionsnamen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("erlaubt");
        QTest::newRow("plain") << "Tiere 1" << true;
        QTest::newRow("umlauts") << "Gemüse und Obst" << true;
        QTest::newRow("full stop inside") << "Lektion 1.2" << false;
        QTest::newRow("full stop at the end") << "Ende." << false;
        QTest::newRow("at sign") << "a@b" << false;
        QTest::newRow("150") << QString(150, QLatin1Char('x')) << true;
        QTest::newRow("151") << QString(151, QLatin1Char('x')) << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("relative") << "../x" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("drive") << "C:\\x" << false;
        QTest::newRow("device") << "con" << false;
        QTest::newRow("device with dot") << "LPT1.txt" << false;
        QTest::newRow("tab") << "a\tb" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("list file") << "LEKTIONEN" << false;
        QTest::newRow("placeholder") << "Es sind noch keine Lektionen vorhanden" << false;
    }
    void lektionsnamen()
    {
        QFETCH(QString, name);
        QFETCH(bool, erlaubt);
        QCOMPARE(IstNeuerLektionsname(name), erlaubt);
    }

    // An index saved by an editor with a byte-order mark or with CR alone at each line end is
    // still a bundle, with the same lessons.
    void indexVonAnderenEditoren_data()
    {
        // Raw bytes are written unchanged, so each row controls the byte-order mark and line ends
        // exactly.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lektionen");
        QTest::newRow("UTF-8 byte-order mark")
            << QByteArray("\xEF\xBB\xBFQuorvant 2000-File\r\n@Pfad: B\r\nTiere\r\nGem\xC3\xBCse\r\n")
            << QStringList{QStringLiteral("Gemüse"), "Tiere"};
        // CR alone ends each line; the bundle must still be recognised and its lessons split
        // correctly.
        QTest::newRow("CR only") << QByteArray("Quorvant 2000-File\r@Pfad: B\rTiere\rHaus\r")
                                 << QStringList{"Haus", "Tiere"};
        // The same, with the mark and no line end after the last lesson, so the final line must
        // still be read.
        QTest::newRow("mark and CR only, last line open")
            << QByteArray("\xEF\xBB\xBFQuorvant 2000-File\r@Pfad: B\rTiere\rHaus") << QStringList{"Haus", "Tiere"};
        // An older bundle, which has no folder line, with CR line ends; the folder name then falls
        // back to the bundle's name "B".
        QTest::newRow("older bundle, CR only")
            << QByteArray("Kro-Export-File, Qv98Bundle\rTiere\rHaus\r") << QStringList{"Haus", "Tiere"};
    }
    void indexVonAnderenEditoren()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lektionen);
        QTemporaryDir welt;
        schreiben(welt.filePath("B.exp"), bytes);
        const Buendel::Quellordner ordner(welt.path());
        // buendel() lists bundle names without their extension; "<nichts>" as the fallback makes
        // an empty optional fail visibly.
        QCOMPARE(ordner.buendel().value_or(QStringList{"<nichts>"}), QStringList{"B"});
        const auto index = ordner.indexLesen(QStringLiteral("B"));
        QVERIFY(index);
        QCOMPARE(index->lektionen, lektionen);
        // Both the folder line and the fallback give "B", so this checks the name survives the odd
        // encodings.
        QCOMPARE(index->ordnername, QStringLiteral("B"));
    }

    // Imported names follow the rule of typed ones: no "@" (it would split the log's fields),
    // no full stop in a lesson name.
    void namensregelBeimImport()
    {
        QTemporaryDir welt;
        // Only "Gut" obeys the naming rule; the other three each carry an "@" or a full stop.
        const QStringList namen{"Gut", "a@b", "Ende.", "Lektion 1.2"};
        // The index lists all four names, and each gets a real lesson file, so any failure comes
        // from the name alone.
        schreiben(welt.filePath("B.exp"), Testumgebung::datei(QStringList{Kopfzeile(), "@Pfad: B"} + namen));
        for (const QString &name : namen)
            schreiben(welt.filePath("B/" + name + ".dat"), Testumgebung::datei({Kopfzeile(), "das Haus@the house"}));
        Testumgebung t;
        t.sprachen({"Ziel"});
        const auto e = importieren(welt.path(), "B", "Ziel", t);
        // Each refused name counts as one failure and sets fehler; the list and the lesson files
        // agree that only "Gut" arrived.
        QCOMPARE(e.importiert, 1);
        QCOMPARE(e.fehlgeschlagen, 3);
        QVERIFY(e.fehler);
        QCOMPARE(lektionsdateien(t, "Ziel"), QStringList{"Gut"});
        QCOMPARE(gelistet(t, "Ziel"), QStringList{"Gut"});
    }

    // Bundles are listed when their first line is a bundle header, never through a link.
    void quellordnerListen()
    {
        // The source sits in a subfolder so that a link can point to "draussen", a sibling outside
        // it.
        QTemporaryDir welt;
        const QString q = welt.path() + QStringLiteral("/q");
        schreiben(q + "/Zwei.exp", Testumgebung::datei({Kopfzeile(), "@Pfad: Zwei", "a"}));
        // An older header and an upper-case extension: it is still listed, so the extension is
        // matched without regard to case.
        schreiben(q + "/alt.EXP", Testumgebung::datei({Buendel::altIndexKopf(), "a"}));
        schreiben(q + "/fremd.exp", Testumgebung::datei({"Irgendwas"}));
        schreiben(q + "/leer.exp", QByteArray());
        // A header line alone is enough to be listed, with no folder line or lessons.
        schreiben(q + "/Eins.exp", Testumgebung::datei({Kopfzeile()}));
        schreiben(q + "/keins.txt", Testumgebung::datei({Kopfzeile()}));
        // A folder named like a bundle, and below a link to a real bundle outside the source;
        // neither may be listed.
        QDir(q).mkdir(QStringLiteral("ordner.exp"));
        schreiben(welt.path() + "/draussen/Link.exp", Testumgebung::datei({Kopfzeile(), "@Pfad: ", "a"}));
        QFile::link(welt.path() + "/draussen/Link.exp", q + "/Link.exp");
        const Buendel::Quellordner ordner(q);
        // Only files whose first line is a bundle header count, in case-insensitive order; "fremd"
        // and "leer" fail on content, and "Link" is excluded as a link.
        QCOMPARE(ordner.buendel().value_or(QStringList{"<nichts>"}), (QStringList{"alt", "Eins", "Zwei"}));
        // expDateien goes by extension only, so content does not matter and the link is included,
        // while the folder "ordner.exp" and "keins.txt" are not.
        QCOMPARE(Buendel::Quellordner::expDateien(q), (QStringList{"alt", "Eins", "fremd", "leer", "Link", "Zwei"}));
        // indexLesen refuses the link, a file without a header, and a name that climbs out of the
        // folder, even though the last two would otherwise be readable.
        QVERIFY(!ordner.indexLesen(QStringLiteral("Link")));
        QVERIFY(!ordner.indexLesen(QStringLiteral("fremd")));
        QVERIFY(!ordner.indexLesen(QStringLiteral("../draussen/Link")));
        // A missing folder gives an empty optional rather than an empty list, so callers can tell
        // "no folder" from "no bundles".
        QVERIFY(!Buendel::Quellordner(welt.path() + "/fehlt").buendel());
    }

    // Exports two of three lessons, then exports again under the same bundle name to check refusal
    // and folder renaming.
    void exportieren()
    {
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion("Englisch", "Tiere", {{"der Hund", "the dog"}, {"die Katze", "the cat [the puss]"}});
        t.lektion("Englisch", "Haus", {{"das Haus", "the house"}});
        t.lektion("Englisch", "Zahlen", {{"eins", "one"}});
        QTemporaryDir ziel;
        QStringList fortschritt;
        Export::Rueckrufe rueckrufe;
        // Records each lesson with its number; the expected "Haus1", "Tiere2" shows the number
        // counting lessons in selection order.
        rueckrufe.fortschritt = [&](const QString &l, int n) { fortschritt << l + QString::number(n); };
        // Answering "stop" to any copy error means an unexpected error would show up as
        // abgebrochen.
        rueckrufe.fehlerFortsetzen = [] { return false; };

        auto e = Export::Ausfuehren(t.umgebung().speicher, "Englisch", {"Haus", "Tiere"}, "Englisch", ziel.path(),
                                    rueckrufe);
        QVERIFY(!e.fehler && !e.abgebrochen);
        QCOMPARE(fortschritt, (QStringList{"Haus1", "Tiere2"}));
        QCOMPARE(e.ordnername, QStringLiteral("Englisch"));
        // The index holds the current header, the folder line and the exported lessons in
        // selection order, "Zahlen" left out.
        QCOMPARE(lesen(ziel.filePath("Englisch.exp")),
                 Testumgebung::datei({Kopfzeile(), "@Pfad: Englisch", "Haus", "Tiere"}));
        // Lesson files are copied byte for byte, so they must equal the store's files exactly.
        QCOMPARE(lesen(ziel.filePath("Englisch/Tiere.dat")), t.dateiLesen("Vokabeln/Englisch/Tiere.dat"));
        QCOMPARE(lesen(ziel.filePath("Englisch/Haus.dat")), t.dateiLesen("Vokabeln/Englisch/Haus.dat"));
        QCOMPARE(NamenIn(ziel.filePath("Englisch")), (QStringList{"Haus.dat", "Tiere.dat"}));

        // The same name again, the target given with a trailing separator: refused, nothing written.
        const auto vorher = Dateibaum(ziel.path());
        // A trailing separator on the target must not hide the existing "Englisch.exp": the run
        // reports the index as present, stops, and the snapshot shows no change.
        e = Export::Ausfuehren(t.umgebung().speicher, "Englisch", {"Zahlen"}, "Englisch", ziel.path() + "/", rueckrufe);
        QVERIFY(e.indexVorhanden && e.abgebrochen);
        QCOMPARE(Dateibaum(ziel.path()), vorher);

        // The index deleted, the folder still there: the lessons go into "Englisch 1".
        QVERIFY(QFile::remove(ziel.filePath("Englisch.exp")));
        // Without the index but with the folder "Englisch" still there, a free folder "Englisch 1"
        // is chosen while the index keeps the bundle name "Englisch.exp".
        e = Export::Ausfuehren(t.umgebung().speicher, "Englisch", {"Zahlen"}, "Englisch", ziel.path() + "/", rueckrufe);
        QVERIFY(!e.fehler);
        QCOMPARE(e.ordnername, QStringLiteral("Englisch 1"));
        QCOMPARE(lesen(ziel.filePath("Englisch.exp")),
                 Testumgebung::datei({Kopfzeile(), "@Pfad: Englisch 1", "Zahlen"}));
        QCOMPARE(NamenIn(ziel.filePath("Englisch 1")), QStringList{"Zahlen.dat"});
        // The earlier export's folder keeps its two lessons, untouched.
        QCOMPARE(NamenIn(ziel.filePath("Englisch")), (QStringList{"Haus.dat", "Tiere.dat"}));
    }

    // The lesson copy of a bundle: byte for byte, never over something that is there.
    void kopieren()
    {
        QTemporaryDir ordner;
        // Mixed CR LF and bare LF line ends, a line with no ending and bytes that are not valid
        // text: the copy must reproduce them exactly, not reparse them.
        const QByteArray bytes("Quorvant 2000-File\r\nohne Ende@x\n\x81\x00@y");
        schreiben(ordner.filePath("quelle.dat"), bytes);
        QVERIFY(Textdatei::kopieren(ordner.filePath("quelle.dat"), ordner.filePath("ziel.dat")));
        QCOMPARE(lesen(ordner.filePath("ziel.dat")), bytes);
        // An existing target is refused and keeps its content.
        schreiben(ordner.filePath("da.dat"), "alt");
        QVERIFY(!Textdatei::kopieren(ordner.filePath("quelle.dat"), ordner.filePath("da.dat")));
        QCOMPARE(lesen(ordner.filePath("da.dat")), QByteArray("alt"));
        // A dangling link as the target is refused too, and the file it points to is not created
        // through it.
        QVERIFY(QFile::link(ordner.filePath("fehlt"), ordner.filePath("link.dat")));
        QVERIFY(!Textdatei::kopieren(ordner.filePath("quelle.dat"), ordner.filePath("link.dat")));
        QVERIFY(!QFileInfo::exists(ordner.filePath("fehlt")));
        // A missing source and a folder as source both fail, and neither leaves a target file
        // behind.
        QVERIFY(!Textdatei::kopieren(ordner.filePath("keine.dat"), ordner.filePath("neu.dat")));
        QVERIFY(!Textdatei::kopieren(ordner.path(), ordner.filePath("neu.dat")));
        QVERIFY(!QFileInfo::exists(ordner.filePath("neu.dat")));
    }

    void freierOrdner()
    {
        QTemporaryDir ziel;
        const QString z = ziel.path() + "/";
        // "Name" is a file, "Name 1" a folder, "Name 2" a dangling link: all three count as taken,
        // so the search ends at "Name 3".
        schreiben(z + "Name", "eine Datei");
        QDir(z).mkdir("Name 1");
        QFile::link(z + "fehlt", z + "Name 2");
        QCOMPARE(Export::FreienOrdnerSuchen(z, "Name"), QStringLiteral("Name 3"));
        // The free name is returned as a created folder, not only chosen.
        QVERIFY(QFileInfo(z + "Name 3").isDir());
        // When the base name itself is free it is used as is, with no number.
        QCOMPARE(Export::FreienOrdnerSuchen(z, "Frei"), QStringLiteral("Frei"));
    }

    // "@ziel" and "@programm" stand for the temporary target and the test's program folder and are
    // replaced in zielPruefen; each failing row breaks one check only, so it shows which result
    // that check gives.
    void zielPruefen_data()
    {
        QTest::addColumn<QString>("bezeichnung");
        QTest::addColumn<QString>("ziel");
        QTest::addColumn<int>("pruefung");
        QTest::newRow("fine") << "Englisch"
                              << "@ziel" << int(Export::Zielpruefung::InOrdnung);
        QTest::newRow("blank name") << "   "
                                    << "@ziel" << int(Export::Zielpruefung::BezeichnungLeer);
        QTest::newRow("dot dot") << ".."
                                 << "@ziel" << int(Export::Zielpruefung::BezeichnungUngueltig);
        QTest::newRow("device") << "CON"
                                << "@ziel" << int(Export::Zielpruefung::BezeichnungUngueltig);
        QTest::newRow("blank target") << "Englisch"
                                      << "  " << int(Export::Zielpruefung::ZielLeer);
        QTest::newRow("missing target") << "Englisch"
                                        << "@ziel/fehlt" << int(Export::Zielpruefung::ZielFehlt);
        // A plain file as target gives the same result as a missing one.
        QTest::newRow("a file") << "Englisch"
                                << "@ziel/datei" << int(Export::Zielpruefung::ZielFehlt);
        // The store's root, with or without a separator, a language folder and a path reaching it
        // through ".." are all refused as inside the store.
        QTest::newRow("store root") << "Englisch"
                                    << "@programm/Vokabeln" << int(Export::Zielpruefung::ZielImSpeicher);
        QTest::newRow("store root with separator")
            << "Englisch"
            << "@programm/Vokabeln/" << int(Export::Zielpruefung::ZielImSpeicher);
        QTest::newRow("language folder") << "Englisch"
                                         << "@programm/Vokabeln/Englisch" << int(Export::Zielpruefung::ZielImSpeicher);
        QTest::newRow("through dot dot") << "Englisch"
                                         << "@programm/Vokabeln/Englisch/../Englisch"
                                         << int(Export::Zielpruefung::ZielImSpeicher);
        // The program folder holds the store but is not inside it, so it is accepted.
        QTest::newRow("program folder") << "Englisch"
                                        << "@programm" << int(Export::Zielpruefung::InOrdnung);
    }
    void zielPruefen()
    {
        QFETCH(QString, bezeichnung);
        QFETCH(QString, ziel);
        QFETCH(int, pruefung);
        Testumgebung t;
        t.sprachen({"Englisch"});
        QTemporaryDir zielordner;
        schreiben(zielordner.filePath("datei"), "x");
        // Both placeholders are replaced on the fetched copy; rows without one keep their text.
        ziel.replace("@ziel", zielordner.path()).replace("@programm", t.programmOrdner());
        QCOMPARE(int(Export::ZielPruefen(t.umgebung().speicher, bezeichnung, ziel)), pruefung);
    }

    // A lesson that cannot be copied: "yes" goes on and still names it, "no" stops and takes
    // away what the run made, so the same export can be tried again; never a partial file.
    void exportKopierfehler_data()
    {
        // Columns: the answer given to the error question, the expected index lines after the
        // folder line, and the lesson files expected in the bundle folder.
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<QStringList>("index");
        QTest::addColumn<QStringList>("dateien");
        // Going on keeps "Kaputt" in the index although no file for it was written; only A and Z
        // are copied.
        QTest::newRow("go on") << true << QStringList{"A", "Kaputt", "Z"} << QStringList{"A.dat", "Z.dat"};
        // The empty lists are not used; the stop branch checks that the target is empty instead.
        QTest::newRow("stop") << false << QStringList{} << QStringList{};
    }
    void exportKopierfehler()
    {
        QFETCH(bool, weiter);
        QFETCH(QStringList, index);
        QFETCH(QStringList, dateien);
        Testumgebung t;
        t.sprachen({"Englisch"});
        t.lektion("Englisch", "A", Testumgebung::vokabeln(3));
        t.lektion("Englisch", "Z", Testumgebung::vokabeln(3));
        // A lesson whose file is a folder cannot be read.
        QDir().mkpath(t.pfad("Vokabeln/Englisch/Kaputt.dat"));
        QTemporaryDir ziel;
        // Counts questions: exactly one is expected, since only "Kaputt" fails and the answer
        // comes once.
        int fragen = 0;
        Export::Rueckrufe rueckrufe;
        rueckrufe.fehlerFortsetzen = [&] {
            ++fragen;
            return weiter;
        };
        const auto e =
            Export::Ausfuehren(t.umgebung().speicher, "Englisch", {"A", "Kaputt", "Z"}, "B", ziel.path(), rueckrufe);
        QVERIFY(e.fehler);
        QCOMPARE(e.abgebrochen, !weiter);
        QCOMPARE(fragen, 1);
        if (weiter) {
            // When going on, the index lists all three selected names behind the folder line.
            QCOMPARE(lesen(ziel.filePath("B.exp")), Testumgebung::datei(QStringList{Kopfzeile(), "@Pfad: B"} + index));
            QCOMPARE(NamenIn(ziel.filePath("B")), dateien);
        } else {
            // Stopping removes the index and the bundle folder the run made, so the target ends up
            // as empty as before.
            QCOMPARE(Dateibaum(ziel.path()), (QMap<QString, QByteArray>()));
        }
    }

    // The whole table of hostile bundles: nothing outside the store is written, nothing
    // outside the source folder read or renamed; each bad lesson counts as one failure.
    void feindlicheBuendel_data()
    {
        // Columns: fixture folder, bundle name, lessons expected in the target, failures, the
        // error flag, and which ".Kro" files of the source end up renamed.
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("buendel");
        QTest::addColumn<QStringList>("importiert");
        QTest::addColumn<int>("fehlgeschlagen");
        QTest::addColumn<bool>("fehler");
        // Files of the source folder renamed from ".Kro" to ".dat".
        QTest::addColumn<QStringList>("umbenannt");

        const QStringList keine;
        QTest::newRow("well-formed") << "gut"
                                     << "Englisch" << QStringList{"Haus", "Tiere"} << 0 << false << keine;
        // Each bad folder line rejects the whole bundle as a single failure, with nothing
        // imported.
        QTest::newRow("@Pfad ..") << "pfad-punktpunkt"
                                  << "B" << keine << 1 << true << keine;
        QTest::newRow("@Pfad ../draussen") << "pfad-hoch"
                                           << "B" << keine << 1 << true << keine;
        QTest::newRow("@Pfad absolute") << "pfad-absolut"
                                        << "B" << keine << 1 << true << keine;
        QTest::newRow("@Pfad drive") << "pfad-laufwerk"
                                     << "B" << keine << 1 << true << keine;
        QTest::newRow("@Pfad backslash") << "pfad-rueckstrich"
                                         << "B" << keine << 1 << true << keine;
        QTest::newRow("@Pfad slash") << "pfad-schraegstrich"
                                     << "B" << keine << 1 << true << keine;
        QTest::newRow("@Pfad .") << "pfad-punkt"
                                 << "B" << keine << 1 << true << keine;
        // An empty folder line means the lessons lie beside the index, so "Gut" imports cleanly.
        QTest::newRow("@Pfad empty") << "pfad-leer"
                                     << "B" << QStringList{"Gut"} << 0 << false << keine;
        // Fourteen names fail the naming rule, each counted separately; "CON.dat" is written in
        // feindlicheBuendel because it cannot be kept in the test data on every system.
        QTest::newRow("lesson names") << "namen"
                                      << "B" << QStringList{"Gut"} << 14 << true << keine;
        QTest::newRow("missing lesson") << "fehlende-lektion"
                                        << "B" << QStringList{"Gut"} << 1 << true << keine;
        // A bundle with only a header imports nothing and is not an error.
        QTest::newRow("header only") << "nur-kopf"
                                     << "B" << keine << 0 << false << keine;
        // All six lessons arrive, yet fehler is set; inhalteImSpeicher shows what each becomes.
        QTest::newRow("contents") << "inhalt"
                                  << "B" << QStringList{"Binaer", "Lang", "Leer", "LF", "Mehrfach", "Nullbytes"} << 0
                                  << true << keine;
        // The lesson arrives, cut to its limit, with fehler set but no failure counted.
        QTest::newRow("over 1000 entries") << "voll"
                                           << "B" << QStringList{"Viele"} << 0 << true << keine;
        QTest::newRow("link to a lesson") << "link-lektion"
                                          << "B" << QStringList{"Gut"} << 1 << true << keine;
        QTest::newRow("link as bundle folder") << "link-ordner"
                                               << "B" << keine << 1 << true << keine;
        // The linked ".Kro" is neither imported nor renamed; only the real "Echt.Kro" becomes
        // ".dat".
        QTest::newRow("link to a .Kro") << "link-kro"
                                        << "K" << QStringList{"Echt"} << 1 << true << QStringList{"K/Echt.Kro"};
        QTest::newRow("fifo") << "fifo"
                              << "B" << QStringList{"Gut"} << 1 << true << keine;
        // One byte run past the size limit makes the lesson a single failure.
        QTest::newRow("huge lesson") << "riesig"
                                     << "B" << QStringList{"Gut"} << 1 << true << keine;
        // Older bundles get their ".Kro" files renamed to ".dat", including "Rest.Kro", which the
        // index does not list.
        QTest::newRow("older bundle") << "alt"
                                      << "Latein" << QStringList{"Familie", "Schule", "Zahlen"} << 0 << false
                                      << QStringList{"Latein/Familie.Kro", "Latein/Zahlen.Kro", "Latein/Rest.Kro"};
        QTest::newRow("older, line 2 a lesson")
            << "alt-zweite-zeile"
            << "Alt" << QStringList{"Pfadlos"} << 0 << false << QStringList{"Alt/Pfadlos.Kro"};
        // When a ".dat" already exists, no ".Kro" is renamed over it.
        QTest::newRow("older, .dat there already") << "alt-doppelt"
                                                   << "D" << QStringList{"Doppelt"} << 0 << false << keine;
    }
    void feindlicheBuendel()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, buendel);
        QFETCH(QStringList, importiert);
        QFETCH(int, fehlgeschlagen);
        QFETCH(bool, fehler);
        QFETCH(QStringList, umbenannt);

        QTemporaryDir welt;
        const QString quelle = welt.path() + QStringLiteral("/quelle");
        const QString draussen = welt.path() + QStringLiteral("/draussen");
        ordnerKopieren(buendelDaten + fixture, quelle);
        // Decoys outside the source: a lesson in two spellings, an older lesson and a bundle that
        // would import "Geheim"; any read outside the source shows up as an import or a changed
        // tree.
        const QByteArray geheim = Testumgebung::datei({Kopfzeile(), "Geheim@secret"});
        schreiben(draussen + "/Geheim.dat", geheim);
        schreiben(draussen + "/geheim.dat", geheim);
        schreiben(draussen + "/alt.Kro", Testumgebung::datei({Buendel::altLektionsKopf(), "alt@vetus"}));
        schreiben(draussen + "/B.exp", Testumgebung::datei({Kopfzeile(), "@Pfad: ", "Geheim"}));
        QByteArray riesig;
        // Entries that the checked-in fixtures cannot hold (a backslash in a name, a device name,
        // links, a huge file) are made here, before the snapshots.
        if (fixture == "pfad-rueckstrich")
            schreiben(quelle + "/a\\b/Geheim.dat", geheim);
        if (fixture == "namen")
            schreiben(quelle + "/B/CON.dat", geheim);
        if (fixture == "link-lektion")
            QVERIFY(QFile::link(draussen + "/Geheim.dat", quelle + "/B/Link.dat"));
        if (fixture == "link-ordner")
            QVERIFY(QFile::link(draussen, quelle + "/L"));
        if (fixture == "link-kro")
            QVERIFY(QFile::link(draussen + "/alt.Kro", quelle + "/K/Ding.Kro"));
        if (fixture == "riesig") {
            // The header plus hoechstgroesseBuendellektion bytes puts the file over the limit by
            // exactly the header's length.
            riesig = Testumgebung::datei({Kopfzeile()}) + QByteArray(hoechstgroesseBuendellektion, 'a');
            schreiben(quelle + "/B/Riesig.dat", riesig);
        }

        Testumgebung t;
        t.sprachen({"Englisch", "Ziel"});
        // The other language has a lesson, so a write landing in the wrong language would change
        // programmVorher's snapshot.
        t.lektion("Englisch", "Vorhanden", Testumgebung::vokabeln(2));
        const auto weltVorher = Dateibaum(welt.path());
        const auto programmVorher = ausserhalbDerSprache(t, "Ziel");
#ifdef Q_OS_UNIX
        // The FIFO is made after both snapshots and removed before the final one, so tree reads
        // never open it; opening a FIFO for reading with no writer blocks.
        if (fixture == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(quelle + "/B/Rohr.dat").constData(), 0600), 0);
#else
        if (fixture == "fifo")
            QSKIP("no named pipes here");
#endif

        const Buendel::Quellordner ordner(quelle);
        // Listing is checked first, so a row cannot pass because its bundle was never considered.
        QVERIFY(ordner.buendel().value_or(QStringList{}).contains(buendel));
        int konflikte = 0;
        Import::Rueckrufe rueckrufe;
        // The target language starts empty, so any conflict question would mean a name was
        // mishandled; the count must stay 0.
        rueckrufe.konflikt = [&](const QString &) {
            ++konflikte;
            return Import::Konfliktantwort{};
        };
        const auto e = importieren(quelle, buendel, "Ziel", t, rueckrufe);
        if (fixture == "fifo")
            QVERIFY(QFile::remove(quelle + "/B/Rohr.dat"));

        QCOMPARE(e.fehlgeschlagen, fehlgeschlagen);
        QCOMPARE(e.importiert, importiert.size());
        QCOMPARE(e.fehler, fehler);
        QCOMPARE(konflikte, 0);
        QCOMPARE(lektionsdateien(t, "Ziel"), sortiert(importiert));
        QCOMPARE(gelistet(t, "Ziel"), sortiert(importiert));
        QCOMPARE(ausserhalbDerSprache(t, "Ziel"), programmVorher);

        // Each renamed file moves its bytes from the ".Kro" key to the ".dat" key, e.g.
        // "quelle/K/Echt.Kro" becomes "quelle/K/Echt.dat"; QVERIFY2 names any expected file that
        // was not there.
        auto weltErwartet = weltVorher;
        for (const QString &kro : umbenannt) {
            const QString alt = QStringLiteral("quelle/") + kro;
            QVERIFY2(weltErwartet.contains(alt), qPrintable(alt));
            weltErwartet.insert(alt.chopped(4) + ".dat", weltErwartet.take(alt));
        }
        QCOMPARE(Dateibaum(welt.path()), weltErwartet);
        // Every imported file starts with the current header, older bundles included.
        for (const QString &lektion : importiert)
            QVERIFY(Textdatei::lesen(t.pfad("Vokabeln/Ziel/" + lektion + ".dat"))->startsWith(Kopfzeile()));
    }

    // What the store gets from odd lesson contents.
    void inhalteImSpeicher()
    {
        QTemporaryDir welt;
        // The fixture's files land directly in the temporary folder, which is then the source.
        ordnerKopieren(buendelDaten + "inhalt", welt.path());
        Testumgebung t;
        t.sprachen({"Ziel"});
        importieren(welt.path(), "B", "Ziel", t);
        const auto datei = [&](const QString &l) { return t.dateiLesen("Vokabeln/Ziel/" + l + ".dat"); };
        // Expectations per lesson: the current header is added, bare LF lines are split, lines
        // with NUL bytes go, extra "@" pieces are cut, and a 20000-character side is kept whole.
        QCOMPARE(datei("Leer"), Testumgebung::datei({Kopfzeile(), "der Hund@the dog"}));
        QCOMPARE(datei("LF"), Testumgebung::datei({Kopfzeile(), "der Hund@the dog", "die Katze@the cat"}));
        QCOMPARE(datei("Nullbytes"), Testumgebung::datei({Kopfzeile(), "die Katze@the cat"}));
        QCOMPARE(datei("Mehrfach"), Testumgebung::datei({Kopfzeile(), "a@b", "d@e"}));
        QCOMPARE(datei("Lang"), Testumgebung::datei({Kopfzeile(), "lang@" + QString(20000, 'y'), "kurz@k"}));
        // Whatever survives of random bytes is a readable lesson of whole entries.
        const auto binaer = t.umgebung().speicher.lektionLesen("Ziel", "Binaer");
        QVERIFY(binaer);
        for (const Vokabel &v : *binaer)
            QVERIFY(!IstLeer(v.deutsch) && !IstLeer(v.fremd));
    }

    void predecessor()
    {
        QTemporaryDir welt;
        ordnerKopieren(buendelDaten + "alt", welt.path());
        const Buendel::Quellordner ordner(welt.path());
        // The older index has no folder line, so the folder comes from the bundle's name.
        const auto index = ordner.indexLesen("Latein");
        QVERIFY(index);
        QCOMPARE(int(index->art), int(Exportart::Alt));
        QCOMPARE(index->lektionen, (QStringList{"Familie", "Schule", "Zahlen"}));
        Testumgebung t;
        t.sprachen({"Latein"});
        // Only "Zahlen" is selected, yet the rename below covers the whole folder.
        const auto e = Import::Ausfuehren(t.umgebung().speicher, {ordner, *index, {"Zahlen"}, "Latein"}, {});
        QVERIFY(!e.fehler);
        // Every .Kro file directly in the bundle folder is renamed, not only the imported one.
        QCOMPARE(NamenIn(welt.filePath("Latein")),
                 (QStringList{"Familie.dat", "Ordner.Kro", "Rest.dat", "Schule.dat", "Unter", "Zahlen.dat"}));
        // Renaming stops at the bundle folder's own level: a subfolder's ".Kro", "Ordner.Kro" and
        // "Neben.Kro" beside the folder keep their names.
        QCOMPARE(NamenIn(welt.filePath("Latein/Unter")), QStringList{"Tief.Kro"});
        QVERIFY(QFileInfo::exists(welt.filePath("Neben.Kro")));
        // The imported lesson is rewritten with the current header, its entries kept.
        QCOMPARE(t.dateiLesen("Vokabeln/Latein/Zahlen.dat"),
                 Testumgebung::datei({Kopfzeile(), "eins@unus [una] [unum]", "zwei@duo"}));
        // The index stays as it was, in its own order and with its older header.
        QCOMPARE(lesen(welt.filePath("Latein.exp")),
                 Testumgebung::datei({Buendel::altIndexKopf(), "Familie", "Zahlen", "Schule"}));
    }

    // Keep, overwrite, rename, rename to a name that exists, rename to nothing.
    void konflikte_data()
    {
        // Columns: the scripted answers in order, the name given with each, the names asked about,
        // the list expected after, the expected content of "Haus.dat", and the new file a rename
        // makes.
        QTest::addColumn<QList<int>>("arten");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QStringList>("gefragt");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QByteArray>("haus");
        QTest::addColumn<QString>("neueDatei");
        using K = Import::Konfliktantwort;
        const QByteArray alt = Testumgebung::datei({Kopfzeile(), "alt@old"});
        const QByteArray neu = Testumgebung::datei({Kopfzeile(), "das Haus@the house", "der Hund@the dog"});
        const QStringList basis{"Haus", "Tiere"};
        // Keeping leaves the stored "Haus" with its old entry and the list unchanged.
        QTest::newRow("keep") << QList<int>{K::Beibehalten} << QStringList{""} << QStringList{"Haus"} << basis << alt
                              << QString();
        QTest::newRow("overwrite") << QList<int>{K::Ueberschreiben} << QStringList{""} << QStringList{"Haus"} << basis
                                   << neu << QString();
        // Renaming writes the bundle's lesson as "Heim", appended at the end of the list.
        QTest::newRow("rename") << QList<int>{K::Umbenennen} << QStringList{"Heim"} << QStringList{"Haus"}
                                << QStringList{"Haus", "Tiere", "Heim"} << alt << "Heim";
        // "TIERE" matches "Tiere" when case is ignored, so the question comes again for that name
        // and "keep" then imports nothing.
        QTest::newRow("rename to an existing name, then keep")
            << QList<int>{K::Umbenennen, K::Beibehalten} << QStringList{"TIERE", ""} << QStringList{"Haus", "TIERE"}
            << basis << alt << QString();
        // An empty name and the list file's name are both refused, each leading to a new question
        // about "Haus", until "Heim" is accepted.
        QTest::newRow("rename to nothing, then rename")
            << QList<int>{K::Umbenennen, K::Umbenennen, K::Umbenennen} << QStringList{"", "Lektionen", "Heim"}
            << QStringList{"Haus", "Haus", "Haus"} << QStringList{"Haus", "Tiere", "Heim"} << alt << "Heim";
    }
    void konflikte()
    {
        QFETCH(QList<int>, arten);
        QFETCH(QStringList, namen);
        QFETCH(QStringList, gefragt);
        QFETCH(QStringList, liste);
        QFETCH(QByteArray, haus);
        QFETCH(QString, neueDatei);
        QTemporaryDir welt;
        // The fixture's "Gut.dat" lies beside its index; it is renamed and the index rewritten so
        // the lesson arrives as "Haus".
        ordnerKopieren(buendelDaten + "pfad-leer", welt.path());
        Testumgebung t;
        t.sprachen({"Ziel"});
        t.dateiSchreiben("Vokabeln/Ziel/Haus.dat", Testumgebung::datei({Kopfzeile(), "alt@old"}));
        t.dateiSchreiben("Vokabeln/Ziel/Tiere.dat", Testumgebung::datei({Kopfzeile(), "a@b"}));
        t.dateiSchreiben("Vokabeln/Ziel/Lektionen.dat", Testumgebung::datei({Kopfzeile(), "Haus", "Tiere"}));
        // The bundle's lesson "Gut" is imported as "Haus".
        QFile::rename(welt.filePath("Gut.dat"), welt.filePath("Haus.dat"));
        schreiben(welt.filePath("B.exp"), Testumgebung::datei({Kopfzeile(), "@Pfad: ", "Haus"}));

        QStringList fragen;
        int i = 0;
        Import::Rueckrufe rueckrufe;
        // Records each name asked about; past the scripted answers the default answer is returned,
        // so extra questions show in fragen rather than crashing.
        rueckrufe.konflikt = [&](const QString &name) {
            fragen << name;
            if (i >= arten.size())
                return Import::Konfliktantwort{};
            const Import::Konfliktantwort antwort{Import::Konfliktantwort::Art(arten.at(i)), namen.at(i)};
            ++i;
            return antwort;
        };
        const auto e = importieren(welt.path(), "B", "Ziel", t, rueckrufe);
        QVERIFY(!e.fehler);
        QCOMPARE(fragen, gefragt);
        QCOMPARE(t.dateiLesen("Vokabeln/Ziel/Lektionen.dat"), Testumgebung::datei(QStringList{Kopfzeile()} + liste));
        QCOMPARE(t.dateiLesen("Vokabeln/Ziel/Haus.dat"), haus);
        if (!neueDatei.isEmpty())
            QCOMPARE(t.dateiLesen("Vokabeln/Ziel/" + neueDatei + ".dat"),
                     Testumgebung::datei({Kopfzeile(), "das Haus@the house", "der Hund@the dog"}));
        QCOMPARE(lektionsdateien(t, "Ziel"), sortiert(liste));
    }

    // 499 lesson files and three lessons: the first comes in, then the run stops.
    void fuenfhundert()
    {
        QTemporaryDir welt;
        // "Auto" is added first in the index, so it is the lesson that still fits.
        ordnerKopieren(buendelDaten + "gut", welt.path());
        schreiben(welt.filePath("Englisch/Auto.dat"), Testumgebung::datei({Kopfzeile(), "das Auto@the car"}));
        schreiben(welt.filePath("Englisch.exp"),
                  Testumgebung::datei({Kopfzeile(), "@Pfad: Englisch", "Auto", "Haus", "Tiere"}));
        Testumgebung t;
        t.sprachen({"Ziel"});
        // 499 files plus one import reach 500, the limit the message states.
        for (int i = 1; i <= 499; ++i)
            t.dateiSchreiben(QStringLiteral("Vokabeln/Ziel/L%1.dat").arg(i), Testumgebung::datei({Kopfzeile()}));
        // Counts lesson files on disk, without the list file.
        QCOMPARE(Import::LektionsdateienZaehlen(t.umgebung().speicher, "Ziel"), 499);
        const auto e = importieren(welt.path(), "Englisch", "Ziel", t);
        // After "Auto" the run stops as full, which is not counted as an error.
        QVERIFY(e.voll);
        QVERIFY(!e.fehler);
        QCOMPARE(e.importiert, 1);
        QCOMPARE(gelistet(t, "Ziel"), QStringList{"Auto"});
        QCOMPARE(Import::VollMeldung(), QStringLiteral("Es existieren bereits 500 Lektionen.\nWeitere können nicht "
                                                       "hinzugefügt werden.\nDer Lektionsimport wird daher an "
                                                       "dieser Stelle abgebrochen."));
    }

    // A write that fails part-way leaves the list and the lesson files in step.
    void teilweiseFehlgeschlagen()
    {
        QTemporaryDir welt;
        ordnerKopieren(buendelDaten + "gut", welt.path());
        Testumgebung t;
        t.sprachen({"Ziel", "Zwei"});
        // "Haus.dat" is a folder: the lesson cannot be written, so it is not listed.
        QDir().mkpath(t.pfad("Vokabeln/Ziel/Haus.dat"));
        // The callbacks are built in place: the first member answers every conflict with
        // "overwrite", the second is left empty.
        auto e = importieren(welt.path(), "Englisch", "Ziel", t,
                             {[](const QString &) {
                                  return Import::Konfliktantwort{Import::Konfliktantwort::Ueberschreiben, {}};
                              },
                              {}});
        QVERIFY(e.fehler);
        // "Haus.dat" is a folder, so "Haus" cannot be written and is left out of the list; "Tiere"
        // arrives and is listed.
        QCOMPARE(e.importiert, 1);
        QCOMPARE(gelistet(t, "Ziel"), QStringList{"Tiere"});
        QCOMPARE(NamenIn(t.pfad("Vokabeln/Ziel")), (QStringList{"Haus.dat", "Lektionen.dat", "Tiere.dat"}));

        // The list cannot be rewritten (it is a folder): no lesson file stays behind.
        QFile::remove(t.pfad("Vokabeln/Zwei/Lektionen.dat"));
        // With the list file replaced by a folder, the list cannot be rewritten.
        QDir().mkpath(t.pfad("Vokabeln/Zwei/Lektionen.dat"));
        e = importieren(welt.path(), "Englisch", "Zwei", t);
        QVERIFY(e.fehler);
        // Nothing counts as imported, and no lesson file is left that the list does not name.
        QCOMPARE(e.importiert, 0);
        QCOMPARE(NamenIn(t.pfad("Vokabeln/Zwei")), QStringList{"Lektionen.dat"});
    }

    // Importing from the store is refused, a bundle folder inside the store too.
    void quelleImSpeicher()
    {
        Testumgebung t;
        t.sprachen({"Englisch", "Ziel"});
        t.lektion("Englisch", "Haus", {{"das Haus", "the house"}});
        // A ".Kro" in the store: an older-bundle import run against this folder would rename it,
        // which the last check rules out.
        t.dateiSchreiben("Vokabeln/Englisch/Alt.Kro", "x");
        // The store root and a language folder with a separator are both in the store; the program
        // folder is not.
        QVERIFY(Import::QuelleImSpeicher(t.umgebung().speicher, t.pfad("Vokabeln")));
        QVERIFY(Import::QuelleImSpeicher(t.umgebung().speicher, t.pfad("Vokabeln/Englisch/")));
        QVERIFY(!Import::QuelleImSpeicher(t.umgebung().speicher, t.programmOrdner()));
        // A bundle in the program folder whose line 2 points into the store.
        t.dateiSchreiben("B.exp", Testumgebung::datei({Kopfzeile(), "@Pfad: Vokabeln", "Sprachen"}));
        const auto vorher = Dateibaum(t.pfad("Vokabeln/Englisch"));
        const auto e = importieren(t.programmOrdner(), "B", "Ziel", t);
        QCOMPARE(e.fehlgeschlagen, 1);
        QCOMPARE(Dateibaum(t.pfad("Vokabeln/Englisch")), vorher);
    }

    // Export two lessons, import them into a new language: the same bytes, a UTF-8 lesson
    // with its mark as well as a Windows-1252 one.
    void hinUndZurueck()
    {
        Testumgebung t;
        t.sprachen({"Englisch", "Neu"});
        // The Cyrillic text forces UTF-8, which the next check shows is written with its mark.
        t.lektion("Englisch", "Tiere", {{"der Hund", "the dog"}, {"die Katze", "the cat [кошка]"}});
        QVERIFY(t.dateiLesen("Vokabeln/Englisch/Tiere.dat").startsWith("\xEF\xBB\xBF"));
        // Only characters that fit Windows-1252, so this lesson goes through the round trip in
        // that encoding.
        t.lektion("Englisch", "Häuser", {{"das Haus", "the house"}, {"die Tür", "the door"}});
        QTemporaryDir ziel;
        QVERIFY(!Export::Ausfuehren(t.umgebung().speicher, "Englisch", {"Häuser", "Tiere"}, "Englisch", ziel.path(), {})
                     .fehler);
        const auto e = importieren(ziel.path(), "Englisch", "Neu", t);
        QVERIFY(!e.fehler);
        // Both lessons must come back byte for byte, each in its own encoding.
        for (const QString &l : {QStringLiteral("Tiere"), QStringLiteral("Häuser")})
            QCOMPARE(t.dateiLesen("Vokabeln/Neu/" + l + ".dat"), t.dateiLesen("Vokabeln/Englisch/" + l + ".dat"));
        QCOMPARE(gelistet(t, "Neu"), (QStringList{"Häuser", "Tiere"}));
    }

    // The bundles shipped with the program import into a fresh store, whole.
    void beispiellektionen()
    {
        // LEXIBOR_BEISPIELE is the folder of bundles shipped with the program.
        const QString ordner = QStringLiteral(LEXIBOR_BEISPIELE);
        const Buendel::Quellordner quelle(ordner);
        const auto buendel = quelle.buendel();
        QVERIFY(buendel);
        QCOMPARE(*buendel, (QStringList{"Englisch", "Französisch", "Latein"}));
        Testumgebung t;
        // One language is made for each bundle, named after it.
        t.sprachen(*buendel);
        for (const QString &name : *buendel) {
            const auto index = quelle.indexLesen(name);
            QVERIFY(index && index->art == Exportart::Neu);
            QVERIFY(index->lektionen.size() >= 3);
            const auto e = importieren(ordner, name, name, t);
            QVERIFY(!e.fehler);
            QCOMPARE(e.importiert, index->lektionen.size());
            // Shipped lessons must parse without a dropped line.
            QCOMPARE(e.verworfeneZeilen, 0);
            for (const QString &l : index->lektionen) {
                const QByteArray gebuendelt = lesen(ordner + "/" + index->ordnername + "/" + l + ".dat");
                QCOMPARE(t.dateiLesen("Vokabeln/" + name + "/" + l + ".dat"), gebuendelt);
                // Each lesson must hold at least 30 entries; QVERIFY2 names the lesson that has
                // fewer.
                QVERIFY2(t.umgebung().speicher.VokabelnZaehlen(name, l) >= 30, qPrintable(l));
                // Splitting and re-encoding a shipped lesson must give its exact bytes, so the
                // files are in the store's own format.
                QCOMPARE(Textdatei::kodieren(Textdatei::zerlegen(gebuendelt)).value_or(QByteArray()), gebuendelt);
            }
        }
    }
};

LEXIBOR_GUILESS_TEST_MAIN(tst_Buendel)
#include "tst_buendel.moc"
