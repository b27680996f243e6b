#pragma once

// Tells whether the program already runs for the current user.
class Einzelinstanz
{
public:
    virtual ~Einzelinstanz() = default;
    // Claims the instance for this process; false when another process holds it.
    virtual bool beanspruchen() = 0;
};
