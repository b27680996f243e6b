/*
 * Chooses the voice for a language and drives one speech engine for all callers. A voice comes
 * from the setting stored under "Aussprache"; without one, a locale is guessed from the language's
 * name and matched against the engine's voices. vorlesen starts the engine if needed and keeps the
 * latest text in m_wartend, and zustandGeaendert reads it once the engine reports Bereit; a Bereit
 * while reading ends the reading instead. m_liestVor and the single-shot m_zeitlimit are set
 * together when speaking starts and cleared together by fertig or by an engine failure, and each
 * change is announced through geaendert.
 */
#include "core/Vorleser.h"

#include "core/Einstellungen.h"
#include "core/Grenzen.h"
#include "platform/Einstellungsspeicher.h"
#include "platform/Meldungen.h"

#include <utility>

namespace {

// Settings section with one key per language; the value "keine" marks a language left without a
// voice on purpose.
const QString abschnitt = QStringLiteral("Aussprache");
const QString keine = QStringLiteral("keine");

// The key of a language's voice: "Stimme Englisch" for the language "Englisch".
QString schluessel(const QString &sprache)
{
    return QStringLiteral("Stimme ") + sprache;
}

struct Sprachgebiet
{
    const char16_t *anfang;
    const char16_t *gebiet;
};

// The start of a language's name, in lower case, and its locale. The first word counts, so
// "Englisch 2" and "Englisch (Oxford)" are English too.
constexpr Sprachgebiet sprachgebiete[] = {
    {u"deutsch", u"de_DE"},     {u"englisch", u"en_GB"},    {u"amerikanisch", u"en_US"},  {u"französisch", u"fr_FR"},
    {u"latein", u"la"},         {u"spanisch", u"es_ES"},    {u"italienisch", u"it_IT"},   {u"russisch", u"ru_RU"},
    {u"griechisch", u"el_GR"},  {u"altgriechisch", u"grc"}, {u"polnisch", u"pl_PL"},      {u"tschechisch", u"cs_CZ"},
    {u"türkisch", u"tr_TR"},    {u"ukrainisch", u"uk_UA"},  {u"portugiesisch", u"pt_PT"}, {u"niederländisch", u"nl_NL"},
    {u"holländisch", u"nl_NL"}, {u"schwedisch", u"sv_SE"},  {u"norwegisch", u"nb_NO"},    {u"dänisch", u"da_DK"},
    {u"finnisch", u"fi_FI"},    {u"ungarisch", u"hu_HU"},   {u"rumänisch", u"ro_RO"},     {u"kroatisch", u"hr_HR"},
    {u"serbisch", u"sr_RS"},    {u"slowakisch", u"sk_SK"},  {u"slowenisch", u"sl_SI"},    {u"bulgarisch", u"bg_BG"},
    {u"chinesisch", u"cmn"},    {u"japanisch", u"ja_JP"},   {u"arabisch", u"ar"},         {u"hebräisch", u"he_IL"},
    {u"esperanto", u"eo"},      {u"isländisch", u"is_IS"},  {u"irisch", u"ga_IE"},        {u"walisisch", u"cy_GB"},
    {u"katalanisch", u"ca_ES"}, {u"estnisch", u"et_EE"},    {u"lettisch", u"lv_LV"},      {u"litauisch", u"lt_LT"},
    {u"hindi", u"hi_IN"},       {u"koreanisch", u"ko_KR"},  {u"vietnamesisch", u"vi_VN"}, {u"indonesisch", u"id_ID"},
    {u"persisch", u"fa_IR"},
};

// The language part of a locale, so that a voice of another region of the same language can fit:
// "en_GB" gives "en", "de-DE" gives "de", and "grc" stays "grc".
QString sprachteil(const QString &gebiet)
{
    return gebiet.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
}

} // namespace

QString deutscheSeite()
{
    return QStringLiteral("Deutsch");
}

QString gebietZuSprache(const QString &sprache)
{
    // Only the first blank-separated word, in lower case, is compared, and it must equal a table
    // entry exactly: "Englisch (Oxford)" gives "englisch" and so "en_GB", while "Altgriechisch"
    // matches "altgriechisch", not "griechisch".
    const QString wort = sprache.trimmed().section(QLatin1Char(' '), 0, 0).toLower();
    for (const Sprachgebiet &eintrag : sprachgebiete)
        if (wort == QString::fromUtf16(eintrag.anfang))
            return QString::fromUtf16(eintrag.gebiet);
    return {};
}

