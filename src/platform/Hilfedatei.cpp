/*
 * Parses the help file's HTML into topics and answers the help window's queries on them. lesen
 * checks and reads the file, then passes the bytes to ausDaten. ausDaten decodes them, keeps the
 * head's style sheet and cuts the document into topics, one at each anchor directly followed by an
 * h1. Each topic keeps its HTML, its plain text and its keywords. inhalt, index and suchen work
 * only on the stored topics: the contents come from the links on the topic "inhalt", the index
 * from the keywords, and the search counts words in each topic's plain text.
 */
#include "platform/Hilfedatei.h"

#include "core/Sortierung.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

// Tags and entities match in any letter case, and a tag's content may span lines.
const QRegularExpression::PatternOptions html =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// Replaces numeric entities (decimal or hex) and the listed named ones. Any other match, a code of
// 0 or above 0x10FFFF, or a number that does not parse stays as written. Example: "&#x41;" gives
// code 65 and so "A"; "&euro;" is not in the list and stays "&euro;".
QString entitaetenAufloesen(const QString &text)
{
    static const QRegularExpression entitaet(QStringLiteral("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);"));
    static const QList<std::pair<QString, QString>> namen = {
        {QStringLiteral("amp"), QStringLiteral("&")},   {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},    {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},  {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("ndash"), QStringLiteral("–")}, {QStringLiteral("mdash"), QStringLiteral("—")},
        {QStringLiteral("bdquo"), QStringLiteral("„")}, {QStringLiteral("ldquo"), QStringLiteral("“")},
        {QStringLiteral("rarr"), QStringLiteral("→")},
    };
    QString ergebnis;
    // bis is where the text after the last match starts, so the text between matches is copied
    // unchanged.
    qsizetype bis = 0;
    for (auto treffer = entitaet.globalMatch(text); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        ergebnis += QStringView(text).mid(bis, m.capturedStart() - bis);
        bis = m.capturedEnd();
        const QString name = m.captured(1);
        QString ersatz = m.captured(0);
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                        : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF) {
                const char32_t zeichen = code;
                ersatz = QString::fromUcs4(&zeichen, 1);
            }
        } else {
            for (const auto &[n, zeichen] : namen) {
                if (n == name)
                    ersatz = zeichen;
            }
        }
        ergebnis += ersatz;
    }
    ergebnis += QStringView(text).mid(bis);
    return ergebnis;
}

// Shared by klartext and ausDaten; the lazy match ends each comment at its first "-->".
const QRegularExpression &kommentar()
{
    static const QRegularExpression muster(QStringLiteral("<!--.*?-->"),
                                           QRegularExpression::DotMatchesEverythingOption);
    return muster;
}

// The text a reader sees: no comments, no tags, entities resolved, white space collapsed.
QString klartext(const QString &html)
{
    static const QRegularExpression marke(QStringLiteral("<[^>]*>"));
    QString text = html;
    text.remove(kommentar());
    // A tag becomes a space, so the words on both sides of "a<br>b" stay apart before simplified()
    // collapses the spaces.
    text.replace(marke, QStringLiteral(" "));
    return entitaetenAufloesen(text).simplified();
}

// Counts finds that do not overlap, ignoring case, and resumes after each find. Example: "ana" in
// "banana" is found at 1; the next search starts at 4 and finds nothing, so the count is 1.
int vorkommen(const QString &text, const QString &wort)
{
    int anzahl = 0;
    for (qsizetype stelle = text.indexOf(wort, 0, Qt::CaseInsensitive); stelle >= 0;
         stelle = text.indexOf(wort, stelle + wort.size(), Qt::CaseInsensitive))
        ++anzahl;
    return anzahl;
}

} // namespace

