#pragma once

#include "statistics/Statistik.h"

#include <QWidget>

// A year as a calendar: one column per week (Monday at the top), one cell per learning day,
// the darker the more answers that day. Qt Charts has no form for it.
class Kalenderansicht : public QWidget
{
    Q_OBJECT

public:
    explicit Kalenderansicht(QWidget *parent = nullptr);

    // The days to show, in order, each with its answers.
    void tageSetzen(const QList<Statistik::Tageswert> &tage);
    // The line under the calendar (the streaks), so that a saved picture carries it too.
    void fussSetzen(const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The shade of a day with that many answers, when the busiest day had hoechstens.
    static int stufe(qint64 anzahl, qint64 hoechstens);
    static constexpr int Stufen = 5;

protected:
    void paintEvent(QPaintEvent *ereignis) override;
    bool event(QEvent *ereignis) override;

private:
    struct Raster
    {
        double zelle = 0;
        double links = 0;
        double oben = 0;
    };
    Raster raster() const;
    // The index into m_tage of the cell at that point, or -1.
    qsizetype tagBei(const QPointF &punkt) const;
    // Column and row of a day.
    QPoint stelle(qsizetype index) const;

    QString m_fuss;
    QList<Statistik::Tageswert> m_tage;
    qint64 m_hoechstens = 0;
    // The weekday (0 Monday) of the first day.
    int m_versatz = 0;
    int m_wochen = 0;
};