Stimme passendeStimme(const QList<Stimme> &stimmen, const QString &gebiet)
{
    if (gebiet.isEmpty())
        return {};
    const QString sprache = sprachteil(gebiet);
    // Makes two passes over the list with the same test: first over voices without "+" in their
    // name, then over those with it. It returns the first hit.
    const auto erste = [&](auto passt) -> std::optional<Stimme> {
        // A voice of its own before a variant of another one.
        for (bool varianten : {false, true})
            for (const Stimme &s : stimmen)
                if (s.name.contains(QLatin1Char('+')) == varianten && passt(s))
                    return s;
        return std::nullopt;
    };
    // An exact locale match, ignoring case, wins over a match by language alone: for "en_US", an
    // "en_GB" voice is taken only when no "en_US" voice exists.
    if (auto genau = erste([&](const Stimme &s) { return s.gebiet.compare(gebiet, Qt::CaseInsensitive) == 0; }))
        return *genau;
    if (auto aehnlich = erste([&](const Stimme &s) { return sprachteil(s.gebiet) == sprache; }))
        return *aehnlich;
    return {};
}

Vorleser::Vorleser(Sprachausgabe *sprachausgabe, Einstellungsspeicher &speicher, const Einstellungen &einstellungen,
                   Meldungen &meldungen)
    : zeitlimit(hoechstdauerVorlesenMs)
    , m_sprachausgabe(sprachausgabe)
    , m_speicher(speicher)
    , m_einstellungen(einstellungen)
    , m_meldungen(meldungen)
{
    // Each vorlesen restarts it and fertig stops it, so it fires only for a text the engine never
    // reported as done.
    m_zeitlimit.setSingleShot(true);
    connect(&m_zeitlimit, &QTimer::timeout, this, [this] {
        // The engine never said it had finished: its daemon hangs or has gone. The button does
        // not wait for it, and the engine is made anew.
        fertig();
        m_sprachausgabe->aufgeben();
    });
    // Without an engine no signal is connected, and each public method checks m_sprachausgabe
    // itself.
    if (m_sprachausgabe)
        connect(m_sprachausgabe, &Sprachausgabe::zustandGeaendert, this, &Vorleser::zustandGeaendert);
}

void Vorleser::bereitstellen()
{
    if (m_sprachausgabe)
        m_sprachausgabe->starten();
}

Sprachausgabe::Zustand Vorleser::zustand() const
{
    // To callers, having no engine reads the same as a failed one.
    return m_sprachausgabe ? m_sprachausgabe->zustand() : Sprachausgabe::Zustand::Fehler;
}

QList<Stimme> Vorleser::stimmen() const
{
    return m_sprachausgabe ? m_sprachausgabe->stimmen() : QList<Stimme>();
}

std::optional<Stimme> Vorleser::gewaehlteStimme(const QString &sprache) const
{
    // A missing or empty value means no choice was made; stimme then guesses the voice.
    const std::optional<QString> wert = m_speicher.lesen(abschnitt, schluessel(sprache));
    if (!wert || wert->isEmpty())
        return std::nullopt;
    if (*wert == keine)
        return Stimme{};
    // "German (de_DE)"
    const qsizetype klammer = wert->lastIndexOf(QStringLiteral(" ("));
    // The value is stored as "name (locale)". For "German (de_DE)", " (" stands at 6, which gives
    // the name "German" and, from 8 with length 14 − 6 − 3 = 5, the locale "de_DE". A value with
    // no name before " (" or no closing ")" counts as no choice.
    if (klammer <= 0 || !wert->endsWith(QLatin1Char(')')))
        return std::nullopt;
    return Stimme{wert->left(klammer), wert->mid(klammer + 2, wert->size() - klammer - 3)};
}

void Vorleser::stimmeWaehlen(const QString &sprache, const std::optional<Stimme> &stimme)
{
    // No voice stores an empty value, which removes the choice. An empty voice stores "keine". Any
    // other voice stores its display form, which gewaehlteStimme parses back.
    m_speicher.schreiben(abschnitt, schluessel(sprache),
                         !stimme             ? QString()
                         : stimme->istLeer() ? keine
                                             : stimme->anzeige());
    emit geaendert();
}

Stimme Vorleser::stimme(const QString &sprache) const
{
    const QList<Stimme> alle = stimmen();
    // A stored choice, even "keine", overrides the guess; the locale is guessed from the name only
    // when there is no choice.
    if (const std::optional<Stimme> gewaehlt = gewaehlteStimme(sprache)) {
        // A voice chosen on another machine or before an update may be gone: then none.
        if (gewaehlt->istLeer() || !alle.contains(*gewaehlt))
            return {};
        return *gewaehlt;
    }
    return passendeStimme(alle, gebietZuSprache(sprache));
}

