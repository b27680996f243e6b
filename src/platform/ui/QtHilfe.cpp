/*
 * Shows the help file, read as HTML, in a QTextBrowser opened as a window of its own at an anchor:
 * "kontext<n>" for a topic, "inhalt" for the contents and "hilfe-verwenden" for the page about the
 * help. The browser is rebuilt whenever the active modal widget differs from its parent. Because
 * it deletes itself on close, the QPointer becomes null then.
 */
#include "platform/ui/QtHilfe.h"

#include "platform/Meldungen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

QtHilfe::QtHilfe(const QString &hilfedatei, Meldungen &meldungen)
    : m_hilfedatei(hilfedatei)
    , m_meldungen(meldungen)
{
}

QtHilfe::~QtHilfe()
{
    // The QPointer is null once the window was closed, and deleting null does nothing.
    delete m_fenster.data();
}

bool QtHilfe::anzeigen(const QString &anker)
{
    QWidget *besitzer = QApplication::activeModalWidget();
    // Only readability is checked here; the content is not.
    if (!QFileInfo(m_hilfedatei).isReadable()) {
        m_meldungen.zeigen(QStringLiteral("Die Hilfedatei '%1' wurde nicht gefunden.")
                               .arg(QDir::toNativeSeparators(m_hilfedatei)),
                           Programmtitel(), Symbol::Fehler);
        return false;
    }
    // A modal dialog blocks every other window: the help window belongs to it while it runs.
    if (!m_fenster || m_fenster->parentWidget() != besitzer) {
        delete m_fenster.data();
        m_fenster = new QTextBrowser(besitzer);
        m_fenster->setWindowFlag(Qt::Window);
        m_fenster->setAttribute(Qt::WA_DeleteOnClose);
        m_fenster->setWindowTitle(QStringLiteral("Lexibor für Windows - Hilfe"));
        m_fenster->resize(640, 520);
    }
    QUrl url = QUrl::fromLocalFile(m_hilfedatei);
    url.setFragment(anker);
    // The fragment selects the anchor: context 4 gives the file's URL ending in "#kontext4".
    m_fenster->setSource(url, QTextDocument::HtmlResource);
    m_fenster->show();
    m_fenster->raise();
    m_fenster->activateWindow();
    return true;
}

void QtHilfe::themaZeigen(int kontext)
{
    anzeigen(QStringLiteral("kontext%1").arg(kontext));
}

void QtHilfe::themenfensterZeigen()
{
    anzeigen(QStringLiteral("inhalt"));
}

void QtHilfe::hilfeZurHilfeZeigen()
{
    anzeigen(QStringLiteral("hilfe-verwenden"));
}
