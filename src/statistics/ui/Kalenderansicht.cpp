/*
 * Draws a year of learning days as a grid of shaded cells, one column per week with Monday at the
 * top, plus a title, month names, a footer line and a colour key, and shows a tooltip for the cell
 * under the mouse. tageSetzen stores the days and derives three values from them: the busiest
 * day's total, the weekday offset of the first day and the number of week columns. Painting and
 * tooltip lookup both work from the layout that raster() fits to the current widget and font size.
 * stelle turns an index into a cell and tagBei turns a point back into an index; both depend on
 * m_versatz. Each setter schedules a repaint.
 */
#include "statistics/ui/Kalenderansicht.h"

#include "review/Lerntag.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLocale>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// From no answers to the busiest days.
const QColor farben[Kalenderansicht::Stufen] = {QColor(0xeb, 0xed, 0xf0), QColor(0x9b, 0xe9, 0xa8),
                                                QColor(0x40, 0xc4, 0x63), QColor(0x30, 0xa1, 0x4e),
                                                QColor(0x21, 0x6e, 0x39)};
// raster() never makes a cell smaller than this, and minimumSizeHint sizes 53 weeks with it.
constexpr int kleinsteZelle = 9;
// Cells are drawn this much smaller than their stride, which leaves a gap of this many pixels
// between neighbours.
constexpr int abstand = 2;

} // namespace

