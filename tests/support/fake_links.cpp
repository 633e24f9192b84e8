/*
 * Records each address, even when `available` makes the open fail.
 */
#include "fake_links.h"
#include "fakes.h"

namespace fakes {

Links &Links::install() { return installDouble<Links, platform::Links>(); }

bool Links::open(const QString &address)
{
    opened.append(address);
    return available;
}

} // namespace fakes
