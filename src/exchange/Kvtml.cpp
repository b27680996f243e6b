/*
 * Reads KVTML 2.0 documents into lessons of German and foreign vocabulary, and writes such
 * documents. Reading goes through Leser. lesen finds the root, then hands each top-level section
 * to its reader. These fill the identifier list, an id-keyed entry table and a flat list of nested
 * containers. Only after the whole document is read does ergebnisBilden pick the German and
 * foreign language, resolve entry references and record problems, so the sections may stand in any
 * order. Writing first checks every text with xmlHaltbar, then emits identifiers, entries and
 * lessons with one running entry number. exportieren feeds the store's lessons to the writer.
 */
#include "exchange/Kvtml.h"

#include "core/Grenzen.h"
#include "core/Programm.h"
#include "core/Textdatei.h"
#include "core/Vokabelspeicher.h"
#include "core/Vorleser.h"

#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <utility>

namespace Kvtml {

namespace {

// Used both to recognise a German identifier and as the locale written for language 0.
const QString deutschesGebiet = QStringLiteral("de");

// A blank or whitespace-only title gives "Importiert"; any other title is returned untrimmed.
QString ersatzname(const QString &titel)
{
    return titel.trimmed().isEmpty() ? QStringLiteral("Importiert") : titel;
}

// German by locale or by name. "de_AT", "de-CH" and " DE " all reduce to "de" through the cut at
// the first '_' and then '-' and the lower-casing. Otherwise the trimmed name must equal
// deutscheSeite() or "German", ignoring case.
bool istDeutsch(const Kennung &kennung)
{
    const QString name = kennung.name.trimmed();
    return kennung.gebiet.trimmed().section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower()
               == deutschesGebiet
           || name.compare(deutscheSeite(), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("German"), Qt::CaseInsensitive) == 0;
}

// A character XML 1.0 cannot carry, not even as a character reference.
bool xmlFremd(char32_t zeichen)
{
    // Tab, line feed and carriage return are the only characters below U+0020 that XML allows.
    if (zeichen == U'\t' || zeichen == U'\n' || zeichen == U'\r')
        return false;
    // Rejected: the other C0 controls, the UTF-16 surrogate range, and U+FFFE and U+FFFF.
    return zeichen < 0x20 || (zeichen >= 0xD800 && zeichen <= 0xDFFF) || zeichen == 0xFFFE || zeichen == 0xFFFF;
}

bool xmlHaltbar(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar zeichen = text.at(i);
        // A proper surrogate pair is passed over as a whole, so only an unpaired half reaches
        // xmlFremd and fails there.
        if (zeichen.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (xmlFremd(zeichen.unicode()))
            return false;
    }
    return true;
}

// A lesson as the document has it, before its name is sure: the name may follow its entries.
struct Behaelter
{
    QString name;
    // Index in m_behaelter of the enclosing container; -1 for one directly inside <lessons>.
    int eltern = -1;
    // Line of the container's start tag.
    qint64 zeile = 0;
    // True once an inner container was met, whether or not that one was kept.
    bool hatKinder = false;
    // The ids of its entries with the line of each reference.
    QList<std::pair<QString, qint64>> eintraege;
};

// An entry as read, its translations still keyed by their own ids; ergebnisBilden maps them to
// German and foreign through the identifier ids.
struct Eintrag
{
    // Each translation's id and text, in the document's order.
    QList<std::pair<QString, QString>> uebersetzungen;
    // Line of the entry's start tag, carried into the problems about the vocabulary it becomes.
    qint64 zeile = 0;
};

class Leser
{
public:
    explicit Leser(const QByteArray &bytes)
        : m_xml(bytes)
    {
    }

    // Consumes the stream; the result is either the filled document or one holding only the error
    // and its place.
    Dokument lesen();

private:
    bool wurzelFinden();
    void informationLesen();
    void kennungenLesen();
    void eintraegeLesen();
    void behaelterLesen(int eltern, int tiefe);
    QString textLesen();
    void problem(Problem::Art art, const QString &lektion = {}, const QString &text = {}, qint64 zeile = -1);
    void ergebnisBilden();
    void vokabelPruefen(const Vokabel &vokabel, const QString &lektion, qint64 zeile);