// A missing path gives Fehlt. A folder, a file that cannot be opened or a read error gives
// Unlesbar. Only then are the bytes parsed.
Hilfedatei Hilfedatei::lesen(const QString &pfad)
{
    Hilfedatei datei;
    const QFileInfo info(pfad);
    if (!info.exists()) {
        datei.m_zustand = Zustand::Fehlt;
        return datei;
    }
    QFile f(pfad);
    if (!info.isFile() || !f.open(QIODevice::ReadOnly)) {
        datei.m_zustand = Zustand::Unlesbar;
        return datei;
    }
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        datei.m_zustand = Zustand::Unlesbar;
        return datei;
    }
    return ausDaten(daten);
}

Hilfedatei Hilfedatei::ausDaten(const QByteArray &daten)
{
    Hilfedatei datei;
    datei.m_daten = daten;
    // decoderForHtml looks at a byte order mark or a charset meta; when it yields no valid
    // decoder, the bytes are read as UTF-8.
    QStringDecoder dekodierer = QStringDecoder::decoderForHtml(daten);
    const QString dokument = dekodierer.isValid() ? dekodierer.decode(daten) : QString::fromUtf8(daten);

    static const QRegularExpression stil(QStringLiteral("<style[^>]*>(.*?)</style>"), html);
    // Only the first style block counts; without one the style stays empty.
    datei.m_stil = stil.match(dokument).captured(1).trimmed();

    // The anchor must be empty and followed directly by the h1; the lazy heading match ends at the
    // first "</h1>".
    static const QRegularExpression beginn(
        QStringLiteral("<a\\s+name\\s*=\\s*\"([^\"]+)\"\\s*>\\s*</a>\\s*<h1[^>]*>(.*?)</h1>"), html);
    static const QRegularExpression ende(QStringLiteral("</body>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression stichwoerter(QStringLiteral("<!--\\s*Stichwörter:(.*?)-->"), html);

    // Topic starts are looked for outside comments (the file may explain its own format
    // in one); blanking the comments keeps every position the same.
    QString ohneKommentare = dokument;
    for (auto k = kommentar().globalMatch(dokument); k.hasNext();) {
        const QRegularExpressionMatch m = k.next();
        ohneKommentare.replace(m.capturedStart(), m.capturedLength(), QString(m.capturedLength(), QLatin1Char(' ')));
    }
    QList<QRegularExpressionMatch> anfaenge;
    for (auto treffer = beginn.globalMatch(ohneKommentare); treffer.hasNext();)
        anfaenge.append(treffer.next());
    // A topic ends where the next one starts. The last topic ends at the last "</body>" outside
    // comments, or at the document's end when there is none.
    qsizetype dokumentende = ohneKommentare.lastIndexOf(ende);
    if (dokumentende < 0)
        dokumentende = dokument.size();
    for (int i = 0; i < anfaenge.size(); ++i) {
        const QRegularExpressionMatch &m = anfaenge.at(i);
        const qsizetype bis = i + 1 < anfaenge.size() ? anfaenge.at(i + 1).capturedStart() : dokumentende;
        Hilfethema thema;
        // Positions found in ohneKommentare also index dokument, so each topic's HTML keeps its
        // comments, which is where its keywords stand.
        thema.anker = dokument.mid(m.capturedStart(1), m.capturedLength(1));
        thema.titel = klartext(dokument.mid(m.capturedStart(2), m.capturedLength(2)));
        // When the last topic starts after "</body>", max makes its HTML empty instead of giving a
        // negative length.
        thema.html = dokument.mid(m.capturedStart(), std::max<qsizetype>(0, bis - m.capturedStart()));
        thema.text = klartext(thema.html);
        for (auto w = stichwoerter.globalMatch(thema.html); w.hasNext();) {
            // Keywords are split at ";", their entities resolved and their spaces collapsed. Empty
            // pieces are dropped, so "Zeitlimit; ; Fehlerkasten" yields two words.
            for (const QString &wort : w.next().captured(1).split(QLatin1Char(';'))) {
                const QString sauber = entitaetenAufloesen(wort).simplified();
                if (!sauber.isEmpty())
                    thema.stichwoerter.append(sauber);
            }
        }
        // A second topic with the same anchor could never be reached: the first one counts.
        if (!datei.thema(thema.anker))
            datei.m_themen.append(thema);
    }
    // A file that reads but has no topic start is OhneThemen.
    datei.m_zustand = datei.m_themen.isEmpty() ? Zustand::OhneThemen : Zustand::Gelesen;
    return datei;
}

// Linear search: the first topic with the anchor wins, which matches the duplicate rule in
// ausDaten.
const Hilfethema *Hilfedatei::thema(const QString &anker) const
{
    for (const Hilfethema &t : m_themen) {
        if (t.anker == anker)
            return &t;
    }
    return nullptr;
}

// The first entry is the contents page itself. An h2 heading opens a group without an anchor. Each
// link after it becomes a line of that group; a link before any h2 becomes a top-level line. Links
// to anchors without a topic are skipped.
QList<Hilfeinhalt> Hilfedatei::inhalt() const
{
    QList<Hilfeinhalt> eintraege;
    const Hilfethema *seite = thema(inhaltsanker());
    if (!seite)
        return eintraege;
    eintraege.append({seite->titel, seite->anker, {}});
    static const QRegularExpression teile(QStringLiteral("<h2[^>]*>(.*?)</h2>|<a\\s+href\\s*=\\s*\"#([^\"]+)\"[^>]*>"),
                                          html);
    // gruppe points into eintraege. The list grows only while gruppe is null, or just before
    // gruppe moves to the newly appended last entry, so gruppe always names an element added after
    // the list last grew.
    Hilfeinhalt *gruppe = nullptr;
    for (auto treffer = teile.globalMatch(seite->html); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
        // An unset capture 2 means the h2 alternative matched.
        if (m.capturedStart(2) < 0) {
            eintraege.append({klartext(m.captured(1)), QString(), {}});
            gruppe = &eintraege.last();
            continue;
        }
        const Hilfethema *ziel = thema(m.captured(2));
        if (!ziel)
            continue;
        const Hilfeinhalt eintrag{ziel->titel, ziel->anker, {}};
        if (gruppe)
            gruppe->unter.append(eintrag);
        else
            eintraege.append(eintrag);
    }
    return eintraege;
}

// Makes one entry per keyword of each topic, so a word used by two topics appears twice; the
// stable sort keeps such entries in topic order.
QList<Hilfestichwort> Hilfedatei::index() const
{
    QList<Hilfestichwort> woerter;
    for (const Hilfethema &t : m_themen) {
        for (const QString &wort : t.stichwoerter)
            woerter.append({wort, t.anker});
    }
    const QCollator sortierung = deutscheSortierung();
    std::stable_sort(woerter.begin(), woerter.end(), [&sortierung](const Hilfestichwort &a, const Hilfestichwort &b) {
        return sortierung.compare(a.wort, b.wort) < 0;
    });
    return woerter;
}

// Collapses white space and splits at spaces: "  Zeit   limit " gives "Zeit" and "limit".
QStringList Hilfedatei::suchwoerter(const QString &anfrage)
{
    return anfrage.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// A topic counts only when every word occurs in it, and its score is the sum of the counts.
// Example: for "Zeit Fehler", counts of 3 and 2 give 5, while counts of 4 and 0 give no hit. The
// stable sort keeps file order among equal scores.
QList<Hilfetreffer> Hilfedatei::suchen(const QString &anfrage) const
{
    QList<Hilfetreffer> treffer;
    const QStringList woerter = suchwoerter(anfrage);
    // An empty query yields no hit.
    if (woerter.isEmpty())
        return treffer;
    for (int i = 0; i < m_themen.size(); ++i) {
        int gesamt = 0;
        for (const QString &wort : woerter) {
            const int n = vorkommen(m_themen.at(i).text, wort);
            if (n == 0) {
                gesamt = 0;
                break;
            }
            gesamt += n;
        }
        if (gesamt > 0)
            treffer.append({i, gesamt});
    }
    std::stable_sort(treffer.begin(), treffer.end(),
                     [](const Hilfetreffer &a, const Hilfetreffer &b) { return a.anzahl > b.anzahl; });
    return treffer;
}
