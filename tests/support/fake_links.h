#pragma once
#include "platform/links.h"
#include <QStringList>

namespace fakes {

// Records every address handed to the desktop; `available` false makes every
// open fail, as on a desktop without a browser or mail program.
class Links : public platform::Links {
public:
    static Links &install();
    bool open(const QString &address) override;

    QStringList opened;
    bool available = true;
};

} // namespace fakes