    QXmlStreamReader m_xml;
    Dokument m_dokument;
    // The id attribute of each identifier, at the same index as its Kennung in
    // m_dokument.kennungen; ergebnisBilden maps the chosen indexes back to ids through it.
    QList<QString> m_kennungsIds;
    // Entries by id; a later entry of an id overwrites the earlier one.
    QHash<QString, Eintrag> m_eintraege;
    // Each distinct entry id once, in the order first met; it gives the order of the entries no
    // lesson names.
    QList<QString> m_eintragsfolge;
    // Every container kept. Each is appended before its inner ones, so a parent's index is always
    // smaller than its children's.
    QList<Behaelter> m_behaelter;
    // Entry references kept so far over all lessons, held to hoechstzahlKvtmlEintraege like the
    // entries themselves.
    int m_referenzen = 0;
    // Set when either the entries or the references reach the limit; shared so ZuVieleEintraege is
    // reported once.
    bool m_zuVieleEintraege = false;
    bool m_zuVieleLektionen = false;
};

void Leser::problem(Problem::Art art, const QString &lektion, const QString &text, qint64 zeile)
{
    // A negative zeile means the reader's current line; ergebnisBilden passes explicit lines
    // because the stream is at its end by then.
    m_dokument.probleme.append({art, zeile < 0 ? m_xml.lineNumber() : zeile, lektion, text});
}

// The text of the current element, nested markup read through. An entity the document
// would need from outside (declared nowhere or in a file it names) stops the reading.
QString Leser::textLesen()
{
    QString text;
    // The start tag is already read, hence depth 1. Each inner start adds one and each end removes
    // one, and the loop ends on this element's own end tag. Example: <text>a<b>c</b>d</text>
    // yields "acd".
    int tiefe = 1;
    while (tiefe > 0 && !m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::Characters:
            text += m_xml.text();
            break;
        case QXmlStreamReader::StartElement:
            ++tiefe;
            break;
        case QXmlStreamReader::EndElement:
            --tiefe;
            break;
        case QXmlStreamReader::EntityReference:
            // Raising the error makes atEnd true, which ends the loop.
            m_xml.raiseError(QStringLiteral("Die Entität „%1“ ist nicht bekannt.").arg(m_xml.name()));
            break;
        default:
            break;
        }
    }
    // Only a document decoded with the wrong encoding gives such a text (a lone surrogate from
    // an encoding Qt does not know); it could not be written back either.
    if (!m_xml.hasError() && !xmlHaltbar(text))
        m_xml.raiseError(
            QStringLiteral("Das Dokument enthält Zeichen, die XML nicht erlaubt; ist die Kodierung richtig?"));
    return text;
}

bool Leser::wurzelFinden()
{
    while (!m_xml.atEnd()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::DTD:
            // Entities declared in the document could grow without bound or reach for files.
            if (!m_xml.entityDeclarations().isEmpty() || m_xml.text().contains(QLatin1String("<!ENTITY"))) {
                m_xml.raiseError(QStringLiteral("Das Dokument deklariert Entitäten."));
                return false;
            }
            break;
        case QXmlStreamReader::StartElement:
            if (m_xml.name() != QLatin1String("kvtml")) {
                m_xml.raiseError(QStringLiteral("Das Dokument ist kein KVTML-Dokument."));
                return false;
            }
            // The version must be exactly "2.0"; a missing attribute compares as empty and is
            // refused too.
            if (m_xml.attributes().value(QLatin1String("version")) != QLatin1String("2.0")) {
                m_xml.raiseError(QStringLiteral("Nur KVTML 2.0 wird gelesen, das Dokument hat die Version „%1“.")
                                     .arg(m_xml.attributes().value(QLatin1String("version"))));
                return false;
            }
            return true;
        case QXmlStreamReader::EntityReference:
            m_xml.raiseError(QStringLiteral("Die Entität „%1“ ist nicht bekannt.").arg(m_xml.name()));
            return false;
        default:
            break;
        }
    }
    // No root start element was met; lesen's later check turns a stop without error and without
    // EndDocument into "Das Dokument ist leer.".
    return false;
}

void Leser::informationLesen()
{
    // readNextStartElement returns false at the end tag of <information>. Only the title is kept,
    // and a second title replaces the first.
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("title"))
            m_dokument.titel = textLesen();
        else
            m_xml.skipCurrentElement();
    }
}

