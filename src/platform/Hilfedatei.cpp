#include "platform/Hilfedatei.h"

#include "core/Grenzen.h"
#include "core/Sortierung.h"
#include "core/Textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QRegularExpression::PatternOptions html =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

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

// Where each comment of the text begins and where it ends, just behind its "-->". A "<!--"
// that is never closed is no comment: no later one could be closed either, so the search
// ends there, and one pass over the text finds them all.
QList<std::pair<qsizetype, qsizetype>> kommentare(QStringView text)
{
    QList<std::pair<qsizetype, qsizetype>> stellen;
    for (qsizetype von = text.indexOf(u"<!--"); von >= 0;) {
        const qsizetype ende = text.indexOf(u"-->", von + 4);
        if (ende < 0)
            break;
        stellen.append({von, ende + 3});
        von = text.indexOf(u"<!--", ende + 3);
    }
    return stellen;
}

QString ohneKommentare(const QString &text)
{
    QString rest;
    rest.reserve(text.size());
    qsizetype bis = 0;
    for (const auto &[von, ende] : kommentare(text)) {
        rest += QStringView(text).mid(bis, von - bis);
        bis = ende;
    }
    rest += QStringView(text).mid(bis);
    return rest;
}

// Every tag a blank; a "<" that no ">" follows stays as text, and so does all after it.
QString ohneMarken(QStringView text)
{
    QString rest;
    rest.reserve(text.size());
    qsizetype bis = 0;
    while (bis < text.size()) {
        const qsizetype auf = text.indexOf(QLatin1Char('<'), bis);
        const qsizetype zu = auf < 0 ? -1 : text.indexOf(QLatin1Char('>'), auf + 1);
        if (zu < 0)
            break;
        rest += text.mid(bis, auf - bis);
        rest += QLatin1Char(' ');
        bis = zu + 1;
    }
    rest += text.mid(bis);
    return rest;
}

// The text a reader sees: no comments, no tags, entities resolved, white space collapsed.
QString klartext(const QString &seite)
{
    return entitaetenAufloesen(ohneMarken(ohneKommentare(seite))).simplified();
}

// The text between the first opening tag (such as "<style") and its closing tag, or nothing.
QString zwischen(const QString &text, QStringView auf, QStringView zu)
{
    const qsizetype anfang = text.indexOf(auf, 0, Qt::CaseInsensitive);
    const qsizetype inhalt = anfang < 0 ? -1 : text.indexOf(QLatin1Char('>'), anfang);
    const qsizetype ende = inhalt < 0 ? -1 : text.indexOf(zu, inhalt, Qt::CaseInsensitive);
    return ende < 0 ? QString() : text.mid(inhalt + 1, ende - inhalt - 1);
}