Kalenderansicht::Kalenderansicht(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Kalenderansicht::tageSetzen(const QList<Statistik::Tageswert> &tage)
{
    m_tage = tage;
    // Reset before taking the maximum, so an empty list leaves 0 and every cell then gets shade 0.
    m_hoechstens = 0;
    for (const Statistik::Tageswert &t : tage)
        m_hoechstens = std::max(m_hoechstens, t.zahl.summe());
    // dayOfWeek runs from 1 (Monday) to 7, so the offset is 0 to 6; a first day on a Wednesday
    // gives 2, and that day sits in row 2 of column 0.
    m_versatz = tage.isEmpty() ? 0 : Lerntag::datum(tage.first().tag).dayOfWeek() - 1;
    // Ceiling of (offset + days) / 7: 365 days starting on a Wednesday give (2 + 365 + 6) / 7 = 53
    // columns, and an empty list gives 0.
    m_wochen = static_cast<int>((m_versatz + tage.size() + 6) / 7);
    update();
}

void Kalenderansicht::fussSetzen(const QString &text)
{
    m_fuss = text;
    update();
}

// The share is scaled into four bands by integer division, and the -1 puts exact band edges in the
// lower band. With hoechstens 100: 25 answers give (99 / 100) = 0, so shade 1; 26 give 103 / 100 =
// 1, so shade 2; 100 give 399 / 100 = 3, so shade 4, the darkest. The min caps counts above
// hoechstens at that shade.
int Kalenderansicht::stufe(qint64 anzahl, qint64 hoechstens)
{
    if (anzahl <= 0 || hoechstens <= 0)
        return 0;
    // Four shades for the days with answers, by their share of the busiest day.
    return 1 + static_cast<int>(std::min<qint64>(Stufen - 2, (anzahl * (Stufen - 1) - 1) / hoechstens));
}

Kalenderansicht::Raster Kalenderansicht::raster() const
{
    const QFontMetrics masse(font());
    Raster r;
    // The left margin leaves room for the weekday labels plus 8 px.
    r.links = masse.horizontalAdvance(QStringLiteral("Mo")) + 8;
    // Title and month names above, key and streaks below.
    const double oben = 3 * masse.height() + 8;
    const double unten = 2 * masse.height() + 16;
    // At least one week, so an empty calendar does not divide by zero below.
    const int wochen = std::max(1, m_wochen);
    // Width is shared per week with a label margin on both sides, and height per row after the
    // reserved bands. Example: 1000x400 px, links 30, font height 16 (oben 56, unten 48), 53
    // weeks: min(940 / 53 ≈ 17.7, 296 / 7 ≈ 42.3) gives 17.7.
    r.zelle =
        std::max<double>(kleinsteZelle, std::min((width() - 2 * r.links) / wochen, (height() - oben - unten) / 7));
    // The year stands in the middle of the room it has.
    r.links = std::max(r.links, (width() - r.zelle * wochen) / 2);
    // This centres the grid between the top and bottom bands but never lets it rise into the top
    // band. For the example above: (400 - 124 - 48 + 56) / 2 = 142.
    r.oben = std::max(oben, (height() - 7 * r.zelle - unten + oben) / 2);
    return r;
}

QPoint Kalenderansicht::stelle(qsizetype index) const
{
    // Adding the offset makes index 0 land in its weekday row: with m_versatz 2, index 0 goes to
    // (0, 2) and index 5 goes to (1, 0).
    const qsizetype n = index + m_versatz;
    return QPoint(static_cast<int>(n / 7), static_cast<int>(n % 7));
}

qsizetype Kalenderansicht::tagBei(const QPointF &punkt) const
{
    const Raster r = raster();
    // floor makes points left of or above the grid negative, so they are rejected below. A point
    // in the gap between cells still counts for the cell to its left or above it.
    const int spalte = static_cast<int>(std::floor((punkt.x() - r.links) / r.zelle));
    const int zeile = static_cast<int>(std::floor((punkt.y() - r.oben) / r.zelle));
    if (spalte < 0 || zeile < 0 || zeile > 6)
        return -1;
    const qsizetype index = qsizetype(spalte) * 7 + zeile - m_versatz;
    // This catches the empty cells before the first day and after the last, and columns beyond the
    // last week.
    return index >= 0 && index < m_tage.size() ? index : -1;
}

QSize Kalenderansicht::sizeHint() const
{
    const QFontMetrics masse(font());
    // The preferred cell is 16 px for at least 53 weeks, with label margins on both sides. The
    // height is 7 rows plus five font lines, three above and two below.
    return QSize(std::max(53, m_wochen) * 16 + 2 * masse.horizontalAdvance(QStringLiteral("Mo")) + 16,
                 7 * 16 + 5 * masse.height() + 24);
}

QSize Kalenderansicht::minimumSizeHint() const
{
    const QFontMetrics masse(font());
    return QSize(53 * kleinsteZelle + 2 * masse.horizontalAdvance(QStringLiteral("Mo")) + 16,
                 7 * kleinsteZelle + 5 * masse.height() + 24);
}

void Kalenderansicht::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(rect(), palette().base());
    maler.setPen(palette().text().color());
    const Raster r = raster();
    const QFontMetrics masse(font());
    // Month names are German whatever the system locale is.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // The right edge of the grid limits both the month names and the colour key.
    const double rechts = r.links + std::max(1, m_wochen) * r.zelle;

    QFont fett = font();
    fett.setBold(true);
    fett.setPointSizeF(fett.pointSizeF() + 2);
    maler.setFont(fett);
    maler.drawText(QRectF(0, r.oben - 3 * masse.height() - 8, width(), QFontMetrics(fett).height()),
                   Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Antworten je Lerntag, letzte 12 Monate"));
    maler.setFont(font());

    // Mondays, Wednesdays and Fridays name their rows.
    const QString wochentage[] = {QStringLiteral("Mo"), QStringLiteral("Mi"), QStringLiteral("Fr")};
    // Label rows 0, 2 and 4 are Monday, Wednesday and Friday; each label box ends 6 px left of the
    // grid.
    for (int i = 0; i < 3; ++i) {
        const QRectF feld(r.links - 46, r.oben + 2 * i * r.zelle, 40, r.zelle);
        maler.drawText(feld, Qt::AlignRight | Qt::AlignVCenter, wochentage[i]);
    }

    const double monatszeile = r.oben - 4 - masse.descent();
    // 0 matches no month, so the first Monday's month is named. The check only looks at row 0, so
    // a month that begins mid-week is named over its first Monday.
    int letzterMonat = 0;
    for (qsizetype i = 0; i < m_tage.size(); ++i) {
        const QPoint p = stelle(i);
        const QDate datum = Lerntag::datum(m_tage.at(i).tag);
        // A month is named over the first week that starts in it, January with its year,
        // where the name has room before the calendar ends.
        if (datum.month() != letzterMonat && p.y() == 0) {
            letzterMonat = datum.month();
            QString name = deutsch.monthName(datum.month(), QLocale::ShortFormat);
            if (datum.month() == 1)
                name += QStringLiteral(" ") + QString::number(datum.year());
            const double x = r.links + p.x() * r.zelle;
            if (x + masse.horizontalAdvance(name) <= rechts)
                maler.drawText(QPointF(x, monatszeile), name);
        }
        const QRectF zelle(r.links + p.x() * r.zelle, r.oben + p.y() * r.zelle, r.zelle - abstand, r.zelle - abstand);
        maler.fillRect(zelle, farben[stufe(m_tage.at(i).zahl.summe(), m_hoechstens)]);
    }

    // The streaks on the left, the key from fewer to more answers on the right.
    const double y = r.oben + 7 * r.zelle + 8;
    maler.drawText(QPointF(r.links, y + masse.ascent()), m_fuss);
    const QString weniger = QStringLiteral("Weniger");
    const QString mehr = QStringLiteral("Mehr");
    // The key is laid out from the right: the label "Weniger", 6 px, the swatches, 4 px, then
    // "Mehr". Adding these up, "Mehr" ends 2 px inside the right edge of the grid.
    double x = rechts - masse.horizontalAdvance(mehr) - Stufen * r.zelle - masse.horizontalAdvance(weniger) - 12;
    maler.drawText(QPointF(x, y + masse.ascent()), weniger);
    x += masse.horizontalAdvance(weniger) + 6;
    for (int s = 0; s < Stufen; ++s) {
        // Each swatch is centred vertically on the text line.
        maler.fillRect(QRectF(x, y + (masse.height() - r.zelle) / 2 + 1, r.zelle - abstand, r.zelle - abstand),
                       farben[s]);
        x += r.zelle;
    }
    maler.drawText(QPointF(x + 4, y + masse.ascent()), mehr);
}

bool Kalenderansicht::event(QEvent *ereignis)
{
    if (ereignis->type() == QEvent::ToolTip) {
        auto *hilfe = static_cast<QHelpEvent *>(ereignis);
        const qsizetype index = tagBei(hilfe->pos());
        if (index < 0) {
            QToolTip::hideText();
            // No cell is under the mouse, so any open tooltip is hidden and the event is marked
            // ignored.
            ereignis->ignore();
        } else {
            const Statistik::Tageswert &t = m_tage.at(index);
            QToolTip::showText(hilfe->globalPos(),
                               QStringLiteral("%1: %2 Antworten, %3 richtig")
                                   .arg(Statistik::datumText(t.tag))
                                   .arg(t.zahl.summe())
                                   .arg(t.zahl.richtig),
                               this);
        }
        // The event is consumed in both cases, so QWidget does not also handle the tooltip.
        return true;
    }
    return QWidget::event(ereignis);
}
