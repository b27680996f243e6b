#pragma once

#include <QList>

// The point one kind of event passes on its way to whoever listens: the listeners
// register with anmelden and hear every event through their method Hoeren.
template<typename Beobachter, typename Ereignis, void (Beobachter::*Hoeren)(const Ereignis &)>
class Verteiler
{
public:
    void anmelden(Beobachter *beobachter)
    {
        if (beobachter && !m_beobachter.contains(beobachter))
            m_beobachter.append(beobachter);
    }
    void abmelden(Beobachter *beobachter) { m_beobachter.removeAll(beobachter); }
    // Every listener registered when the event comes hears it once, in the order they
    // registered, even when one of them registers or leaves meanwhile.
    void melden(const Ereignis &ereignis) const
    {
        const QList<Beobachter *> beobachter = m_beobachter;
        for (Beobachter *b : beobachter)
            (b->*Hoeren)(ereignis);
    }

private:
    QList<Beobachter *> m_beobachter;
};
