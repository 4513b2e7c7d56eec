// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/ZipPackage.h"

#include "library/TextFiles.h"

#include <QFile>
#include <dlfcn.h>
#include <unistd.h>
#include <zip.h>

namespace quillory {

namespace {

// libzip, loaded on the first spreadsheet rather than bound at start: linked, it would
// bring its compression and cryptography libraries into every start of the program and of
// every command, which pays for them only here.
// Each function stands in as a failure until the library is found, so none is ever null.
struct ZipFunctions
{
    decltype(&::zip_fdopen) fdopen = [](auto...) -> zip_t * { return nullptr; };
    decltype(&::zip_discard) discard = [](auto...) {};
    decltype(&::zip_get_num_entries) numEntries = [](auto...) -> zip_int64_t { return -1; };
    decltype(&::zip_stat_init) statInit = [](auto...) {};
    decltype(&::zip_stat_index) statIndex = [](auto...) -> int { return -1; };
    decltype(&::zip_name_locate) nameLocate = [](auto...) -> zip_int64_t { return -1; };
    decltype(&::zip_fopen_index) fopenIndex = [](auto...) -> zip_file_t * { return nullptr; };
    decltype(&::zip_fread) fread = [](auto...) -> zip_int64_t { return -1; };
    decltype(&::zip_fclose) fclose = [](auto...) -> int { return 0; };
    // Set only when all nine symbols resolved; open() checks it before calling any other function.
    bool loaded = false;
};

template <typename Function> bool resolve(void *library, const char *name, Function *function)
{
    void *found = dlsym(library, name);
    if (!found)
        return false;
    *function = reinterpret_cast<Function>(found);
    return true;
}

const ZipFunctions &zipLibrary()
{
    // A function-local static: the library is looked for once, on the first call, and that result,
    // loaded or not, holds for the rest of the run. The handle is never closed, so the resolved
    // pointers stay valid.
    static const ZipFunctions functions = [] {
        ZipFunctions f;
        // The versioned name is tried first, then the unversioned one.
        void *library = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            library = dlopen("libzip.so", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return f;
        // The && chain stops at the first missing symbol; those already resolved stay set, but
        // loaded stays false.
        f.loaded = resolve(library, "zip_fdopen", &f.fdopen) &&
                   resolve(library, "zip_discard", &f.discard) &&
                   resolve(library, "zip_get_num_entries", &f.numEntries) &&
                   resolve(library, "zip_stat_init", &f.statInit) &&
                   resolve(library, "zip_stat_index", &f.statIndex) &&
                   resolve(library, "zip_name_locate", &f.nameLocate) &&
                   resolve(library, "zip_fopen_index", &f.fopenIndex) &&
                   resolve(library, "zip_fread", &f.fread) &&
                   resolve(library, "zip_fclose", &f.fclose);
        return f;
    }();
    return functions;
}

} // namespace

// Owns the open archive. zip_discard closes it without writing anything back, as nothing here
// changes the archive.
struct ZipPackage::Archive
{
    zip_t *zip = nullptr;
    ~Archive()
    {
        if (zip)
            zipLibrary().discard(zip);
    }
};

// One part read as a sequential stream. Every byte is counted against its package's shared budget,
// so the bound holds for all parts of one package together. The device holds a reference to the
// package, which must outlive it.
class ZipPackage::PartDevice final : public QIODevice
{
public:
    PartDevice(zip_file_t *file, ZipPackage &package) : m_file(file), m_package(package)
    {
        // Opened at once, so the device can be read as soon as part() returns it.
        QIODevice::open(QIODevice::ReadOnly);
    }
    ~PartDevice() override { zipLibrary().fclose(m_file); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // Once the budget is gone, no more data is returned. A single probe byte decides whether
        // the part went on past the bound (m_overBudget) or happened to end exactly there.
        if (m_package.m_budget <= 0) {
            // One byte more than the bound tells a part that ends there from one that goes on.
            char probe = 0;
            if (zipLibrary().fread(m_file, &probe, 1) > 0)
                m_package.m_overBudget = true;
            return -1;
        }
        // Each read is capped by what is left. With 10 bytes left and a request of 4096, at most
        // 10 are read and the budget drops to 0, so the next call probes.
        const qint64 n =
            zipLibrary().fread(m_file, data, zip_uint64_t(qMin(maxSize, m_package.m_budget)));
        // A failed read (-1) leaves the budget alone and is passed on as the device's error.
        if (n > 0)
            m_package.m_budget -= n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *m_file;
    ZipPackage &m_package;
};

ZipPackage::ZipPackage(std::unique_ptr<Archive> archive) : m_archive(std::move(archive)) {}

ZipPackage::~ZipPackage() = default;

std::unique_ptr<ZipPackage> ZipPackage::open(const QString &path, Failure *failure, QString *reason)
{
    *failure = Failure::None;
    QFile file(path);
    if (!openRegularFile(file, reason)) {
        *failure = Failure::Unreadable;
        return nullptr;
    }
    // peek leaves the bytes in place. The local file header signature only decides below whether
    // an archive that libzip refuses is reported as Damaged or as NotZip.
    const bool looksLikeZip = file.peek(4) == QByteArrayLiteral("PK\x03\x04");
    if (!zipLibrary().loaded) {
        *failure = Failure::Unreadable;
        if (reason)
            *reason = QStringLiteral("libzip (libzip.so.4) is not installed");
        return nullptr;
    }
    // libzip takes the descriptor over and closes it.
    const int fd = ::dup(file.handle());
    if (fd < 0) {
        *failure = Failure::Unreadable;
        if (reason)
            *reason = qt_error_string(errno);
        return nullptr;
    }
    int code = 0;
    auto archive = std::make_unique<Archive>();
    // On failure libzip has not taken the descriptor, so it is closed here. On success the dup
    // keeps the archive's copy open after file goes out of scope.
    archive->zip = zipLibrary().fdopen(fd, ZIP_RDONLY, &code);
    if (!archive->zip) {
        ::close(fd);
        *failure = looksLikeZip ? Failure::Damaged : Failure::NotZip;
        return nullptr;
    }
    // The part count and declared sizes are checked before any part is unpacked; readData still
    // enforces the budget while reading.
    const zip_int64_t parts = zipLibrary().numEntries(archive->zip, 0);
    if (parts > kMaxParts) {
        *failure = Failure::TooLarge;
        return nullptr;
    }
    qint64 unpacked = 0;
    for (zip_int64_t i = 0; i < parts; ++i) {
        zip_stat_t st;
        zipLibrary().statInit(&st);
        if (zipLibrary().statIndex(archive->zip, zip_uint64_t(i), 0, &st) != 0) {
            *failure = Failure::Damaged;
            return nullptr;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            *failure = Failure::Encrypted;
            return nullptr;
        }
        if (st.valid & ZIP_STAT_SIZE) {
            // Each declared size is clamped to one past the bound before it is added, so a size
            // near 2^64 cannot overflow the sum; that size alone takes unpacked past
            // kMaxUnpackedBytes. A part whose size is not known adds nothing here.
            unpacked += qint64(qMin<zip_uint64_t>(st.size, zip_uint64_t(kMaxUnpackedBytes) + 1));
            if (unpacked > kMaxUnpackedBytes) {
                *failure = Failure::TooLarge;
                return nullptr;
            }
        }
    }
    return std::unique_ptr<ZipPackage>(new ZipPackage(std::move(archive)));
}

bool ZipPackage::contains(const QString &name) const
{
    // Names are matched without regard to letter case, as in part().
    return zipLibrary().nameLocate(m_archive->zip, name.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

std::unique_ptr<QIODevice> ZipPackage::part(const QString &name)
{
    const zip_int64_t index =
        zipLibrary().nameLocate(m_archive->zip, name.toUtf8().constData(), ZIP_FL_NOCASE);
    // Null when the part is absent or cannot be opened; WorkbookXml then reports that the part
    // does not exist.
    if (index < 0)
        return nullptr;
    zip_file_t *file = zipLibrary().fopenIndex(m_archive->zip, zip_uint64_t(index), 0);
    if (!file)
        return nullptr;
    return std::make_unique<PartDevice>(file, *this);
}

} // namespace quillory
