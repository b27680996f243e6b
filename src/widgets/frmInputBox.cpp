/*
 * Builds the program's one-line input dialog and the modal helper that shows it. The constructor
 * puts an information frame, whose text label serves as the prompt, above a labelled,
 * length-limited and filtered line edit and two buttons. vorbereiten fills the caption, prompt,
 * label and preset text before exec(). Both buttons copy the field into m_eingabe through
 * uebergeben before closing, so EingabeAnfordern returns the typed text whichever button ended the
 * dialog; only the result code differs.
 */
#include "widgets/frmInputBox.h"

#include "core/Grenzen.h"
#include "core/Namen.h"
#include "core/Umgebung.h"
#include "widgets/Informationsrahmen.h"
#include "widgets/Zeichenpruefer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmInputBox::frmInputBox(Umgebung &umgebung, QWidget *parent)
    : Dialog(parent)
    , m_lblBeforeEingabefeld(new QLabel(this))
    , m_txtEingabe(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmInputBox"));

    auto *information = new Informationsrahmen(QStringLiteral("Information"), Bild::Information, QString(), this);
    // The prompt is the label inside the information frame, not a label of its own; its fixed
    // width keeps the dialog's width from following the prompt's length.
    m_lblAufforderungstext = information->text();
    m_lblAufforderungstext->setObjectName(QStringLiteral("lblAufforderungstext"));
    m_lblAufforderungstext->setFixedWidth(300);

    m_lblBeforeEingabefeld->setObjectName(QStringLiteral("lblBeforeEingabefeld"));
    // The buddy lets a mnemonic in the field label, such as "&Name", move the focus into the
    // field.
    m_lblBeforeEingabefeld->setBuddy(m_txtEingabe);
    m_txtEingabe->setObjectName(QStringLiteral("txtEingabe"));
    m_txtEingabe->setMaxLength(hoechstlaengeEingabe);
    // The text may become a name in a file or a path: the characters no file name
    // takes, "@" (the separator of the store's records) and "." are refused.
    ZeichenfilterSetzen(m_txtEingabe, Zeichenfilter::lektionsnameErlaubt, umgebung.dienste.meldungen);

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("btnOK(0)"));
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(QStringLiteral("&Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("btnOK(1)"));
    // Not auto-default, so Enter still triggers OK while Abbrechen has the focus.
    abbrechen->setAutoDefault(false);
    abbrechenKnopfSetzen(abbrechen);
    connect(ok, &QPushButton::clicked, this, [this] {
        uebergeben();
        schliessen(QDialog::Accepted);
    });
    connect(abbrechen, &QPushButton::clicked, this, [this] {
        uebergeben();
        schliessen(QDialog::Rejected);
    });

    auto *feld = new QHBoxLayout;
    feld->addWidget(m_lblBeforeEingabefeld);
    feld->addWidget(m_txtEingabe, 1);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(information);
    layout->addLayout(feld);
    layout->addLayout(knoepfe);
}

void frmInputBox::vorbereiten(const QString &titel, const QString &aufforderung, const QString &feldname,
                              const QString &vorgabe)
{
    setWindowTitle(titel);
    m_lblAufforderungstext->setText(aufforderung);
    m_lblBeforeEingabefeld->setText(feldname);
    m_txtEingabe->setText(vorgabe);
    // Selecting the preset text means the first key typed replaces it rather than appending to it.
    m_txtEingabe->selectAll();
    m_txtEingabe->setFocus();
}

void frmInputBox::uebergeben()
{
    m_eingabe = m_txtEingabe->text();
}

QString EingabeAnfordern(Umgebung &umgebung, const QString &titel, const QString &aufforderung, const QString &feldname,
                         const QString &vorgabe, QWidget *parent)
{
    // The dialog lives on the stack, so its text is read before it goes out of scope; if it closes
    // without either button being clicked, m_eingabe keeps its initial empty value.
    frmInputBox box(umgebung, parent);
    box.vorbereiten(titel, aufforderung, feldname, vorgabe);
    box.exec();
    return box.Eingabe();
}
