/*
 * Installs, for as long as a Schreibfehler lives, a factory in Textdatei that wraps each real file
 * target in a Fehlziel. The Fehlziel sends every write through a Fehlgeraet, which passes bytes on
 * to the real device up to a limit and then fails with a disk-full error. It also fails sichern or
 * abschliessen when the chosen Art asks for it. Each target made adds to versuche on the shared
 * Schreibfehler, and each verwerfen adds to fehlschlaege.
 */
#include "Schreibfehler.h"

#include <QIODevice>

namespace {

// Passes bytes on to the real device until the limit, then fails like a full disk.
class Fehlgeraet final : public QIODevice
{
public:
    Fehlgeraet(QIODevice &ziel, qint64 grenze)
        : m_ziel(ziel)
        , m_grenze(grenze)
    {
    }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *daten, qint64 laenge) override
    {
        // Worked case with a limit of 10: if 6 bytes are already written, an 8-byte write passes
        // only 4 on, and the next write gets 0 and fails. Only NachBytes sets a real limit; the
        // other Arts use the largest qint64, so writes never fail here.
        const qint64 erlaubt = std::min(laenge, m_grenze - m_geschrieben);
        if (erlaubt <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = m_ziel.write(daten, erlaubt);
        // Only bytes the real device accepted count toward the limit; a -1 from it is returned as
        // it is.
        if (n > 0)
            m_geschrieben += n;
        return n;
    }

private:
    QIODevice &m_ziel;
    qint64 m_grenze;
    qint64 m_geschrieben = 0;
};

class Fehlziel final : public Textdatei::Schreibziel
{
public:
    // m_geraet takes the real device from m_echt, so it can only be built after m_echt holds the
    // moved target.
    Fehlziel(Schreibfehler &fehler, std::unique_ptr<Textdatei::Schreibziel> echt)
        : m_fehler(fehler)
        , m_echt(std::move(echt))
        , m_geraet(m_echt->geraet(),
                   fehler.art == Schreibfehler::Art::NachBytes ? fehler.nachBytes : std::numeric_limits<qint64>::max())
    {
        ++m_fehler.versuche;
    }
    // The wrapper opens only after the real target has opened. Unbuffered makes each write reach
    // writeData at once, so the byte limit is checked per write.
    bool oeffnen() override { return m_echt->oeffnen() && m_geraet.open(QIODevice::WriteOnly | QIODevice::Unbuffered); }
    QIODevice &geraet() override { return m_geraet; }
    bool sichern() override
    {
        if (m_fehler.art == Schreibfehler::Art::BeimSichern)
            return false;
        return m_echt->sichern();
    }
    bool abschliessen() override
    {
        if (m_fehler.art == Schreibfehler::Art::BeimAbschliessen)
            return false;
        return m_echt->abschliessen();
    }
    void verwerfen() override
    {
        ++m_fehler.fehlschlaege;
        m_echt->verwerfen();
    }

private:
    Schreibfehler &m_fehler;
    std::unique_ptr<Textdatei::Schreibziel> m_echt;
    Fehlgeraet m_geraet;
};

} // namespace

Schreibfehler::Schreibfehler(Art fehlerart, qint64 bytesVorDemFehler)
    : art(fehlerart)
    , nachBytes(bytesVorDemFehler)
{
    // The factory captures this, so every target it makes refers back to this Schreibfehler for
    // its Art and counters.
    Textdatei::SchreibzielfabrikSetzen([this](const QString &pfad, Textdatei::Schreibart schreibart) {
        return std::make_unique<Fehlziel>(*this, Textdatei::Dateiziel(pfad, schreibart));
    });
}

Schreibfehler::~Schreibfehler()
{
    // Removes the factory, so targets made later no longer refer to this object.
    Textdatei::SchreibzielfabrikSetzen({});
}
