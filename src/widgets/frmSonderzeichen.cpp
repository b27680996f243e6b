/*
 * Builds the special-character picker. Fixed tables of accented and other letters fill four rows
 * of one grid, which also holds a mouse picture and the Abbrechen and help buttons. A second grid
 * holds the letters Sprachzeichen yields for the catalog's current language, and appears only when
 * there are any. The same lambda makes every character button: a click stores the button's
 * character in m_gewaehlt and closes the dialog as accepted. Abbrechen empties m_gewaehlt instead,
 * and the caller reads GewaehltesSonderzeichen after exec().
 */
#include "widgets/frmSonderzeichen.h"

#include "core/Katalog.h"
#include "core/Sprachzeichen.h"
#include "core/Umgebung.h"
#include "widgets/Informationsrahmen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The index only sets the object name "Zeichen(n)" and does not follow the row order: reihe3
// starts at 42, and Ø in reihe4 has 0.
struct Taste
{
    int index;
    char16_t zeichen;
};

// The four rows, each button with its index in the control array.
const Taste reihe1[] = {{1, u'â'},  {2, u'à'},  {3, u'á'},  {7, u'ê'},  {8, u'è'},  {9, u'é'},  {13, u'î'}, {14, u'ì'},
                        {15, u'í'}, {19, u'ô'}, {20, u'ò'}, {21, u'ó'}, {25, u'û'}, {26, u'ù'}, {27, u'ú'}};
const Taste reihe2[] = {{4, u'Â'},  {5, u'À'},  {6, u'Á'},  {10, u'Ê'}, {11, u'È'}, {12, u'É'}, {16, u'Î'}, {17, u'Ì'},
                        {18, u'Í'}, {22, u'Ô'}, {23, u'Ò'}, {24, u'Ó'}, {28, u'Û'}, {29, u'Ù'}, {30, u'Ú'}};
const Taste reihe3[] = {{42, u'å'}, {41, u'æ'}, {40, u'ø'}, {31, u'ñ'}, {33, u'ç'}, {35, u'¿'}};
const Taste reihe4[] = {{39, u'Å'}, {38, u'Æ'}, {0, u'Ø'}, {32, u'Ñ'}, {34, u'Ç'}, {36, u'¡'}};

// 37 is the one index from 0 to 42 that the four tables leave free, so Abbrechen's name
// "Zeichen(37)" clashes with no character button.
constexpr int abbrechenIndex = 37;

QString zeichenName(int index)
{
    return QStringLiteral("Zeichen(%1)").arg(index);
}

} // namespace

frmSonderzeichen::frmSonderzeichen(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
{
    setObjectName(QStringLiteral("frmSonderzeichen"));
    setWindowTitle(QStringLiteral("Sonderzeichen"));

    auto *information = new Informationsrahmen(
        QStringLiteral("Information"), Bild::Information,
        QStringLiteral("In beinahe allen Fremdsprachen werden im schriftlichen Gebrauch Sonderzeichen verwendet. "
                       "Sobald Du auf eines der unten aufgeführten Sonderzeichen klickst, wird dieses in die "
                       "aktuelle Textbox eingefügt."),
        this);

    auto *rahmen = new QGroupBox(QStringLiteral("Sonderzeichen"), this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    auto *raster = new QGridLayout(rahmen);
    raster->setHorizontalSpacing(3);
    raster->setVerticalSpacing(3);

    QFont zeichenschrift = font();
    zeichenschrift.setPointSize(zeichenschrift.pointSize() + 2);
    // The outer lambda captures by reference because it runs only inside the constructor. The
    // click lambda captures the character by value, since it runs long after the constructor's
    // locals are gone.
    const auto knopfMachen = [&](QWidget *eltern, const QString &zeichen, const QString &name) {
        auto *knopf = new QPushButton(zeichen, eltern);
        knopf->setObjectName(name);
        knopf->setFont(zeichenschrift);
        knopf->setFixedSize(28, 28);
        connect(knopf, &QPushButton::clicked, this, [this, zeichen] {
            m_gewaehlt = zeichen;
            schliessen(QDialog::Accepted);
        });
        return knopf;
    };
    // The column restarts at 0 for each row, so rows 0 and 1 fill columns 0 to 14 and rows 2 and 3
    // fill columns 0 to 5.
    const auto reihe = [&](const auto &tasten, int zeile) {
        int spalte = 0;
        for (const Taste &taste : tasten)
            raster->addWidget(knopfMachen(rahmen, QString(QChar(taste.zeichen)), zeichenName(taste.index)), zeile,
                              spalte++);
    };
    reihe(reihe1, 0);
    reihe(reihe2, 1);
    reihe(reihe3, 2);
    reihe(reihe4, 3);

    auto *maus = new QLabel(rahmen);
    maus->setObjectName(QStringLiteral("imgMaus"));
    maus->setPixmap(Bildchen(Bild::Maus));
    // The picture spans rows 2 and 3 at columns 6 and 7, right of the six-button rows, leaving
    // columns 8 and 9 empty before Abbrechen and help.
    raster->addWidget(maus, 2, 6, 2, 2, Qt::AlignCenter);

    auto *abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), rahmen);
    abbrechen->setObjectName(zeichenName(abbrechenIndex));
    connect(abbrechen, &QPushButton::clicked, this, [this] {
        // Emptying the choice lets the caller read a cancel as no character.
        m_gewaehlt.clear();
        schliessen();
    });
    abbrechenKnopfSetzen(abbrechen);
    QPushButton *hilfe = hilfeKnopf(umgebung.dienste.hilfe, 14);
    raster->addWidget(abbrechen, 2, 10, 1, 5);
    raster->addWidget(hilfe, 3, 10, 1, 5);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addWidget(rahmen);

    // The letters of the language being worked on, in rows as long as the rows above.
    const QString sprache = umgebung.katalog.sprache();
    const QString eigene = Sprachzeichen(sprache);
    if (!eigene.isEmpty()) {
        auto *sprachrahmen = new QGroupBox(QStringLiteral("Zeichen für %1").arg(sprache), this);
        sprachrahmen->setObjectName(QStringLiteral("fraSprachzeichen"));
        auto *sprachraster = new QGridLayout(sprachrahmen);
        sprachraster->setHorizontalSpacing(3);
        sprachraster->setVerticalSpacing(3);
        // The language letters wrap at 15, the length of reihe1. For example, with 17 letters,
        // letter 16 lands at row 16 / 15 = 1, column 16 % 15 = 1.
        constexpr int proReihe = static_cast<int>(std::size(reihe1));
        for (int i = 0; i < eigene.size(); ++i)
            sprachraster->addWidget(knopfMachen(sprachrahmen, eigene.at(i), QStringLiteral("Sprachzeichen(%1)").arg(i)),
                                    i / proReihe, i % proReihe);
        layout->addWidget(sprachrahmen);
    }
}
