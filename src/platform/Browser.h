#pragma once

#include <QUrl>

namespace quillory {

// Opens an address in the user's programs: a web page in the browser, a mailto: address
// in the mail program. A seam, so that tests record the address instead.
class Browser
{
public:
    virtual ~Browser() = default;
    virtual void open(const QUrl &address) = 0;
};

class QtBrowser final : public Browser
{
public:
    void open(const QUrl &address) override;
};

} // namespace quillory