void Leser::kennungenLesen()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() != QLatin1String("identifier")) {
            m_xml.skipCurrentElement();
            continue;
        }
        // An identifier without an id attribute gets an empty id.
        const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
        Kennung kennung;
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == QLatin1String("name"))
                kennung.name = textLesen();
            else if (m_xml.name() == QLatin1String("locale"))
                kennung.gebiet = textLesen();
            else
                m_xml.skipCurrentElement();
        }
        // Id and Kennung are appended together, keeping the two lists index-aligned; duplicate ids
        // are kept as they come.
        m_kennungsIds.append(id);
        m_dokument.kennungen.append(kennung);
    }
}

void Leser::eintraegeLesen()
{
    while (m_xml.readNextStartElement()) {
        // Once the limit is hit, every further entry is skipped unread, with all it contains.
        if (m_xml.name() != QLatin1String("entry") || m_zuVieleEintraege) {
            m_xml.skipCurrentElement();
            continue;
        }
        // m_eintragsfolge holds distinct ids, so an entry repeating an earlier id does not count
        // toward the limit.
        if (m_eintragsfolge.size() >= hoechstzahlKvtmlEintraege) {
            m_zuVieleEintraege = true;
            problem(Problem::Art::ZuVieleEintraege);
            m_xml.skipCurrentElement();
            continue;
        }
        const QString id = m_xml.attributes().value(QLatin1String("id")).toString();
        Eintrag eintrag;
        eintrag.zeile = m_xml.lineNumber();
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() != QLatin1String("translation")) {
                m_xml.skipCurrentElement();
                continue;
            }
            const QString uebersetzung = m_xml.attributes().value(QLatin1String("id")).toString();
            QString text;
            // Grades, comments, pronunciations and the rest are not read.
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == QLatin1String("text"))
                    text = textLesen();
                else
                    m_xml.skipCurrentElement();
            }
            // Kept even with an empty or missing text, so the vocabulary gets an empty side that
            // vokabelPruefen reports later.
            eintrag.uebersetzungen.append({uebersetzung, text});
        }
        // A second entry of the same id replaces the first, as a lesson can name only one.
        if (!m_eintraege.contains(id))
            m_eintragsfolge.append(id);
        m_eintraege.insert(id, eintrag);
    }
}

void Leser::behaelterLesen(int eltern, int tiefe)
{
    while (m_xml.readNextStartElement()) {
        // An entry directly inside <lessons>, outside any container, meets eltern -1 and falls
        // through to be skipped.
        if (m_xml.name() == QLatin1String("entry") && eltern >= 0) {
            // The limit counts references, not distinct ids: the same entry named in two lessons
            // counts twice.
            if (m_referenzen >= hoechstzahlKvtmlEintraege) {
                if (!m_zuVieleEintraege)
                    problem(Problem::Art::ZuVieleEintraege, m_behaelter.at(eltern).name);
                m_zuVieleEintraege = true;
            } else {
                ++m_referenzen;
                m_behaelter[eltern].eintraege.append(
                    {m_xml.attributes().value(QLatin1String("id")).toString(), m_xml.lineNumber()});
            }
            m_xml.skipCurrentElement();
        } else if (m_xml.name() == QLatin1String("name") && eltern >= 0) {
            // A later name element replaces an earlier one. A name may also follow the container's
            // entries, which is why paths are built only in ergebnisBilden.
            m_behaelter[eltern].name = textLesen();
        } else if (m_xml.name() == QLatin1String("container")) {
            // Set even for a lesson left out below, so its outer lesson is not taken for an empty one.
            if (eltern >= 0)
                m_behaelter[eltern].hatKinder = true;
            // A container checked at depth t has t outer containers. One at the limit is skipped
            // with all it holds, and its entries, never referenced, end up in the lesson of
            // unnamed entries.
            if (tiefe >= hoechstzahlKvtmlEbenen) {
                problem(Problem::Art::ZuTief, m_behaelter.at(eltern).name);
                m_xml.skipCurrentElement();
            } else if (m_behaelter.size() >= hoechstzahlLektionen) {
                if (!m_zuVieleLektionen)
                    problem(Problem::Art::ZuVieleLektionen);
                m_zuVieleLektionen = true;
                m_xml.skipCurrentElement();
            } else {
                // Appended before the recursion, so its index is fixed for the inner calls, and
                // parents come before children in the list.
                m_behaelter.append({QString(), eltern, m_xml.lineNumber(), false, {}});
                behaelterLesen(int(m_behaelter.size()) - 1, tiefe + 1);
            }
        } else {
            m_xml.skipCurrentElement();
        }
    }
}

