/*
 * Turns ratings into memory changes. A first answer takes its stability straight from the weights
 * and its difficulty from anfangsschwierigkeit. Each later answer follows one of three rules (same
 * day, forgotten, recalled) and pulls the difficulty back toward the Easy start. The constructor
 * works out the forgetting curve's constants once, so that abrufwahrscheinlichkeit and abstand are
 * cheap to call per entry.
 */
#include "review/Gedaechtnismodell.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const auto &w = Gedaechtnismodell::Gewichte;

double stabilitaetBegrenzt(double s)
{
    return std::clamp(s, Gedaechtnismodell::KleinsteStabilitaet, Gedaechtnismodell::GroessteStabilitaet);
}

int note(Bewertung bewertung)
{
    return static_cast<int>(bewertung);
}

double anfangsschwierigkeit(Bewertung bewertung)
{
    return w[4] - std::exp(w[5] * (note(bewertung) - 1)) + 1.0;
}

} // namespace

// laengsterAbstand is raised to at least 1, so the range that abstand clamps to is never empty; a
// 0 passed in gives 1.
Gedaechtnismodell::Gedaechtnismodell(double behaltensquote, int laengsterAbstand)
    : m_behaltensquote(behaltensquote)
    , m_laengsterAbstand(std::max(1, laengsterAbstand))
    , m_zerfall(-w[20])
    , m_faktor(std::pow(0.9, 1.0 / m_zerfall) - 1.0)
    // Computed like the factor itself, so that a retention of 0.9 gives exactly I = S.
    , m_abstandsfaktor((std::pow(behaltensquote, 1.0 / m_zerfall) - 1.0) / m_faktor)
    , m_d0Leicht(anfangsschwierigkeit(Bewertung::Leicht))
    , m_expW8(std::exp(w[8]))
    , m_vergessensgrenze(std::exp(w[17] * w[18]))
{
}

double Gedaechtnismodell::naechsteSchwierigkeit(double d, Bewertung bewertung) const
{
    const double schritt = -w[6] * (note(bewertung) - 3);
    // Multiplying by (10 − d) / 9 shrinks the step as d nears 10. At d = 10 no rating can raise it
    // further, and a rating of Good gives a step of 0.
    const double gedaempft = d + schritt * (10.0 - d) / 9.0;
    return std::clamp(w[7] * m_d0Leicht + (1.0 - w[7]) * gedaempft, 1.0, 10.0);
}

Gedaechtnis Gedaechtnismodell::erstesGedaechtnis(Bewertung bewertung) const
{
    // The rating picks the starting stability from the first four weights: Nochmal takes w[0] and
    // Leicht takes w[3].
    return {w[static_cast<std::size_t>(note(bewertung) - 1)], std::clamp(anfangsschwierigkeit(bewertung), 1.0, 10.0)};
}

Gedaechtnis Gedaechtnismodell::naechstesGedaechtnis(const Gedaechtnis &gedaechtnis, qint64 tage,
                                                    Bewertung bewertung) const
{
    const double s = gedaechtnis.stabilitaet;
    const double d = gedaechtnis.schwierigkeit;
    const int g = note(bewertung);
    double neu = 0.0;
    // A gap of 0 days (or less) uses the short-term rule, which depends only on rating and
    // stability and not on the recall chance.
    if (tage <= 0) {
        double zuwachs = std::exp(w[17] * (g - 3 + w[18])) * std::pow(s, -w[19]);
        // On the same day a right answer never lowers the stability.
        if (g >= 2)
            zuwachs = std::max(zuwachs, 1.0);
        neu = s * zuwachs;
    } else {
        const double r = abrufwahrscheinlichkeit(static_cast<double>(tage), s);
        if (g == 1) {
            // The stability after a wrong answer is capped so it never exceeds the old one divided
            // by m_vergessensgrenze.
            neu = std::min(w[11] * std::pow(d, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0) * std::exp(w[14] * (1.0 - r)),
                           s / m_vergessensgrenze);
        } else {
            const double schwer = bewertung == Bewertung::Schwer ? w[15] : 1.0;
            const double leicht = bewertung == Bewertung::Leicht ? w[16] : 1.0;
            neu =
                s
                * (1.0
                   + m_expW8 * (11.0 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1.0 - r)) - 1.0) * schwer * leicht);
        }
    }
    return {stabilitaetBegrenzt(neu), naechsteSchwierigkeit(d, bewertung)};
}

double Gedaechtnismodell::abrufwahrscheinlichkeit(double tage, double stabilitaet) const
{
    // Negative days count as 0, which gives a recall chance of exactly 1.
    return std::pow(1.0 + m_faktor * std::max(0.0, tage) / stabilitaet, m_zerfall);
}

int Gedaechtnismodell::abstand(double stabilitaet) const
{
    // floor(x + 0.5) rounds halves up. At the default retention the factor is 1, so stability 2.5
    // gives 3 days and stability 0.4 is raised to 1.
    const double tage = std::floor(stabilitaet * m_abstandsfaktor + 0.5);
    return static_cast<int>(std::clamp(tage, 1.0, static_cast<double>(m_laengsterAbstand)));
}
