#include "seams/PlatformParts.h"

namespace quillory {

// Linked in: the parts are always there.
const PlatformParts *platformParts(QString *error)
{
    Q_UNUSED(error);
    return &linkedPlatformParts();
}

} // namespace quillory