void Leser::vokabelPruefen(const Vokabel &vokabel, const QString &lektion, qint64 zeile)
{
    // An empty side is reported with the other side's text so the entry can be found: "Haus" with
    // no foreign side gives FremdFehlt with the text "Haus".
    if (vokabel.deutsch.isEmpty())
        problem(Problem::Art::DeutschFehlt, lektion, vokabel.fremd, zeile);
    if (vokabel.fremd.isEmpty())
        problem(Problem::Art::FremdFehlt, lektion, vokabel.deutsch, zeile);
    for (const QString &seite : {vokabel.deutsch, vokabel.fremd}) {
        if (seite.contains(QLatin1Char('@')))
            problem(Problem::Art::Klammeraffe, lektion, seite, zeile);
        // Other_Control is the Cc category, which includes tab and the line breaks.
        if (std::any_of(seite.cbegin(), seite.cend(), [](QChar c) { return c.category() == QChar::Other_Control; }))
            problem(Problem::Art::Steuerzeichen, lektion, seite, zeile);
        // Length counts UTF-16 units, as QString::size does.
        if (seite.size() > hoechstlaengeSeite)
            problem(Problem::Art::ZuLang, lektion, seite, zeile);
    }
}

void Leser::ergebnisBilden()
{
    // Which languages are German and foreign: the first German one, and the first other one.
    QString deutschId = QStringLiteral("0");
    // Without identifiers these defaults match translation ids 0 and 1.
    QString fremdId = QStringLiteral("1");
    const auto &kennungen = m_dokument.kennungen;
    if (kennungen.isEmpty()) {
        problem(Problem::Art::KeineKennungen, {}, {}, 0);
    } else {
        // Falls back to the first language when none is German. Example: identifiers English,
        // German give deutsch 1 and fremd 0; English, French give deutsch 0 and fremd 1.
        m_dokument.deutsch = 0;
        for (int i = 0; i < kennungen.size(); ++i)
            if (istDeutsch(kennungen.at(i))) {
                m_dokument.deutsch = i;
                break;
            }
        for (int i = 0; i < kennungen.size(); ++i)
            if (i != m_dokument.deutsch) {
                m_dokument.fremd = i;
                break;
            }
        deutschId = m_kennungsIds.at(m_dokument.deutsch);
        // A null fremdId matches no translation, since vokabelAus tests isNull before comparing,
        // so with only one language every foreign side stays empty.
        fremdId = m_dokument.fremd >= 0 ? m_kennungsIds.at(m_dokument.fremd) : QString();
        if (m_dokument.fremd < 0)
            problem(Problem::Art::KeineFremdsprache, {}, {}, 0);
        if (kennungen.size() > 2)
            problem(Problem::Art::WeitereKennungen, {}, {}, 0);
    }
    // When an entry holds two translations with the same id, the later one wins.
    const auto vokabelAus = [&](const Eintrag &eintrag) {
        Vokabel vokabel;
        for (const auto &[id, text] : eintrag.uebersetzungen) {
            if (id == deutschId)
                vokabel.deutsch = text;
            else if (!fremdId.isNull() && id == fremdId)
                vokabel.fremd = text;
        }
        return vokabel;
    };

    // Lessons by their path of names; an outer lesson that holds only lessons is none itself.
    QSet<QString> benannt;
    QSet<QString> vergeben;
    // Appends " (2)", " (3)", ... until a name is free. Example: three lessons all called Verben
    // become Verben, Verben (2) and Verben (3).
    const auto eindeutig = [&](const QString &name) {
        QString frei = name;
        for (int n = 2; vergeben.contains(frei); ++n)
            frei = QStringLiteral("%1 (%2)").arg(name).arg(n);
        vergeben.insert(frei);
        return frei;
    };
    // Filled in index order; a parent's path always exists before its children's. Example:
    // container A holding container B gives B the path "A - B".
    QList<QString> pfade(m_behaelter.size());
    QList<Lektion> lektionen;
    for (int i = 0; i < m_behaelter.size(); ++i) {
        const Behaelter &behaelter = m_behaelter.at(i);
        const QString eigener = behaelter.name.isEmpty() ? ersatzname(m_dokument.titel) : behaelter.name;
        pfade[i] = behaelter.eltern >= 0 ? pfade.at(behaelter.eltern) + QStringLiteral(" - ") + eigener : eigener;
        // A container with inner containers and no references only groups, though its path still
        // feeds its children's. A container with neither is kept as an empty lesson.
        if (behaelter.hatKinder && behaelter.eintraege.isEmpty())
            continue;
        Lektion lektion;
        lektion.name = eindeutig(pfade.at(i));
        // Unknown ids are reported and skipped. An id referenced by several lessons appears in
        // each of them.
        for (const auto &[id, zeile] : behaelter.eintraege) {
            const auto eintrag = m_eintraege.constFind(id);
            if (eintrag == m_eintraege.cend()) {
                problem(Problem::Art::UnbekannterEintrag, lektion.name, id, zeile);
                continue;
            }
            benannt.insert(id);
            lektion.vokabeln.append(vokabelAus(*eintrag));
            lektion.zeilen.append(eintrag->zeile);
        }
        lektionen.append(lektion);
    }
    Lektion uebrige;
    // Entries no lesson referenced, in the order first met, are gathered into one extra lesson.
    for (const QString &id : std::as_const(m_eintragsfolge)) {
        if (benannt.contains(id))
            continue;
        const Eintrag &eintrag = m_eintraege[id];
        uebrige.vokabeln.append(vokabelAus(eintrag));
        uebrige.zeilen.append(eintrag.zeile);
    }
    if (!uebrige.vokabeln.isEmpty()) {
        // This extra lesson also counts against hoechstzahlLektionen; when there is no room, its
        // entries are dropped.
        if (lektionen.size() >= hoechstzahlLektionen) {
            if (!m_zuVieleLektionen)
                problem(Problem::Art::ZuVieleLektionen, {}, {}, uebrige.zeilen.first());
        } else {
            uebrige.name = eindeutig(ersatzname(m_dokument.titel));
            lektionen.append(uebrige);
        }
    }
    // Checks run after naming, so each problem carries the final unique lesson name; zeilen is
    // index-aligned with vokabeln.
    for (const Lektion &lektion : std::as_const(lektionen))
        for (qsizetype i = 0; i < lektion.vokabeln.size(); ++i)
            vokabelPruefen(lektion.vokabeln.at(i), lektion.name, lektion.zeilen.at(i));
    m_dokument.lektionen = lektionen;
}