// The index entries of a topic, from its closed comments "<!-- Stichwörter: a; b -->".
QStringList stichwoerterIn(const QString &seite)
{
    static const QRegularExpression kopf(QStringLiteral("^<!--\\s*Stichwörter:"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList woerter;
    for (const auto &[von, ende] : kommentare(seite)) {
        const QStringView kommentar = QStringView(seite).mid(von, ende - von - 3);
        const QRegularExpressionMatch treffer = kopf.match(kommentar);
        if (!treffer.hasMatch())
            continue;
        for (const auto wort : kommentar.mid(treffer.capturedEnd()).split(QLatin1Char(';'))) {
            const QString sauber = entitaetenAufloesen(wort.toString()).simplified();
            if (!sauber.isEmpty())
                woerter.append(sauber);
        }
    }
    return woerter;
}

int vorkommen(const QString &text, const QString &wort)
{
    int anzahl = 0;
    for (qsizetype stelle = text.indexOf(wort, 0, Qt::CaseInsensitive); stelle >= 0;
         stelle = text.indexOf(wort, stelle + wort.size(), Qt::CaseInsensitive))
        ++anzahl;
    return anzahl;
}

} // namespace

Hilfedatei Hilfedatei::lesen(const QString &pfad)
{
    Hilfedatei datei;
    const QFileInfo info(pfad);
    if (!info.exists()) {
        datei.m_zustand = Zustand::Fehlt;
        return datei;
    }
    Textdatei::Lesefehler fehler = Textdatei::Lesefehler::Keiner;
    const auto daten = Textdatei::bytesLesen(pfad, hoechstgroesseHilfedatei, &fehler);
    if (!daten) {
        datei.m_zustand = fehler == Textdatei::Lesefehler::ZuGross ? Zustand::ZuGross : Zustand::Unlesbar;
        return datei;
    }
    datei = ausDaten(*daten);
    datei.m_ordner = info.absolutePath();
    return datei;
}

Hilfedatei Hilfedatei::ausDaten(const QByteArray &daten)
{
    Hilfedatei datei;
    datei.m_daten = daten;
    QStringDecoder dekodierer = QStringDecoder::decoderForHtml(daten);
    const QString dokument = dekodierer.isValid() ? dekodierer.decode(daten) : QString::fromUtf8(daten);

    datei.m_stil = zwischen(dokument, u"<style", u"</style>").trimmed();

    // Topic starts are looked for outside comments (the file may explain its own format
    // in one); blanking the comments keeps every position the same.
    QString ohne = dokument;
    for (const auto &[von, ende] : kommentare(dokument))
        ohne.replace(von, ende - von, QString(ende - von, QLatin1Char(' ')));

    // An anchor directly followed by an opening <h1>; the heading runs to the first </h1>,
    // which must come before the next such start. Both are found in one pass each.
    static const QRegularExpression beginn(QStringLiteral("<a\\s+name\\s*=\\s*\"([^\"]+)\"\\s*>\\s*</a>\\s*<h1[^>]*>"),
                                           QRegularExpression::CaseInsensitiveOption);
    QList<QRegularExpressionMatch> anfaenge;
    for (auto treffer = beginn.globalMatch(ohne); treffer.hasNext();)
        anfaenge.append(treffer.next());
    QList<qsizetype> schluesse;
    for (qsizetype zu = ohne.indexOf(u"</h1>", 0, Qt::CaseInsensitive); zu >= 0;
         zu = ohne.indexOf(u"</h1>", zu + 5, Qt::CaseInsensitive))
        schluesse.append(zu);
    qsizetype dokumentende = ohne.lastIndexOf(u"</body>", -1, Qt::CaseInsensitive);
    if (dokumentende < 0)
        dokumentende = dokument.size();

    struct Kopf
    {
        qsizetype anfang;
        QString anker;
        QString titel;
    };
    QList<Kopf> koepfe;
    qsizetype schluss = 0;
    for (qsizetype i = 0; i < anfaenge.size(); ++i) {
        const QRegularExpressionMatch &m = anfaenge.at(i);
        const qsizetype naechster = i + 1 < anfaenge.size() ? anfaenge.at(i + 1).capturedStart() : ohne.size();
        while (schluss < schluesse.size() && schluesse.at(schluss) < m.capturedEnd())
            ++schluss;
        if (schluss == schluesse.size() || schluesse.at(schluss) >= naechster)
            continue;
        koepfe.append({m.capturedStart(), dokument.mid(m.capturedStart(1), m.capturedLength(1)),
                       klartext(dokument.mid(m.capturedEnd(), schluesse.at(schluss) - m.capturedEnd()))});
    }

    for (qsizetype i = 0; i < koepfe.size(); ++i) {
        const Kopf &kopf = koepfe.at(i);
        const qsizetype bis = i + 1 < koepfe.size() ? koepfe.at(i + 1).anfang : dokumentende;
        Hilfethema thema;
        thema.anker = kopf.anker;
        thema.titel = kopf.titel;
        thema.html = dokument.mid(kopf.anfang, std::max<qsizetype>(0, bis - kopf.anfang));
        thema.text = klartext(thema.html);
        thema.stichwoerter = stichwoerterIn(thema.html);
        // A second topic with the same anchor could never be reached: the first one counts.
        if (!datei.thema(thema.anker))
            datei.m_themen.append(thema);
    }
    datei.m_zustand = datei.m_themen.isEmpty() ? Zustand::OhneThemen : Zustand::Gelesen;
    return datei;
}

std::optional<QByteArray> Hilfedatei::quelleLesen(const QString &pfad) const
{
    if (m_ordner.isEmpty() || pfad.isEmpty())
        return std::nullopt;
    const QString voll = QDir::isRelativePath(pfad) ? QDir(m_ordner).filePath(pfad) : pfad;
    const QString echt = QFileInfo(voll).canonicalFilePath();
    const QString wurzel = QFileInfo(m_ordner).canonicalFilePath();
    if (echt.isEmpty() || wurzel.isEmpty() || !echt.startsWith(wurzel + QLatin1Char('/')))
        return std::nullopt;
    // Only a regular file is opened: a pipe or a device never is.
    return Textdatei::bytesLesen(echt, hoechstgroesseHilfebild);
}

const Hilfethema *Hilfedatei::thema(const QString &anker) const
{
    for (const Hilfethema &t : m_themen) {
        if (t.anker == anker)
            return &t;
    }
    return nullptr;
}

QList<Hilfeinhalt> Hilfedatei::inhalt() const
{
    QList<Hilfeinhalt> eintraege;
    const Hilfethema *seite = thema(inhaltsanker());
    if (!seite)
        return eintraege;
    eintraege.append({seite->titel, seite->anker, {}});
    // A heading's text ends at its </h2> before the next <h2>: one never closed costs no
    // more than the text up to the next heading.
    static const QRegularExpression teile(
        QStringLiteral("<h2[^>]*>((?:(?!</h2>|<h2).)*)</h2>|<a\\s+href\\s*=\\s*\"#([^\"]+)\"[^>]*>"), html);
    Hilfeinhalt *gruppe = nullptr;
    for (auto treffer = teile.globalMatch(seite->html); treffer.hasNext();) {
        const QRegularExpressionMatch m = treffer.next();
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

QStringList Hilfedatei::suchwoerter(const QString &anfrage)
{
    return anfrage.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QList<Hilfetreffer> Hilfedatei::suchen(const QString &anfrage) const
{
    QList<Hilfetreffer> treffer;
    const QStringList woerter = suchwoerter(anfrage);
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
