#pragma once

// The program's help file, addressed by context numbers.
class Hilfe
{
public:
    virtual ~Hilfe() = default;
    virtual void themaZeigen(int kontext) = 0;
    // The topic window: contents, index and search.
    virtual void themenfensterZeigen() = 0;
    // How to use the help window itself.
    virtual void hilfeZurHilfeZeigen() = 0;
};
