#pragma once

#include "core/Fassung.h"

#include <QObject>
#include <QString>

// Domain code as it should be: Qt Core, other domain headers and a generated header.
class Sauber : public QObject
{
    Q_OBJECT

public:
    explicit Sauber(QObject *eltern = nullptr);

    QString fassung() const;

signals:
    void geaendert();
};
