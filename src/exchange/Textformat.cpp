/*
 * Reads and writes delimited vocabulary text. lesen decodes the bytes with dekodieren and consumes
 * the "#key:value" header lines at the start. It then settles the separator (given, named in the
 * header, or guessed by raten) and splits the rest with datensaetze. raten uses that same splitter
 * on the first lines, so its guess treats quotes exactly as the read does. spaltennamen,
 * datenzeilen, spaltenRaten and vokabeln turn a Gelesen into rows for Vokabelimport, stripping
 * HTML through htmlZuText when asked. The writers quote fields through feldSchreiben and put a
 * naming row first, so lesen recognises the columns again.
 */
#include "exchange/Textformat.h"

#include "core/Windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace Textformat {

namespace {

// The quote character, used for reading and for writing.
const QChar anf(u'"');

// How many lines the separator guess looks at.
constexpr int ratezeilen = 20;

bool zeilenende(QChar c)
{
    // Only CR and LF end a line; other Unicode line separators are ordinary characters.
    return c == u'\n' || c == u'\r';
}

// The position behind the line end at i (CR LF counts as one).
qsizetype hinterZeilenende(QStringView text, qsizetype i)
{
    // Expects i inside text; a lone CR or a lone LF each advances by one.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
        return i + 2;
    return i + 1;
}

std::optional<Trenner> trennerAusKopfwort(const QString &wert)
{
    for (const Trennerzeile &zeile : trennerTabelle()) {
        // The value matches a kopfwort regardless of case ("TAB", "Tab"). A single character
        // matches the separator itself, e.g. "#separator:;" gives Semikolon. The display name is
        // not compared.
        if (wert.compare(QStringView(zeile.kopfwort), Qt::CaseInsensitive) == 0
            || (wert.size() == 1 && wert.at(0) == zeile.zeichen))
            return zeile.trenner;
    }
    // An unknown value gives nothing; lesen then guesses.
    return std::nullopt;
}

// The records of the text from anfang on; nummer is the line anfang lies on.
QList<Zeile> datensaetze(QStringView text, qsizetype anfang, int nummer, QChar trenner, bool *offen)
{
    QList<Zeile> zeilen;
    qsizetype i = anfang;
    const qsizetype ende = text.size();
    while (i < ende) {
        // An empty line makes no record but still advances the line count, so later records keep
        // their true line numbers.
        if (zeilenende(text[i])) {
            // An empty line is no record.
            i = hinterZeilenende(text, i);
            ++nummer;
            continue;
        }
        Zeile zeile;
        zeile.nummer = nummer;
        const qsizetype start = i;
        QString feld;
        // A quote opens quoting only as a field's first character. After a closing quote, further
        // characters join the same field, so "a"b reads as ab.
        bool feldBeginn = true;
        bool inAnfuehrung = false;
        for (;;) {
            if (i >= ende) {
                // offen is only ever set true, never reset, so the caller must start it at false.
                if (inAnfuehrung)
                    *offen = true;
                zeile.felder.append(feld);
                break;
            }
            const QChar c = text[i];
            if (inAnfuehrung) {
                if (c == anf) {
                    if (i + 1 < ende && text[i + 1] == anf) {
                        feld.append(anf);
                        i += 2;
                    } else {
                        inAnfuehrung = false;
                        ++i;
                    }
                    continue;
                }
                if (zeilenende(c)) {
                    const qsizetype weiter = hinterZeilenende(text, i);
                    // A line break inside quotes is kept as it stands (CR LF stays two
                    // characters). nummer advances, so the next record gets its true line.
                    feld.append(text.mid(i, weiter - i));
                    i = weiter;
                    ++nummer;
                    continue;
                }
                feld.append(c);
                ++i;
                continue;
            }
            // An empty stretch between separators is an empty field: "a,,b" with comma gives three
            // fields, the middle one empty.
            if (c == trenner) {
                zeile.felder.append(feld);
                feld.clear();
                feldBeginn = true;
                ++i;
                continue;
            }
            if (zeilenende(c)) {
                // A trailing separator leaves an empty last field: "a," gives "a" and "".
                zeile.felder.append(feld);
                break;
            }
            if (c == anf && feldBeginn) {
                inAnfuehrung = true;
            } else {
                feld.append(c);
            }
            feldBeginn = false;
            ++i;
        }
        // The length runs from the record's first character to where reading stopped, so line
        // breaks inside quotes count but the final line end does not.
        zeile.laenge = i - start;
        zeilen.append(zeile);
        // At the end of the text there is no line end left to skip.
        if (i < ende) {
            i = hinterZeilenende(text, i);
            ++nummer;
        }
    }
    return zeilen;
}

int spaltennummer(const QString &wert)
{
    bool ok = false;
    const int n = wert.trimmed().toInt(&ok);
    // "3" gives column 2; zero, negative or non-numeric values give -1, which lesen ignores.
    return ok && n > 0 ? n - 1 : -1;
}

// "&...;" at i: the decoded character and the length of the entity, or nothing.
std::optional<std::pair<QString, qsizetype>> entitaet(QStringView text, qsizetype i)
{
    const qsizetype semikolon = text.indexOf(u';', i);
    // The ';' must lie at most 10 characters after the '&', so "&amp;" (distance 4) qualifies and
    // a lone '&' with no near ';' stays literal.
    if (semikolon < 0 || semikolon - i > 10)
        return std::nullopt;
    const QStringView name = text.mid(i + 1, semikolon - i - 1);
    // The length covers '&' through ';', so the caller skips the whole entity.
    const qsizetype laenge = semikolon - i + 1;
    // A no-break space becomes a plain blank and a soft hyphen nothing: neither can be typed
    // in an answer.
    static const std::array<std::pair<const char16_t *, const char16_t *>, 7> benannt{{{u"amp", u"&"},
                                                                                       {u"lt", u"<"},
                                                                                       {u"gt", u">"},
                                                                                       {u"quot", u"\""},
                                                                                       {u"apos", u"'"},
                                                                                       {u"nbsp", u" "},
                                                                                       {u"shy", u""}}};
    for (const auto &[wort, zeichen] : benannt) {
        if (name == QStringView(wort))
            return std::pair{QString::fromUtf16(zeichen), laenge};
    }
    if (name.size() < 2 || name[0] != u'#')
        return std::nullopt;
    bool ok = false;
    // "&#x26;" and "&#38;" both give '&'; "&#;" or other non-digits fail toUInt and are left as
    // text.
    const uint code = (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
    // Zero, values above U+10FFFF and the surrogate range give no character, so the entity stays
    // in the text unchanged.
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    const char32_t zeichen = code;
    return std::pair{QString::fromUcs4(&zeichen, 1), laenge};
}

bool trennendesTag(QStringView tag)
{
    // The tag's name, without "/" and attributes.
    qsizetype anfang = 0;
    // Leading slashes are skipped, so closing tags such as "/p" count too.
    while (anfang < tag.size() && tag[anfang] == u'/')
        ++anfang;
    qsizetype ende = anfang;
    // The name ends at the first character that is neither letter nor digit, so "br/" and "p
    // class=x" match, while "pre" and "span" do not.
    while (ende < tag.size() && tag[ende].isLetterOrNumber())
        ++ende;
    const QStringView name = tag.mid(anfang, ende - anfang);
    for (const char16_t *trennend : {u"br", u"div", u"p", u"li"}) {
        if (name.compare(QStringView(trennend), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

const QList<Trennerzeile> &trennerTabelle()
{
    // The order must follow Trenner, because trennzeichen indexes this list with int(trenner).
    static const QList<Trennerzeile> tabelle{
        {Trenner::Tabulator, QChar(u'\t'), u"Tabulator", u"tab"},
        {Trenner::Semikolon, QChar(u';'), u"Semikolon", u"semicolon"},
        {Trenner::Komma, QChar(u','), u"Komma", u"comma"},
        {Trenner::Senkrechtstrich, QChar(u'|'), u"Senkrechter Strich", u"pipe"},
        {Trenner::Leerzeichen, QChar(u' '), u"Leerzeichen", u"space"},
        {Trenner::Doppelpunkt, QChar(u':'), u"Doppelpunkt", u"colon"},
    };
    return tabelle;
}

QChar trennzeichen(Trenner trenner)
{
    return trennerTabelle().at(int(trenner)).zeichen;
}

QString kodierungsname(Kodierung kodierung)
{
    switch (kodierung) {
    case Kodierung::Utf8:
        return QStringLiteral("UTF-8");
    case Kodierung::Utf8MitBom:
        return QStringLiteral("UTF-8 mit Byte-Order-Mark");
    case Kodierung::Utf16:
        return QStringLiteral("UTF-16");
    case Kodierung::Windows1252:
        // Windows1252 leaves the switch and takes the name after it.
        break;
    }
    return QStringLiteral("Windows-1252");
}

QString dekodieren(QByteArrayView bytes, Kodierung *kodierung)
{
    Kodierung art = Kodierung::Utf8;
    QString text;
    // The byte-order marks are checked before the UTF-8 test. UTF-16 is recognised only by its
    // mark; without one, the bytes go to the UTF-8 test.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        art = Kodierung::Utf8MitBom;
        // Only the first mark is the file's; a second one is a character of the text.
        QStringDecoder dekoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        text = dekoder(bytes.sliced(3));
    } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        art = Kodierung::Utf16;
        QStringDecoder dekoder(bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::ConvertInitialBom);
        // Dropping the two mark bytes leaves any later mark in the text as a character.
        text = dekoder(bytes.sliced(2));
        // The decoder passes a lone surrogate on; it stands for no character, so it shows as
        // the replacement character, as invalid UTF-8 does.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A valid high-low pair is skipped as a whole; only an unpaired half is replaced.
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                text[i] = QChar::ReplacementCharacter;
        }
    } else {
        // Stateless decodes everything as one chunk. Any invalid sequence sets hasError, and the
        // whole text is then decoded as Windows-1252, not just the bad bytes.
        QStringDecoder dekoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = dekoder(bytes);
        if (dekoder.hasError()) {
            art = Kodierung::Windows1252;
            text = Windows1252::dekodieren(bytes);
        }
    }
    if (kodierung)
        *kodierung = art;
    return text;
}

Trenner raten(QStringView text)
{
    // The first lines, each read with each candidate by the reader's own rules, so a quote
    // counts exactly as it does when the file is read.
    qsizetype ende = 0;
    // The cut comes after at most 20 physical lines and may fall inside a quoted field; the
    // splitter then ends that field at the cut.
    for (int zeile = 0; zeile < ratezeilen && ende < text.size(); ++zeile) {
        while (ende < text.size() && !zeilenende(text[ende]))
            ++ende;
        if (ende < text.size())
            ende = hinterZeilenende(text, ende);
    }
    const QStringView anfang = text.left(ende);
    Trenner beste = Trenner::Tabulator;
    qsizetype besteZahl = 0;
    // Only these three are guessed; the other separators must come from the header or the caller.
    for (const Trenner kandidat : {Trenner::Tabulator, Trenner::Semikolon, Trenner::Komma}) {
        bool offen = false;
        const QList<Zeile> zeilen = datensaetze(anfang, 0, 1, trennzeichen(kandidat), &offen);
        const auto zahl =
            std::count_if(zeilen.begin(), zeilen.end(), [](const Zeile &zeile) { return zeile.felder.size() > 1; });
        // Strictly greater keeps the earlier candidate on a tie. When no line splits at all,
        // besteZahl stays 0 and the tab is returned. For the lines "a;b,c" and "d;e", semicolon
        // splits 2 lines and comma 1, so semicolon wins.
        if (zahl > besteZahl) {
            beste = kandidat;
            besteZahl = zahl;
        }
    }
    return beste;
}

Gelesen lesen(QByteArrayView bytes, std::optional<Trenner> trenner)
{
    Gelesen gelesen;
    const QString text = dekodieren(bytes, &gelesen.kodierung);

    // The header lines: "#key:value" at the very beginning.
    qsizetype i = 0;
    int nummer = 1;
    QString spaltenzeile;
    // Header lines count only at the very start; a line beginning with '#' after the first record
    // is data.
    while (i < text.size() && text[i] == u'#') {
        qsizetype ende = i;
        while (ende < text.size() && !zeilenende(text[ende]))
            ++ende;
        const QString zeile = text.mid(i + 1, ende - i - 1);
        const qsizetype doppelpunkt = zeile.indexOf(u':');
        // Without a colon, left(-1) yields the whole line as key and the value is empty, so such a
        // line matches no key unless it is a bare key name.
        const QString schluessel = zeile.left(doppelpunkt).trimmed().toLower();
        const QString wert = doppelpunkt < 0 ? QString() : zeile.mid(doppelpunkt + 1);
        if (schluessel == u"separator") {
            // A blank or a tab is a separator of its own; only "tab" and the like are trimmed.
            const auto genannt = trennerAusKopfwort(wert.size() == 1 ? wert : wert.trimmed());
            // A separator given by the caller wins over the header. A later separator header
            // overrides an earlier one.
            if (genannt && !trenner) {
                gelesen.trenner = *genannt;
                gelesen.trennerAusKopf = true;
            }
        } else if (schluessel == u"html") {
            gelesen.html = wert.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
        } else if (schluessel == u"columns") {
            spaltenzeile = wert;
        } else if (schluessel == u"deck") {
            gelesen.stapel = wert.trimmed();
        } else if (schluessel == u"tags column" || schluessel == u"deck column" || schluessel == u"guid column"
                   || schluessel == u"notetype column") {
            const int spalte = spaltennummer(wert);
            if (spalte >= 0)
                gelesen.nebenspalten.append(spalte);
        }
        i = ende < text.size() ? hinterZeilenende(text, ende) : ende;
        // Header lines are counted, so the first record carries its true line number.
        ++nummer;
    }

    if (trenner)
        gelesen.trenner = *trenner;
    else if (!gelesen.trennerAusKopf)
        gelesen.trenner = raten(QStringView(text).mid(i));
    const QChar zeichen = trennzeichen(gelesen.trenner);

    if (!spaltenzeile.isEmpty()) {
        bool offen = false;
        // The column names are split with the same rules and separator as the records.
        const QList<Zeile> namen = datensaetze(spaltenzeile, 0, 0, zeichen, &offen);
        if (!namen.isEmpty())
            gelesen.spalten = namen.first().felder;
    }
    gelesen.zeilen = datensaetze(text, i, nummer, zeichen, &gelesen.offenesAnfuehrungszeichen);
    if (gelesen.spalten.isEmpty() && !gelesen.zeilen.isEmpty()) {
        const QStringList &erste = gelesen.zeilen.first().felder;
        // Only without "#columns:" is the first record checked for a field that names German.
        gelesen.namenszeile = std::any_of(erste.begin(), erste.end(), nenntDeutsch);
    }
    return gelesen;
}

QStringList spaltennamen(const Gelesen &gelesen, bool namenszeile)
{
    if (namenszeile && !gelesen.zeilen.isEmpty())
        return gelesen.zeilen.first().felder;
    return gelesen.spalten;
}

QList<Zeile> datenzeilen(const Gelesen &gelesen, bool namenszeile)
{
    // On an empty list mid(1) is empty too.
    return namenszeile ? gelesen.zeilen.mid(1) : gelesen.zeilen;
}

QString htmlZuText(const QString &html)
{
    QString text;
    text.reserve(html.size());
    bool blank = false;
    // umbruch removes trailing blanks and adds at most one line break, never at the start, so
    // "<p><p>" gives one break. Clearing blank keeps white space before the tag from reappearing.
    const auto umbruch = [&] {
        while (text.endsWith(u' '))
            text.chop(1);
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text.append(u'\n');
        blank = false;
    };
    qsizetype i = 0;
    while (i < html.size()) {
        const QChar c = html[i];
        if (c == u'<') {
            // A '<' with no later '>' is kept as a character.
            const qsizetype zu = html.indexOf(u'>', i);
            if (zu >= 0) {
                // Other tags vanish without leaving a blank: "a<b>b</b>c" gives "abc".
                if (trennendesTag(QStringView(html).mid(i + 1, zu - i - 1)))
                    umbruch();
                i = zu + 1;
                continue;
            }
        }
        if (c.isSpace()) {
            blank = true;
            ++i;
            continue;
        }
        // A pending blank is written only before a visible character and never at a line's start.
        // A blank that comes from &nbsp; is appended directly and is not merged with others.
        if (blank && !text.isEmpty() && !text.endsWith(u'\n'))
            text.append(u' ');
        blank = false;
        if (c == u'&') {
            if (const auto e = entitaet(html, i)) {
                text.append(e->first);
                i += e->second;
                continue;
            }
        }
        text.append(c);
        ++i;
    }
    qsizetype anfang = 0;
    // Only blanks and line breaks are trimmed at either end, so "<p>Haus</p>" gives "Haus".
    while (anfang < text.size() && (text[anfang] == u'\n' || text[anfang] == u' '))
        ++anfang;
    qsizetype ende = text.size();
    while (ende > anfang && (text[ende - 1] == u'\n' || text[ende - 1] == u' '))
        --ende;
    return text.mid(anfang, ende - anfang);
}

bool nenntDeutsch(const QString &name)
{
    // The whole trimmed, lower-cased name must match: " German " matches, "Deutsch (DE)" does not.
    const QString n = name.trimmed().toLower();
    for (const char16_t *wort : {u"deutsch", u"german", u"de", u"de-de", u"de_de", u"deu", u"ger", u"allemand"}) {
        if (n == QStringView(wort))
            return true;
    }
    return false;
}

Spalten spaltenRaten(const QStringList &namen, const QList<int> &nebenspalten, int spaltenzahl)
{
    // At least two columns are always considered, even for a single-field file.
    const int zahl = std::max({spaltenzahl, int(namen.size()), 2});
    QList<int> seiten;
    for (int s = 0; s < zahl; ++s) {
        if (!nebenspalten.contains(s))
            seiten.append(s);
    }
    while (seiten.size() < 2)
        seiten.append(zahl + int(seiten.size()));
    Spalten spalten{seiten.at(0), seiten.at(1)};
    for (int s : std::as_const(seiten)) {
        // The first column naming German wins, and the other side is the first remaining
        // candidate. For names "Russisch", "Deutsch", "Tags" with nebenspalten {2}, German is 1
        // and foreign 0.
        if (s < namen.size() && nenntDeutsch(namen.at(s))) {
            spalten.deutsch = s;
            spalten.fremd = seiten.at(0) == s ? seiten.at(1) : seiten.at(0);
            break;
        }
    }
    return spalten;
}

QList<Vokabelimport::Quellvokabel> vokabeln(const QList<Zeile> &zeilen, Spalten spalten, bool html)
{
    QList<Vokabelimport::Quellvokabel> ergebnis;
    ergebnis.reserve(zeilen.size());
    for (const Zeile &zeile : zeilen) {
        const auto feld = [&](int spalte) {
            // value() gives an empty string for a column past the record's end.
            const QString roh = zeile.felder.value(spalte);
            return html ? htmlZuText(roh) : roh;
        };
        ergebnis.append({zeile.nummer, {feld(spalten.deutsch), feld(spalten.fremd)}, zeile.laenge});
    }
    return ergebnis;
}

QString feldSchreiben(const QString &feld, QChar trenner)
{
    // A leading '#' is quoted so lesen never takes the line for a header. For example, Sag "ja" is
    // written as "Sag ""ja""".
    const bool quoten = feld.contains(trenner) || feld.contains(anf) || feld.contains(u'\r') || feld.contains(u'\n')
                        || feld.startsWith(u'#');
    if (!quoten)
        return feld;
    QString text = feld;
    text.replace(anf, QStringLiteral("\"\""));
    return anf + text + anf;
}

namespace {

QString zeileSchreiben(const QString &a, const QString &b, QChar trenner)
{
    return feldSchreiben(a, trenner) + trenner + feldSchreiben(b, trenner);
}

} // namespace

QByteArray karteitextSchreiben(const QString &sprache, const QList<Vokabel> &vokabeln)
{
    const QChar tab(u'\t');
    // Naming the tab in the header spares lesen the guess. The column names sit in "#columns:", so
    // namenszeile stays false on reading.
    QString text = QStringLiteral("#separator:tab\n#html:false\n#columns:")
                   + zeileSchreiben(QStringLiteral("Deutsch"), sprache, tab) + u'\n';
    for (const Vokabel &vokabel : vokabeln)
        text += zeileSchreiben(vokabel.deutsch, vokabel.fremd, tab) + u'\n';
    return text.toUtf8();
}

QByteArray csvSchreiben(const QString &sprache, const QList<Vokabel> &vokabeln, Trenner trenner)
{
    const QChar zeichen = trennzeichen(trenner);
    // The first row holds "Deutsch", so nenntDeutsch makes lesen treat it as the name row. The
    // mark makes dekodieren report Utf8MitBom.
    QString text = zeileSchreiben(QStringLiteral("Deutsch"), sprache, zeichen) + QStringLiteral("\r\n");
    for (const Vokabel &vokabel : vokabeln)
        text += zeileSchreiben(vokabel.deutsch, vokabel.fremd, zeichen) + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace Textformat
