#pragma once
#include "platform/service.h"
#include <QString>

namespace platform {

// Opens a web address or a "mailto:" link with the desktop's default program.
// Returns whether the desktop took it; callers that only try may ignore that.
class Links {
public:
    virtual ~Links() = default;
    virtual bool open(const QString &address) = 0;
};

inline bool openLink(const QString &address) { return Service<Links>::get().open(address); }

} // namespace platform
