#include "fake_links.h"

namespace fakes {

Links &Links::install()
{
    auto instance = std::make_unique<Links>();
    Links &ref = *instance;
    platform::Service<platform::Links>::install(std::move(instance));
    return ref;
}

bool Links::open(const QString &address)
{
    opened.append(address);
    return available;
}

} // namespace fakes
