/*
 * Watches for a modal dialog from timers so that a test can act on it while another call is
 * blocked in exec(). Each Modal owns a shared Zustand. The Modal object holds it strongly, and the
 * pending timer lambdas hold it only weakly, so a check that fires after the helper is gone does
 * nothing. pruefen polls every 5 ms until a matching dialog is on top, the waiting time runs out,
 * or the destructor has marked the state as over. Whichever of these comes first decides whether
 * the action runs or the test fails.
 */
#include "Modal.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

// State shared by one Modal and its timer checks. It lives as long as the Modal or a running check
// holds it.
struct Modal::Zustand
{
    Aktion aktion;
    Suche suche;
    QString gesucht;
    Erwartung erwartung = Erwartung::Muss;
    // The modal widget that was on top when the helper was made. It is never matched, so only a
    // dialog that opens afterwards counts.
    QPointer<QWidget> vorher;
    QElapsedTimer uhr;
    int wartezeitMs = 0;
    QByteArray datei;
    int zeile = 0;
    // ausgefuehrt is set before the action runs, so the destructor and ausgefuehrt() already see
    // the dialog as handled while the action is still inside a nested exec().
    bool ausgefuehrt = false;
    bool vorbei = false;
    bool gescheitert = false;
};

namespace {

void pruefen(const std::shared_ptr<Modal::Zustand> &z);

void spaeterPruefen(const std::shared_ptr<Modal::Zustand> &z, int ms)
{
    // A weak reference, so a queued check cannot keep the state alive past the Modal and stops on
    // its own once the Modal is destroyed.
    std::weak_ptr<Modal::Zustand> schwach = z;
    QTimer::singleShot(ms, [schwach] {
        if (auto s = schwach.lock())
            pruefen(s);
    });
}

// Fails the test once, at the line that waited; a second failure of the same test (its
// own check failed first, and the dialog never came because of it) adds nothing.
void scheitern(Modal::Zustand &z, const QString &grund)
{
    z.gescheitert = true;
    // Builds the failure message from the searched name and the reason. For example, the name
    // constructor with a 30000 ms wait gives "Der Dialog frmResults kam nicht innerhalb von 30000
    // ms."
    const QString text = z.gesucht + QStringLiteral(" kam nicht") + grund + QLatin1Char('.');
    // Outside a test (the screenshot programs) there is nothing to fail.
    if (!QTest::currentTestFunction())
        qWarning("%s", qPrintable(text));
    else if (!QTest::currentTestFailed())
        QTest::qFail(qPrintable(text), z.datei.constData(), z.zeile);
}

void pruefen(const std::shared_ptr<Modal::Zustand> &z)
{
    // A state that is already over or already handled stops the polling, because no new timer is
    // scheduled.
    if (z->vorbei || z->ausgefuehrt)
        return;
    QWidget *oben = QApplication::activeModalWidget();
    // The widget must be the active modal one, must differ from the one on top at creation, must
    // be visible, and must pass the search if one was given.
    if (oben && oben != z->vorher && oben->isVisible() && (!z->suche || z->suche(oben))) {
        z->ausgefuehrt = true;
        z->aktion(oben);
        return;
    }
    // Until the waiting time has passed, the check repeats every 5 ms.
    if (z->uhr.elapsed() <= z->wartezeitMs) {
        spaeterPruefen(z, 5);
        return;
    }
    // From here on no further check runs. An optional dialog that never came ends quietly, and the
    // test reads ausgefuehrt() instead.
    z->vorbei = true;
    if (z->erwartung == Modal::Erwartung::Vielleicht)
        return;
    scheitern(*z, QStringLiteral(" innerhalb von %1 ms").arg(z->wartezeitMs));
    // A test that waits in the exec() of a dialog nobody answers would wait for ever.
    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
        dialog->done(QDialog::Rejected);
    else if (QWidget *fenster = QApplication::activeModalWidget())
        fenster->close();
}

std::shared_ptr<Modal::Zustand> zustand(Modal::Aktion aktion, Modal::Suche suche, const QString &gesucht,
                                        Modal::Erwartung erwartung, int wartezeitMs, const char *datei, int zeile)
{
    auto z = std::make_shared<Modal::Zustand>();
    z->aktion = std::move(aktion);
    z->suche = std::move(suche);
    z->gesucht = gesucht;
    z->erwartung = erwartung;
    // Taken at construction, before the caller opens anything, so that an already open outer
    // dialog is not taken for the new one.
    z->vorher = QApplication::activeModalWidget();
    z->wartezeitMs = wartezeitMs;
    z->datei = datei;
    z->zeile = zeile;
    z->uhr.start();
    // The 0 ms timer fires only once an event loop runs, so the helper can be made before the
    // exec() that opens the dialog.
    spaeterPruefen(z, 0);
    return z;
}

} // namespace

Modal::Modal(Aktion aktion, Erwartung erwartung, int wartezeitMs, const char *datei, int zeile)
    : m_zustand(zustand(std::move(aktion), {}, QStringLiteral("Der nächste modale Dialog"), erwartung, wartezeitMs,
                        datei, zeile))
{
}

Modal::Modal(const QString &name, Aktion aktion, Erwartung erwartung, int wartezeitMs, const char *datei, int zeile)
    : m_zustand(zustand(
        std::move(aktion), [name](QWidget *dialog) { return dialog->objectName() == name; },
        QStringLiteral("Der Dialog ") + name, erwartung, wartezeitMs, datei, zeile))
{
}

Modal::Modal(Suche suche, Aktion aktion, Erwartung erwartung, int wartezeitMs, const char *datei, int zeile)
    : m_zustand(zustand(std::move(aktion), std::move(suche), QStringLiteral("Der gesuchte Dialog"), erwartung,
                        wartezeitMs, datei, zeile))
{
}

Modal::~Modal()
{
    Zustand &z = *m_zustand;
    // Checks whether the helper was still waiting before it marks the state as over, so the
    // failure applies only to a dialog that never came.
    const bool offen = !z.vorbei && !z.ausgefuehrt;
    z.vorbei = true;
    if (offen && z.erwartung == Erwartung::Muss)
        scheitern(z, QStringLiteral(", solange der Test auf ihn wartete"));
}

bool Modal::ausgefuehrt() const
{
    return m_zustand->ausgefuehrt;
}

QStringList OffeneFenster()
{
    QStringList namen;
    for (QWidget *fenster : QApplication::topLevelWidgets()) {
        if (fenster->isVisible())
            namen.append(fenster->objectName().isEmpty() ? QString::fromLatin1(fenster->metaObject()->className())
                                                         : fenster->objectName());
    }
    return namen;
}