Vorlesbarkeit Vorleser::vorlesbarkeit(const QString &sprache) const
{
    // A default Vorlesbarkeit has vorhanden false, so the button is hidden.
    if (!m_sprachausgabe)
        return {};
    const auto nicht = [](const QString &grund) { return Vorlesbarkeit{true, false, grund}; };
    switch (m_sprachausgabe->zustand()) {
    case Sprachausgabe::Zustand::Ungestartet:
    case Sprachausgabe::Zustand::Startet:
        return nicht(QStringLiteral("Die Sprachausgabe wird gestartet ..."));
    case Sprachausgabe::Zustand::Fehler:
        return nicht(QStringLiteral("Keine Sprachausgabe vorhanden: ") + m_sprachausgabe->fehlertext());
    case Sprachausgabe::Zustand::Bereit:
    case Sprachausgabe::Zustand::Spricht:
        break;
    }
    const Stimme s = stimme(sprache);
    // Separates a language set to "keine" from one where no voice fits or the chosen voice is
    // gone.
    if (s.istLeer()) {
        const std::optional<Stimme> gewaehlt = gewaehlteStimme(sprache);
        if (gewaehlt && gewaehlt->istLeer())
            return nicht(QStringLiteral("Für die Sprache '") + sprache
                         + QStringLiteral("' ist unter \"Sprachen\" keine Aussprache gewählt."));
        return nicht(QStringLiteral("Für die Sprache '") + sprache
                     + QStringLiteral("' hat die Sprachausgabe keine Stimme. Unter \"Sprachen\" kannst Du eine "
                                      "wählen."));
    }
    // This is checked after the voice, so a language without a voice shows that reason even while
    // another text is being read.
    if (m_liestVor)
        return nicht(QStringLiteral("Es wird gerade vorgelesen ..."));
    return {true, true, QStringLiteral("Vorlesen (Stimme: ") + s.anzeige() + QLatin1Char(')')};
}

void Vorleser::vorlesen(const QString &text, const QString &sprache)
{
    if (!m_sprachausgabe || text.trimmed().isEmpty())
        return;
    switch (m_sprachausgabe->zustand()) {
    case Sprachausgabe::Zustand::Ungestartet:
    case Sprachausgabe::Zustand::Startet:
        // Only the latest request is kept; a text that was already waiting is replaced.
        m_wartend = Auftrag{text, sprache};
        m_sprachausgabe->starten();
        return;
    case Sprachausgabe::Zustand::Fehler:
        fehlerMelden();
        return;
    case Sprachausgabe::Zustand::Bereit:
    case Sprachausgabe::Zustand::Spricht:
        break;
    }
    const Stimme s = stimme(sprache);
    // A language without a usable voice is skipped silently; vorlesbarkeit gives the reason in the
    // tool tip.
    if (s.istLeer())
        return;
    // A new text cuts off the one being read instead of waiting behind it.
    if (m_liestVor)
        m_sprachausgabe->anhalten();
    m_liestVor = true;
    m_zeitlimit.start(zeitlimit);
    // The tempo setting is divided by ten: a setting of 10 gives a rate of 1.0, and 15 gives 1.5.
    m_sprachausgabe->sprechen(text, s, m_einstellungen.Sprechtempo / 10.0);
    emit geaendert();
}

void Vorleser::frageVorlesen(const QString &text, const QString &sprache)
{
    if (m_einstellungen.FrageAutomatischVorlesen)
        vorlesen(text, sprache);
}

void Vorleser::fertig()
{
    // The timer is stopped even when nothing is being read, so a second call neither fires it
    // later nor emits again; geaendert comes only at a real end of reading.
    m_zeitlimit.stop();
    if (!m_liestVor)
        return;
    m_liestVor = false;
    emit geaendert();
}

void Vorleser::fehlerMelden()
{
    // Once per program run: a missing engine must not bring a box with every question.
    if (m_fehlerGemeldet)
        return;
    m_fehlerGemeldet = true;
    m_meldungen.zeigen(
        Zeilen({QStringLiteral("Die Sprachausgabe steht nicht zur Verfügung:"), m_sprachausgabe->fehlertext(),
                QStringLiteral("Die Knöpfe \"Vorlesen\" bleiben bis zum nächsten Start des Programms "
                               "ausgegraut.")}),
        Programmtitel(), Symbol::Ausrufezeichen);
}

void Vorleser::zustandGeaendert(Sprachausgabe::Zustand zustand)
{
    switch (zustand) {
    case Sprachausgabe::Zustand::Bereit:
        // Bereit while reading means the engine has finished the text.
        if (m_liestVor) {
            fertig();
            return;
        }
        if (m_wartend) {
            // The job is taken out before vorlesen runs, so it is read once; in state Bereit,
            // vorlesen does not park it again.
            const Auftrag auftrag = *std::exchange(m_wartend, std::nullopt);
            vorlesen(auftrag.text, auftrag.sprache);
            return;
        }
        break;
    case Sprachausgabe::Zustand::Fehler: {
        // Told only when someone asked for reading; the buttons' tool tips say it anyway.
        const bool gefragt = m_wartend || m_liestVor;
        m_wartend.reset();
        m_zeitlimit.stop();
        m_liestVor = false;
        if (gefragt)
            fehlerMelden();
        break;
    }
    case Sprachausgabe::Zustand::Ungestartet:
    case Sprachausgabe::Zustand::Startet:
    case Sprachausgabe::Zustand::Spricht:
        break;
    }
    // Emitted for every state, Startet and Spricht included, so buttons renew their tool tips.
    emit geaendert();
}
