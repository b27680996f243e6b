/*
 * Runs the error-box update in a small modal window and shows how far it has got. showEvent queues
 * aktualisieren once. aktualisieren calls the work with a callback that updates the bar and status
 * text and lets the window repaint, then closes the dialog as accepted.
 */
#include "testing/ui/frmFehlerkastenAktualisierung.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

frmFehlerkastenAktualisierung::frmFehlerkastenAktualisierung(Fehlerkastenarbeit arbeit, QWidget *parent)
    : Dialog(parent)
    , m_arbeit(std::move(arbeit))
{
    setObjectName(QStringLiteral("frmFehlerkastenAktualisierung"));
    setWindowTitle(QStringLiteral("Der Fehlerkasten wird aktualisiert ..."));

    auto *rahmen = new QGroupBox(QStringLiteral("Status"), this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    m_fortschritt = new QProgressBar(rahmen);
    m_fortschritt->setObjectName(QStringLiteral("prgFortschritt"));
    m_fortschritt->setTextVisible(false);
    // The bar is empty until the first progress report.
    m_fortschritt->setRange(0, 1);
    m_fortschritt->setValue(0);
    auto *statusAnzeige = new QLabel(QStringLiteral("Status:"), rahmen);
    statusAnzeige->setObjectName(QStringLiteral("lblStatusAnzeige"));
    m_status = new QLabel(rahmen);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    // Wide enough for every step, so the window keeps its size while it works.
    int breite = 0;
    // Each step's text is set once to measure it; the widest size hint becomes the label's minimum
    // width.
    for (const QString &schritt : Fehlerkastenschritte()) {
        m_status->setText(schritt);
        breite = std::max(breite, m_status->sizeHint().width());
    }
    m_status->clear();
    m_status->setMinimumWidth(breite);

    auto *raster = new QGridLayout(rahmen);
    raster->addWidget(m_fortschritt, 0, 0, 1, 2);
    raster->addWidget(statusAnzeige, 1, 0);
    raster->addWidget(m_status, 1, 1);
    raster->setColumnStretch(1, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rahmen);
}

void frmFehlerkastenAktualisierung::FortschrittZeigen(const Fehlerkastenstand &stand)
{
    m_status->setText(stand.status);
    // A range of 0..0 would turn the bar into a busy indicator.
    m_fortschritt->setRange(0, std::max(1, stand.maximum));
    // The value is capped at the maximum: for example, wert 12 with maximum 10 shows 10, and a
    // maximum of 0 becomes a range of 0..1.
    m_fortschritt->setValue(std::min(stand.wert, m_fortschritt->maximum()));
}

void frmFehlerkastenAktualisierung::showEvent(QShowEvent *ereignis)
{
    Dialog::showEvent(ereignis);
    // A second show event does not start the work again.
    if (!m_begonnen) {
        m_begonnen = true;
        // The work starts once the window is on screen, so its progress can be seen.
        QTimer::singleShot(0, this, &frmFehlerkastenAktualisierung::aktualisieren);
    }
}

void frmFehlerkastenAktualisierung::aktualisieren()
{
    // With an empty work function the dialog closes at once.
    if (m_arbeit) {
        m_arbeit([this](const Fehlerkastenstand &stand) {
            FortschrittZeigen(stand);
            // Repaints and timers are handled, but clicks and keys wait, so the user cannot act on
            // the windows while the work runs.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    schliessen(QDialog::Accepted);
}
