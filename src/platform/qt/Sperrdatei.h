#pragma once

#include "platform/Einzelinstanz.h"

#include <QLockFile>

#include <memory>

// One running program per user: a lock file in the user's runtime or temporary
// folder, held for the lifetime of this object. A lock left by a crashed process
// is taken over.
class Sperrdatei final : public Einzelinstanz
{
public:
    // Without a path the lock lies in the per-user default place.
    explicit Sperrdatei(const QString &pfad = QString());
    ~Sperrdatei() override;

    bool beanspruchen() override;

private:
    std::unique_ptr<QLockFile> m_sperre;
};
