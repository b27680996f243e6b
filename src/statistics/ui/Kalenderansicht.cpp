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
constexpr int kleinsteZelle = 9;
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
    m_hoechstens = 0;
    for (const Statistik::Tageswert &t : tage)
        m_hoechstens = std::max(m_hoechstens, t.zahl.summe());
    m_versatz = tage.isEmpty() ? 0 : Lerntag::datum(tage.first().tag).dayOfWeek() - 1;
    m_wochen = static_cast<int>((m_versatz + tage.size() + 6) / 7);
    update();
}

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
    r.links = masse.horizontalAdvance(QStringLiteral("Mo")) + 8;
    r.oben = masse.height() + 4;
    const double unten = masse.height() + 12;
    const int wochen = std::max(1, m_wochen);
    r.zelle =
        std::max<double>(kleinsteZelle, std::min((width() - r.links - 4) / wochen, (height() - r.oben - unten) / 7));
    // The year stands in the middle of the room it has.
    const double breite = r.zelle * wochen;
    r.links = std::max(r.links, (width() - breite) / 2);
    return r;
}

QPoint Kalenderansicht::stelle(qsizetype index) const
{
    const qsizetype n = index + m_versatz;
    return QPoint(static_cast<int>(n / 7), static_cast<int>(n % 7));
}

qsizetype Kalenderansicht::tagBei(const QPointF &punkt) const
{
    const Raster r = raster();
    const int spalte = static_cast<int>(std::floor((punkt.x() - r.links) / r.zelle));
    const int zeile = static_cast<int>(std::floor((punkt.y() - r.oben) / r.zelle));
    if (spalte < 0 || zeile < 0 || zeile > 6)
        return -1;
    const qsizetype index = qsizetype(spalte) * 7 + zeile - m_versatz;
    return index >= 0 && index < m_tage.size() ? index : -1;
}

QSize Kalenderansicht::sizeHint() const
{
    const QFontMetrics masse(font());
    return QSize(static_cast<int>(std::max(53, m_wochen) * 16 + masse.horizontalAdvance(QStringLiteral("Mo")) + 16),
                 7 * 16 + 2 * masse.height() + 20);
}

QSize Kalenderansicht::minimumSizeHint() const
{
    const QFontMetrics masse(font());
    return QSize(53 * kleinsteZelle + masse.horizontalAdvance(QStringLiteral("Mo")) + 16,
                 7 * kleinsteZelle + 2 * masse.height() + 20);
}

void Kalenderansicht::paintEvent(QPaintEvent *)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.fillRect(rect(), palette().base());
    maler.setPen(palette().text().color());
    const Raster r = raster();
    const QFontMetrics masse(font());
    const QLocale deutsch(QLocale::German, QLocale::Germany);

    // Mondays, Wednesdays and Fridays name their rows.
    const QString wochentage[] = {QStringLiteral("Mo"), QStringLiteral("Mi"), QStringLiteral("Fr")};
    for (int i = 0; i < 3; ++i) {
        const QRectF feld(0, r.oben + 2 * i * r.zelle, r.links - 6, r.zelle);
        maler.drawText(feld, Qt::AlignRight | Qt::AlignVCenter, wochentage[i]);
    }

    int letzterMonat = 0;
    for (qsizetype i = 0; i < m_tage.size(); ++i) {
        const QPoint p = stelle(i);
        const QDate datum = Lerntag::datum(m_tage.at(i).tag);
        // A month is named over the first week that starts in it.
        if (datum.month() != letzterMonat && p.y() == 0) {
            letzterMonat = datum.month();
            maler.drawText(QPointF(r.links + p.x() * r.zelle, masse.ascent()),
                           deutsch.monthName(datum.month(), QLocale::ShortFormat));
        }
        const QRectF zelle(r.links + p.x() * r.zelle, r.oben + p.y() * r.zelle, r.zelle - abstand, r.zelle - abstand);
        maler.fillRect(zelle, farben[stufe(m_tage.at(i).zahl.summe(), m_hoechstens)]);
    }

    // The key: from fewer to more answers.
    const double y = r.oben + 7 * r.zelle + 6;
    const QString weniger = QStringLiteral("Weniger");
    const QString mehr = QStringLiteral("Mehr");
    double x = r.links + std::max(1, m_wochen) * r.zelle - masse.horizontalAdvance(mehr) - Stufen * r.zelle
               - masse.horizontalAdvance(weniger) - 12;
    maler.drawText(QPointF(x, y + masse.ascent()), weniger);
    x += masse.horizontalAdvance(weniger) + 6;
    for (int s = 0; s < Stufen; ++s) {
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
        return true;
    }
    return QWidget::event(ereignis);
}