Dokument Leser::lesen()
{
    if (wurzelFinden()) {
        // Sections are read in whatever order they stand, and unknown ones are skipped. A repeated
        // identifiers, entries or lessons section adds to what the earlier ones gave.
        while (m_xml.readNextStartElement()) {
            const auto name = m_xml.name();
            if (name == QLatin1String("information"))
                informationLesen();
            else if (name == QLatin1String("identifiers"))
                kennungenLesen();
            else if (name == QLatin1String("entries"))
                eintraegeLesen();
            else if (name == QLatin1String("lessons"))
                behaelterLesen(-1, 0);
            else
                m_xml.skipCurrentElement();
        }
        // What follows the root: only comments and white space may.
        while (!m_xml.hasError() && !m_xml.atEnd())
            m_xml.readNext();
    }
    // Catches a stop that is neither an error nor the document's end, as when no root was found.
    if (!m_xml.hasError() && m_xml.tokenType() != QXmlStreamReader::EndDocument)
        m_xml.raiseError(QStringLiteral("Das Dokument ist leer."));
    // On an error everything read so far is dropped; the result holds only the message and its
    // place.
    if (m_xml.hasError()) {
        Dokument fehler;
        fehler.fehler = m_xml.errorString();
        fehler.fehlerZeile = m_xml.lineNumber();
        fehler.fehlerSpalte = m_xml.columnNumber();
        return fehler;
    }
    ergebnisBilden();
    return m_dokument;
}

// A text element whose carriage returns survive: a reader turns a raw one into a line feed.
void textElementSchreiben(QXmlStreamWriter &xml, const QString &name, const QString &text)
{
    xml.writeStartElement(name);
    // Example: "a\r\nb" splits into "a" and "\nb" and is written as a&#13; followed by "\nb". A
    // text of only "\r" yields just the reference, since empty pieces write nothing.
    const QStringList stuecke = text.split(QLatin1Char('\r'));
    for (qsizetype i = 0; i < stuecke.size(); ++i) {
        if (i > 0)
            xml.writeEntityReference(QStringLiteral("#13"));
        if (!stuecke.at(i).isEmpty())
            xml.writeCharacters(stuecke.at(i));
    }
    xml.writeEndElement();
}

} // namespace

