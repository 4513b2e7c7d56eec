// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "seams/PlatformParts.h"

#include "partcheck/PartCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

namespace quillory {

// The windows' program: the parts come from the module beside it, loaded the first time
// one is asked for and kept to the end; only when root or the user alone can change it.
const PlatformParts *platformParts(QString *error)
{
    static QString failure;
    static const PlatformParts *const parts = []() -> const PlatformParts * {
        const QString path =
            QCoreApplication::applicationDirPath() + QStringLiteral("/quillory-platform.so");
        char real[PATH_MAX];
        char why[PATH_MAX + 128];
        if (checkPart(QFile::encodeName(path).constData(), real, why, sizeof why) !=
            PartCheck::Trusted) {
            // A sentence: the print dialog's warning shows it after its own.
            failure =
                QCoreApplication::translate("Desktop", "The platform module was not loaded: %1.")
                    .arg(QString::fromLocal8Bit(why));
            return nullptr;
        }
        void *module = dlopen(real, RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            failure = QString::fromLocal8Bit(dlerror());
            return nullptr;
        }
        using Entry = const PlatformParts *(*)();
        const auto entry = reinterpret_cast<Entry>(dlsym(module, "quillory_platform_parts"));
        const PlatformParts *found = entry ? entry() : nullptr;
        if (!found || found->version != PlatformParts::kVersion) {
            failure = QCoreApplication::translate("Desktop", "%1 is not this version's module.")
                          .arg(path);
            return nullptr;
        }
        return found;
    }();
    if (!parts && error)
        *error = failure;
    return parts;
}

} // namespace quillory
