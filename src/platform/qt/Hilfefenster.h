#pragma once

#include "platform/Hilfedatei.h"

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

class QAbstractItemModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QToolButton;
class QTreeView;
class QListView;

// Shows one topic at a time; "thema:<anchor>" addresses a topic of the help file, so
// the browser's own history serves Zurück and Vorwärts.
class Themenanzeige : public QTextBrowser
{
    Q_OBJECT

public:
    explicit Themenanzeige(QWidget *parent = nullptr);

    void dateiSetzen(const Hilfedatei *datei) { m_datei = datei; }
    static QUrl adresse(const QString &anker);

    QVariant loadResource(int type, const QUrl &name) override;

private:
    const Hilfedatei *m_datei = nullptr;
};

// The help window: the topic beside the tabs "Inhalt", "Index" and "Suchen".
class Hilfefenster : public QWidget
{
    Q_OBJECT

public:
    Hilfefenster();

    // The help file whose topics the tabs offer; without one the tabs are disabled.
    void dateiSetzen(const Hilfedatei &datei);
    const Hilfedatei &datei() const { return m_datei; }

    // Shows a topic of the help file; false when the file has no such topic.
    bool themaZeigen(const QString &anker);
    // Shows a page that is not part of the help file, such as the help on using help.
    void seiteZeigen(const QUrl &adresse);
    // Opens the tab of the contents.
    void inhaltZeigen();

    // A modal dialog blocks every window but its own: while one is open the help window
    // belongs to it, and when it closes, to the next one still open.
    void besitzerSetzen(QWidget *modal);

    // The topic or page being shown ("thema:kontext11", "qrc:/...").
    QUrl quelle() const;

protected:
    bool eventFilter(QObject *objekt, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *inhaltsseite();
    QWidget *indexseite();
    QWidget *suchseite();
    QListView *themenliste(QWidget *seite, const QString &name, const QString &zugangsname, QAbstractItemModel *modell);
    void indexFiltern(const QString &text);
    void suchen();
    void gewaehlt(const QModelIndex &index);
    void markieren(const QStringList &woerter);
    void inhaltAuswaehlen(const QString &anker);

    Hilfedatei m_datei;
    QTabWidget *m_reiter;
    Themenanzeige *m_anzeige;
    QToolButton *m_zurueck;
    QToolButton *m_vorwaerts;
    QTreeView *m_trvInhalt;
    QStandardItemModel *m_inhalt;
    QLineEdit *m_txtStichwort;
    QListView *m_lstIndex;
    QStandardItemModel *m_index;
    QSortFilterProxyModel *m_indexFilter;
    QLineEdit *m_txtSuchbegriff;
    QLabel *m_lblTreffer;
    QListView *m_lstTreffer;
    QStandardItemModel *m_treffer;
    QStringList m_markierung;
    QPointer<QWidget> m_besitzer;
};
