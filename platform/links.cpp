/*
 * Supplies the default Links service, which parses the address strictly and passes it to the
 * desktop only when it is a valid URL.
 */
#include "platform/links.h"
#include <QDesktopServices>
#include <QUrl>

namespace platform {
namespace {

class DesktopLinks final : public Links {
public:
    bool open(const QString &address) override
    {
        // Strict mode rejects malformed addresses rather than repairing them, so such an address
        // makes open return false.
        const QUrl url(address, QUrl::StrictMode);
        return url.isValid() && QDesktopServices::openUrl(url);
    }
};

} // namespace

template <>
std::unique_ptr<Links> Service<Links>::makeDefault()
{
    return std::make_unique<DesktopLinks>();
}

} // namespace platform
