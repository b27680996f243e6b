#include "shell/frmSplash.h"

#include "core/Start.h"
#include "core/Umgebung.h"
#include "platform/Meldungen.h"
#include "shell/frmHaupt.h"
#include "shell/frmWelcome.h"
#include "widgets/Bilder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>

frmSplash::frmSplash(Umgebung &umgebung, frmHaupt &haupt)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_umgebung(umgebung)
    , m_haupt(haupt)
    , m_hintergrund(new QLabel(this))
    , m_lblVersion(new QLabel(this))
    , m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("frmSplash"));
    setCursor(Qt::WaitCursor);

    const QPixmap bild = Bildchen(Bild::Splash);
    m_hintergrund->setPixmap(bild);
    m_hintergrund->resize(bild.size());
    setFixedSize(bild.size());

    m_lblVersion->setObjectName(QStringLiteral("lblVersion"));
    m_lblVersion->setText(Programmversion());
    m_lblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_lblVersion->setStyleSheet(QStringLiteral("QLabel { color: white; background: black; padding: 2px 6px; }"));
    m_lblVersion->adjustSize();
    m_lblVersion->move(width() - m_lblVersion->width(), 0);
    m_lblVersion->raise();

    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1500);
    m_timer1->setSingleShot(true);
    connect(m_timer1, &QTimer::timeout, this, &frmSplash::timer1Abgelaufen);

    if (const QScreen *bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

bool frmSplash::Start()
{
    m_timer1->stop();
    m_haupt.setWindowTitle(Programmtitel());
    if (StartAusfuehren(m_umgebung) == Startergebnis::Laufwerkswurzel)
        return false;
    m_timer1->start();
    return true;
}

void frmSplash::timer1Abgelaufen()
{
    m_timer1->stop();
    // The main window appears before the splash goes, so the program never has no window.
    m_haupt.show();
    close();
    // The splash is not seen again while the program runs: its picture and the pixels of
    // its window are given back.
    m_hintergrund->clear();
    destroy();
    // Pictures loaded by name stay in Qt's cache; those still shown keep their own copy.
    QPixmapCache::clear();

    Einstellungsspeicher &speicher = m_umgebung.dienste.einstellungsspeicher;
    if (IstErsterStart(speicher)) {
        frmWelcome willkommen(&m_haupt);
        willkommen.exec();
        if (willkommen.importGewaehlt())
            m_haupt.ausfuehren(Befehl::Importieren);
        ErsterStartErledigt(speicher);
    }
    if (m_umgebung.einstellungen.BenutzerDialogZeigen == 1)
        m_haupt.benutzernamenWaehlen(true);
    m_haupt.setWindowTitle(Hauptfenstertitel(m_umgebung.einstellungen.LastUser));
}