QString problemText(const Problem &problem)
{
    // Problems tied to a lesson name it with the line; the others give the line alone.
    const QString ort = problem.lektion.isEmpty()
                            ? QStringLiteral("Zeile %1").arg(problem.zeile)
                            : QStringLiteral("Lektion „%1“, Zeile %2").arg(problem.lektion).arg(problem.zeile);
    switch (problem.art) {
    case Problem::Art::KeineKennungen:
        return QStringLiteral("Das Dokument nennt keine Sprachen; die erste Übersetzung gilt als Deutsch, die "
                              "zweite als Fremdsprache.");
    case Problem::Art::KeineFremdsprache:
        return QStringLiteral("Das Dokument nennt nur eine Sprache.");
    case Problem::Art::WeitereKennungen:
        return QStringLiteral("Das Dokument nennt mehr als zwei Sprachen; nur Deutsch und die erste andere "
                              "Sprache werden gelesen.");
    case Problem::Art::DeutschFehlt:
        return QStringLiteral("%1: Der Eintrag „%2“ hat keine deutsche Seite.").arg(ort, problem.text);
    case Problem::Art::FremdFehlt:
        return QStringLiteral("%1: Der Eintrag „%2“ hat keine fremdsprachige Seite.").arg(ort, problem.text);
    case Problem::Art::Klammeraffe:
        return QStringLiteral("%1: „%2“ enthält ein „@“.").arg(ort, problem.text);
    case Problem::Art::Steuerzeichen:
        return QStringLiteral("%1: „%2“ enthält ein Steuerzeichen.").arg(ort, problem.text);
    case Problem::Art::ZuLang:
        return QStringLiteral("%1: „%2“ ist länger als %3 Zeichen.").arg(ort, problem.text).arg(hoechstlaengeSeite);
    case Problem::Art::UnbekannterEintrag:
        return QStringLiteral("%1: Die Lektion nennt den Eintrag „%2“, den das Dokument nicht enthält.")
            .arg(ort, problem.text);
    case Problem::Art::ZuTief:
        return QStringLiteral("%1: Lektionen in mehr als %2 Ebenen wurden übergangen, ihre Einträge stehen bei denen "
                              "ohne Lektion.")
            .arg(ort)
            .arg(hoechstzahlKvtmlEbenen);
    case Problem::Art::ZuVieleLektionen:
        return QStringLiteral("%1: Lektionen nach der %2. wurden nicht gelesen.").arg(ort).arg(hoechstzahlLektionen);
    case Problem::Art::ZuVieleEintraege:
        return QStringLiteral("%1: Einträge nach dem %2. wurden nicht gelesen.")
            .arg(ort)
            .arg(hoechstzahlKvtmlEintraege);
    }
    // Reached only for a value outside the enumeration.
    return {};
}

Dokument lesen(QByteArrayView bytes)
{
    // The size is checked before the bytes are converted for the reader; >> 20 gives whole
    // megabytes, rounded down.
    if (bytes.size() > hoechstgroesseKvtmldatei) {
        Dokument zuGross;
        zuGross.fehler = QStringLiteral("Das Dokument ist größer als %1 MB.").arg(hoechstgroesseKvtmldatei >> 20);
        return zuGross;
    }
    return Leser(bytes.toByteArray()).lesen();
}

Dokument dateiLesen(const QString &pfad)
{
    Textdatei::Lesefehler grund{};
    const auto bytes = Textdatei::bytesLesen(pfad, hoechstgroesseKvtmldatei, &grund);
    if (bytes)
        return lesen(*bytes);
    Dokument fehler;
    // Only an oversized file gets its own message; every other read failure gets the general one.
    fehler.fehler = grund == Textdatei::Lesefehler::ZuGross
                        ? QStringLiteral("Das Dokument ist größer als %1 MB.").arg(hoechstgroesseKvtmldatei >> 20)
                        : QStringLiteral("Die Datei kann nicht gelesen werden.");
    return fehler;
}

QString gebietFuer(const QString &sprache)
{
    // Keeps the part before the first '_': a locale "en_GB" becomes "en", and one without '_'
    // stays whole.
    return gebietZuSprache(sprache).section(QLatin1Char('_'), 0, 0);
}

