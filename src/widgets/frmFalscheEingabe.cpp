/*
 * Shows, after a wrong answer, the question with the learner's answer in a dark red frame marked
 * by a cross and with the right answer in a green frame marked by a tick. The caller fills it
 * through SeitenSetzen, FalschSetzen, InfoSetzen and RichtigeAntwort before showing it. On the
 * first show laden() beeps if set, splits the right answer into meanings, shows one in a label or
 * several in a combo box that ignores typing, and spaltenbreiteSetzen gives every text column one
 * width. OK stores whether the dialog should appear again; any close stores the beep setting.
 */
#include "widgets/frmFalscheEingabe.h"

#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "testing/Abfrage.h"
#include "widgets/Benannt.h"
#include "widgets/Farben.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Vorlesenknopf.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The usual width of every text column in pixels; the closed list may reach twice it and the open
// list three times.
constexpr int textbreite = 300;

// The mark beside each frame: a cross for what was given, a tick for what was right.
QPixmap zeichen(bool richtig)
{
    QPixmap bild(32, 32);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(richtig ? Gruen() : Dunkelrot(), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (richtig) {
        QPainterPath haken;
        haken.moveTo(6, 17);
        haken.lineTo(13, 25);
        haken.lineTo(26, 7);
        maler.drawPath(haken);
    } else {
        maler.drawLine(8, 8, 24, 24);
        maler.drawLine(24, 8, 8, 24);
    }
    return bild;
}

// A word-wrapping label breaks only between words: the longest word must fit its width,
// or the label cuts it off.
int breitestesWort(const QLabel *feld)
{
    // Splits on any run of white space, so "Haus  und" gives the words "Haus" and "und" and no
    // empty ones.
    int breite = 0;
    const QFontMetrics metrik = feld->fontMetrics();
    for (const QString &wort : feld->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        breite = std::max(breite, metrik.horizontalAdvance(wort));
    return breite + 2 * feld->margin() + 2;
}

QLabel *textfeld(const QString &name, QWidget *eltern)
{
    auto *feld = new QLabel(eltern);
    feld->setObjectName(name);
    feld->setWordWrap(true);
    // Fixed, so the label wraps at the column width instead of widening the dialog;
    // spaltenbreiteSetzen may widen it later.
    feld->setFixedWidth(textbreite);
    // Plain text, so an answer containing '<' shows as typed and is not read as markup.
    feld->setTextFormat(Qt::PlainText);
    return feld;
}

} // namespace

frmFalscheEingabe::frmFalscheEingabe(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_umgebung(umgebung)
{
    setObjectName(QStringLiteral("frmFalscheEingabe"));
    setWindowTitle(QStringLiteral("Falsche Eingabe !"));

    auto *information =
        new Informationsrahmen(QStringLiteral("Information"), Bild::Information,
                               QStringLiteral("Leider ist die von Dir eingegebene Bedeutung nicht richtig."), this);
    information->setObjectName(QStringLiteral("frmInformation"));
    information->bild()->setObjectName(QStringLiteral("imgInformation"));
    m_info0 = information->text();
    // Renamed from "lblInfoText", so the first line is found under its own index beside
    // "lblInfo(1)".
    m_info0->setObjectName(QStringLiteral("lblInfo(0)"));
    auto *info1 = new QLabel(QStringLiteral("Unterhalb siehst Du, was Du falsch gemacht hast."), information);
    info1->setObjectName(QStringLiteral("lblInfo(1)"));
    info1->setWordWrap(true);
    // Both information lines stand beside the one picture.
    auto *infoZeile = static_cast<QHBoxLayout *>(information->layout());
    infoZeile->removeWidget(m_info0);
    auto *infoSpalte = new QVBoxLayout;
    infoSpalte->addWidget(m_info0);
    infoSpalte->addWidget(info1);
    infoSpalte->addStretch();
    infoZeile->addLayout(infoSpalte, 1);

    QGroupBox *rahmen[2];
    // Index 0 is the frame of what was given, index 1 that of the right answer; the loops below
    // follow that order.
    const QString rahmenTitel[2] = {QStringLiteral("falsch ist ..."), QStringLiteral("richtig wäre gewesen ...")};
    for (int i = 0; i < 2; ++i) {
        rahmen[i] = new QGroupBox(rahmenTitel[i], this);
        rahmen[i]->setObjectName(QStringLiteral("Frame%1").arg(i + 1));
        RahmentitelEinfaerben(rahmen[i], i == 0 ? Dunkelrot() : Gruen());
        m_deutsch[i] = new QLabel(QStringLiteral("Deutsch:"), rahmen[i]);
        m_deutsch[i]->setObjectName(QStringLiteral("lblDeutsch(%1)").arg(i));
        m_frage[i] = textfeld(QStringLiteral("lblFrage(%1)").arg(i), rahmen[i]);
        m_sprache[i] = new QLabel(rahmen[i]);
        m_sprache[i]->setObjectName(QStringLiteral("lblSprache(%1)").arg(i));
    }

    m_falsch = textfeld(QStringLiteral("lblFalsch"), rahmen[0]);
    // Stays when FalschSetzen is never called.
    m_falsch->setText(QStringLiteral("Keine Eingabe"));
    Einfaerben(m_falsch, Dunkelrot(), true);
    m_richtig = textfeld(QStringLiteral("lblRichtig"), rahmen[1]);
    Einfaerben(m_richtig, Gruen(), true);
    m_comRichtig = new QComboBox(rahmen[1]);
    m_comRichtig->setObjectName(QStringLiteral("comRichtig"));
    // A meaning too long for the closed box is read whole in its tool tip, and in the open
    // list.
    connect(m_comRichtig, &QComboBox::currentTextChanged, m_comRichtig, &QComboBox::setToolTip);
    // Hidden until laden finds two or more meanings; it then takes m_richtig's place.
    m_comRichtig->setVisible(false);
    m_comRichtig->installEventFilter(this);

    QLabel *antworten[2] = {m_falsch, m_richtig};
    for (int i = 0; i < 2; ++i) {
        auto *raster = new QGridLayout(rahmen[i]);
        // Column 0 holds the side labels, at least 90 pixels, so both frames start their texts at
        // the same place.
        raster->setColumnMinimumWidth(0, 90);
        raster->addWidget(m_deutsch[i], 0, 0, Qt::AlignTop);
        raster->addWidget(m_frage[i], 0, 1, Qt::AlignTop);
        raster->addWidget(m_sprache[i], 1, 0, Qt::AlignTop);
        raster->addWidget(antworten[i], 1, 1, Qt::AlignTop);
        auto *bild = new QLabel(rahmen[i]);
        // i = 0 gives "Image2" with the cross, i = 1 gives "Image1" with the tick.
        bild->setObjectName(QStringLiteral("Image%1").arg(2 - i));
        bild->setPixmap(zeichen(i == 1));
        raster->addWidget(bild, 0, 2, 2, 1, Qt::AlignCenter);
        raster->setColumnStretch(1, 1);
    }
    // The list of meanings takes the place of the single meaning.
    auto *richtigRaster = static_cast<QGridLayout *>(rahmen[1]->layout());
    // Same cell as m_richtig; laden shows only one of the two.
    richtigRaster->addWidget(m_comRichtig, 1, 1, Qt::AlignTop);
    // Hearing the right answer beside its question helps it stick.
    m_vorlesenFrage = benannt(new Vorlesenknopf(
                                  umgebung.vorleser, [this] { return m_frage[1]->text(); }, deutscheSeite(), rahmen[1]),
                              QStringLiteral("btnVorlesenFrage"));
    m_vorlesenAntwort =
        benannt(new Vorlesenknopf(
                    umgebung.vorleser, [this] { return richtigeBedeutung(); }, deutscheSeite(), rahmen[1]),
                QStringLiteral("btnVorlesenAntwort"));
    // Beside the side labels, so the dialog grows no wider for them.
    const auto mitKnopf = [&](QLabel *beschriftung, Vorlesenknopf *knopf, int zeile) {
        richtigRaster->removeWidget(beschriftung);
        auto *zelle = new QHBoxLayout;
        zelle->addWidget(beschriftung);
        zelle->addWidget(knopf);
        zelle->addStretch();
        richtigRaster->addLayout(zelle, zeile, 0, Qt::AlignTop);
    };
    mitKnopf(m_deutsch[1], m_vorlesenFrage, 0);
    mitKnopf(m_sprache[1], m_vorlesenAntwort, 1);

    m_dialogZeigen = new QCheckBox(QStringLiteral("&Bei falscher Eingabe diesen Dialog immer anzeigen"), this);
    m_dialogZeigen->setObjectName(QStringLiteral("chkDialogZeigen"));
    // Checked at first, so pressing OK without touching it writes 1.
    m_dialogZeigen->setChecked(true);
    m_akustisch = new QCheckBox(QStringLiteral("&Fehlerhafte Eingabe akustisch signalisieren"), this);
    m_akustisch->setObjectName(QStringLiteral("chkAkustischSignalisieren"));

    auto *ok = new QPushButton(QStringLiteral("&OK, jetzt weiß ichs !"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    // Only this button writes BerichtungsWindow, as 1 or 0.
    connect(ok, &QPushButton::clicked, this, [this] {
        m_umgebung.einstellungen.BerichtungsWindow = m_dialogZeigen->isChecked() ? 1 : 0;
        schliessen(QDialog::Accepted);
    });
    // However the dialog closes, the beep follows its check box.
    connect(this, &QDialog::finished, this,
            [this] { m_umgebung.einstellungen.AkustischSignalisieren = m_akustisch->isChecked() ? 1 : 0; });

    auto *unten = new QHBoxLayout;
    auto *haekchen = new QVBoxLayout;
    haekchen->addWidget(m_dialogZeigen);
    haekchen->addWidget(m_akustisch);
    unten->addLayout(haekchen, 1);
    unten->addWidget(ok, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(rahmen[0]);
    layout->addWidget(rahmen[1]);
    layout->addLayout(unten);
}

void frmFalscheEingabe::FalschSetzen(const QString &text)
{
    m_falsch->setText(text);
}

void frmFalscheEingabe::SeitenSetzen(const QString &deutsch, const QString &sprache, const QString &frage)
{
    // Both frames show the same question and side labels; only the answers differ.
    for (int i = 0; i < 2; ++i) {
        m_deutsch[i]->setText(deutsch);
        m_sprache[i]->setText(sprache);
        m_frage[i]->setText(frage);
    }
    // The labels carry the languages: "Deutsch:" and "Englisch:".
    const auto ohneDoppelpunkt = [](QString text) { return text.endsWith(QLatin1Char(':')) ? text.chopped(1) : text; };
    // Example: "Deutsch:" becomes "Deutsch"; a label without a colon stays as it is.
    m_vorlesenFrage->spracheSetzen(ohneDoppelpunkt(deutsch));
    m_vorlesenAntwort->spracheSetzen(ohneDoppelpunkt(sprache));
}

QString frmFalscheEingabe::richtigeBedeutung() const
{
    // isVisibleTo(this) rather than isVisible, so it answers the same while the dialog itself is
    // hidden; the combo box is shown only when laden found several meanings.
    return m_comRichtig->isVisibleTo(this) ? m_comRichtig->currentText() : m_richtig->text();
}

void frmFalscheEingabe::InfoSetzen(const QString &text)
{
    m_info0->setText(text);
}

void frmFalscheEingabe::setVisible(bool sichtbar)
{
    // Loaded once, before the dialog takes its size and place.
    if (sichtbar && !m_geladen) {
        // Set before laden so a later show does not fill the combo box a second time.
        m_geladen = true;
        laden();
    }
    Dialog::setVisible(sichtbar);
}

void frmFalscheEingabe::laden()
{
    // The check box starts from the setting, so the finished handler writes it back unchanged
    // unless the learner toggles it.
    if (m_umgebung.einstellungen.AkustischSignalisieren == 1)
        m_umgebung.dienste.meldungen.signalton();
    m_akustisch->setChecked(m_umgebung.einstellungen.AkustischSignalisieren == 1);

    // Fewer than two meanings use the label, and value(0) gives an empty text when there is none;
    // two or more fill the combo box, the first selected.
    const QStringList bedeutungen = BedeutungenZerlegen(RichtigeAntwort);
    if (bedeutungen.size() < 2) {
        m_richtig->setText(bedeutungen.value(0));
    } else {
        m_richtig->setVisible(false);
        m_comRichtig->addItems(bedeutungen);
        m_comRichtig->setCurrentIndex(0);
        m_comRichtig->setVisible(true);
    }
    // Runs after the label or combo box is chosen, since the combo box counts only once it is
    // visible to the dialog.
    spaltenbreiteSetzen();
}

void frmFalscheEingabe::spaltenbreiteSetzen()
{
    // Both frames keep one column width: the usual one, or wider for a word that would
    // not fit it (a long compound, a side without blanks).
    int breite = textbreite;
    // Example: a longest word of 340 pixels in any of the four labels makes all of them, and the
    // combo box, 340 wide.
    for (const QLabel *feld : {m_frage[0], m_frage[1], m_falsch, m_richtig})
        breite = std::max(breite, breitestesWort(feld));
    // The closed list grows for its longest meaning as far as the labels would for a long
    // word; beyond that its tool tip shows the meaning.
    if (m_comRichtig->isVisibleTo(this))
        breite = std::max(breite, std::min(m_comRichtig->sizeHint().width(), 2 * textbreite));
    for (QLabel *feld : {m_frage[0], m_frage[1], m_falsch, m_richtig})
        feld->setFixedWidth(breite);
    m_comRichtig->setFixedWidth(breite);
    int liste = 0;
    for (int i = 0; i < m_comRichtig->count(); ++i) {
        // Each item's tool tip is its full text, and liste collects the width of the widest item
        // in the popup.
        m_comRichtig->setItemData(i, m_comRichtig->itemText(i), Qt::ToolTipRole);
        liste = std::max(liste, m_comRichtig->view()->sizeHintForColumn(0));
    }
    m_comRichtig->view()->setTextElideMode(Qt::ElideNone);
    // Example: a widest item of 500 pixels gives the open list a minimum of 524; one of 1000 is
    // held to 900.
    m_comRichtig->view()->setMinimumWidth(std::min(liste + 24, 3 * textbreite));
}

bool frmFalscheEingabe::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // The list of meanings is there to look at: typed characters go nowhere (the arrow
    // keys still walk through it).
    if (objekt == m_comRichtig && ereignis->type() == QEvent::KeyPress) {
        const auto *taste = static_cast<QKeyEvent *>(ereignis);
        // Only a printable first character is swallowed; arrow keys, Enter and Escape carry no
        // printable text and pass on.
        if (!taste->text().isEmpty() && taste->text().at(0).isPrint())
            return true;
    }
    return Dialog::eventFilter(objekt, ereignis);
}