std::optional<QByteArray> schreiben(const QString &titel, const Kennung &fremdsprache, const QList<Lektion> &lektionen,
                                    QString *unhaltbar)
{
    // Keeps only the first failing text. The order is title, language name, locale, then each
    // lesson's name followed by its entries.
    const auto pruefen = [&](const QString &text) {
        if (xmlHaltbar(text))
            return true;
        if (unhaltbar)
            *unhaltbar = text;
        return false;
    };
    // All texts are checked before anything is written, so a failure leaves no partial document.
    if (!pruefen(titel) || !pruefen(fremdsprache.name) || !pruefen(fremdsprache.gebiet))
        return std::nullopt;
    for (const Lektion &lektion : lektionen) {
        if (!pruefen(lektion.name))
            return std::nullopt;
        for (const Vokabel &vokabel : lektion.vokabeln)
            if (!pruefen(vokabel.deutsch) || !pruefen(vokabel.fremd))
                return std::nullopt;
    }

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(2);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral(R"(<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" "http://edu.kde.org/kvtml/kvtml2.dtd">)"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));

    xml.writeStartElement(QStringLiteral("information"));
    textElementSchreiben(xml, QStringLiteral("generator"), Programmtitel() + QLatin1Char(' ') + Kurzversion());
    textElementSchreiben(xml, QStringLiteral("title"), titel);
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("identifiers"));
    const auto kennung = [&](int id, const Kennung &sprache) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(id));
        textElementSchreiben(xml, QStringLiteral("name"), sprache.name);
        textElementSchreiben(xml, QStringLiteral("locale"), sprache.gebiet);
        xml.writeEndElement();
    };
    // These identifier ids match the translation ids written below: the German side always 0, the
    // foreign side 1.
    kennung(0, {deutscheSeite(), deutschesGebiet});
    kennung(1, fremdsprache);
    xml.writeEndElement();

    // Both translations of every entry, in the order of their ids: KDE's reader takes them
    // in the order they stand.
    xml.writeStartElement(QStringLiteral("entries"));
    // One running number over all lessons. It is reset before <lessons> and advanced in the same
    // order, so each container names exactly the entries written for its lesson. Example: lessons
    // of 2 and 3 entries get ids 0–1 and 2–4.
    int nummer = 0;
    for (const Lektion &lektion : lektionen) {
        for (const Vokabel &vokabel : lektion.vokabeln) {
            xml.writeStartElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(nummer++));
            int id = 0;
            for (const QString &text : {vokabel.deutsch, vokabel.fremd}) {
                xml.writeStartElement(QStringLiteral("translation"));
                xml.writeAttribute(QStringLiteral("id"), QString::number(id++));
                textElementSchreiben(xml, QStringLiteral("text"), text);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();

    xml.writeStartElement(QStringLiteral("lessons"));
    nummer = 0;
    for (const Lektion &lektion : lektionen) {
        xml.writeStartElement(QStringLiteral("container"));
        textElementSchreiben(xml, QStringLiteral("name"), lektion.name);
        textElementSchreiben(xml, QStringLiteral("inpractice"), QStringLiteral("true"));
        for (qsizetype i = 0; i < lektion.vokabeln.size(); ++i) {
            xml.writeEmptyElement(QStringLiteral("entry"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(nummer++));
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

std::optional<QList<Lektion>> lektionenAusSpeicher(const Vokabelspeicher &speicher, const QString &sprache,
                                                   const QStringList &lektionen, QString *unlesbar)
{
    QList<Lektion> ergebnis;
    for (const QString &name : lektionen) {
        auto vokabeln = speicher.lektionLesen(sprache, name);
        // Stops at the first lesson that cannot be read, discarding the ones read before it; an
        // empty list of names gives an empty result, not nothing.
        if (!vokabeln) {
            if (unlesbar)
                *unlesbar = name;
            return std::nullopt;
        }
        ergebnis.append({name, *vokabeln, QList<qint64>(vokabeln->size(), 0)});
    }
    return ergebnis;
}

Ausgabe exportieren(const Vokabelspeicher &speicher, const QString &sprache, const QStringList &lektionen)
{
    Ausgabe ausgabe;
    // schreiben runs only when every lesson was read, so at most one of unlesbareLektion and
    // unhaltbarerText is set. The language name serves as both title and foreign name.
    if (const auto inhalt = lektionenAusSpeicher(speicher, sprache, lektionen, &ausgabe.unlesbareLektion))
        ausgabe.dokument = schreiben(sprache, {sprache, gebietFuer(sprache)}, *inhalt, &ausgabe.unhaltbarerText);
    return ausgabe;
}

} // namespace Kvtml
