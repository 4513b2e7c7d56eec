#include "printing/PdfCompactor.h"

// Only the std::shared_ptr interface of libqpdf.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <QCryptographicHash>
#include <QHash>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace quillory {

namespace {

// A glyph shared by several characters is mapped back to the first the font lists for
// it, which for the space glyph is the tab. Rewrites a ToUnicode map's targets (never its
// glyph codes) from a tab to a space.
std::string spacesForTabs(const std::string &cmap)
{
    std::string out;
    out.reserve(cmap.size());
    int sources = 0; // glyph codes at the start of each line of the current section
    size_t from = 0;
    while (from < cmap.size()) {
        size_t end = cmap.find('\n', from);
        end = end == std::string::npos ? cmap.size() : end + 1;
        std::string line = cmap.substr(from, end - from);
        from = end;
        if (line.find("beginbfchar") != std::string::npos) {
            sources = 1;
        } else if (line.find("beginbfrange") != std::string::npos) {
            sources = 2;
        } else if (line.find("endbf") != std::string::npos) {
            sources = 0;
        } else if (sources > 0) {
            // Skip the glyph codes; a range's single target maps a run of codes and only
            // stands for one character when the range is one code long.
            size_t at = 0;
            std::string first;
            bool oneCode = true;
            for (int k = 0; k < sources && at != std::string::npos; ++k) {
                const size_t open = line.find('<', at);
                at = open == std::string::npos ? open : line.find('>', open);
                if (at == std::string::npos)
                    break;
                const std::string code = line.substr(open, at - open + 1);
                if (k == 0)
                    first = code;
                else
                    oneCode = code == first;
                ++at;
            }
            if (at != std::string::npos && (oneCode || line.find('[', at) != std::string::npos)) {
                for (size_t tab = line.find("<0009>", at); tab != std::string::npos;
                     tab = line.find("<0009>", tab + 6))
                    line.replace(tab, 6, "<0020>");
            }
        }
        out += line;
    }
    return out;
}

void mendTextMaps(QPDF &pdf)
{
    for (QPDFObjectHandle &obj : pdf.getAllObjects()) {
        if (!obj.isDictionary() || !obj.hasKey("/ToUnicode"))
            continue;
        QPDFObjectHandle map = obj.getKey("/ToUnicode");
        if (!map.isStream())
            continue;
        const std::shared_ptr<Buffer> data = map.getStreamData(qpdf_dl_generalized);
        const std::string text(reinterpret_cast<const char *>(data->getBuffer()), data->getSize());
        const std::string mended = spacesForTabs(text);
        if (mended != text)
            map.replaceStreamData(mended, QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
    }
}

// Gives every object a key that is its text with each reference replaced by the key
// number of what it refers to, so equal keys mean equal objects; each object is keyed
// once, after what it refers to.
class Merger
{
public:
    explicit Merger(QPDF &pdf) : m_pdf(pdf) {}

    void run()
    {
        for (QPDFObjectHandle &obj : m_pdf.getAllObjects())
            canonical(obj);
        for (QPDFObjectHandle &obj : m_pdf.getAllObjects())
            redirect(obj);
        QPDFObjectHandle trailer = m_pdf.getTrailer();
        redirect(trailer);
    }

private:
    struct Entry
    {
        bool done = false;
        QPDFObjGen canonical;
    };

    QPDFObjGen canonical(QPDFObjectHandle obj)
    {
        const QPDFObjGen og = obj.getObjGen();
        Entry &e = m_entries[og];
        if (e.done)
            return e.canonical;
        // While an object is being keyed (a page and its page tree refer to each other),
        // it stands for itself.
        e.done = true;
        e.canonical = og;
        if (keepsIdentity(obj))
            return og;
        std::string key;
        if (obj.isStream()) {
            append(key, obj.getDict(), true);
            key += "\nstream\n";
            const std::shared_ptr<Buffer> raw = obj.getRawStreamData();
            key.append(reinterpret_cast<const char *>(raw->getBuffer()), raw->getSize());
        } else {
            append(key, obj, true);
        }
        // Kept by digest: a large job's content streams need not be held twice.
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(key.data(), qsizetype(key.size())), QCryptographicHash::Sha256);
        const auto [it, inserted] =
            m_byKey.try_emplace(std::string(digest.constData(), size_t(digest.size())), og);
        m_entries[og].canonical = it->second;
        return it->second;
    }

    // Pages, the page tree and the catalog are never merged.
    static bool keepsIdentity(QPDFObjectHandle &obj)
    {
        if (!obj.isDictionary())
            return false;
        QPDFObjectHandle type = obj.getKey("/Type");
        return type.isNameAndEquals("/Page") || type.isNameAndEquals("/Pages") ||
               type.isNameAndEquals("/Catalog");
    }

    // The object's own text at the top, a reference to it anywhere below.
    void append(std::string &key, QPDFObjectHandle obj, bool top = false)
    {
        if (obj.isIndirect() && !top) {
            const QPDFObjGen to = canonical(obj);
            key += std::to_string(to.getObj()) + ' ' + std::to_string(to.getGen()) + " R";
        } else if (obj.isArray()) {
            key += '[';
            for (const QPDFObjectHandle &item : obj.aitems()) {
                append(key, item);
                key += ' ';
            }
            key += ']';
        } else if (obj.isDictionary()) {
            key += "<<";
            for (auto &[name, value] : obj.ditems()) {
                key += name;
                key += ' ';
                append(key, value);
                key += ' ';
            }
            key += ">>";
        } else {
            key += obj.unparseResolved();
        }
    }

    // Points every reference at the one copy kept.
    void redirect(QPDFObjectHandle obj)
    {
        if (obj.isStream()) {
            redirect(obj.getDict());
        } else if (obj.isArray()) {
            const int n = obj.getArrayNItems();
            for (int i = 0; i < n; ++i) {
                QPDFObjectHandle item = obj.getArrayItem(i);
                if (item.isIndirect()) {
                    if (const auto to = target(item))
                        obj.setArrayItem(i, *to);
                } else {
                    redirect(item);
                }
            }
        } else if (obj.isDictionary()) {
            for (auto &[name, value] : obj.ditems()) {
                if (value.isIndirect()) {
                    if (const auto to = target(value))
                        obj.replaceKey(name, *to);
                } else {
                    redirect(value);
                }
            }
        }
    }

    std::optional<QPDFObjectHandle> target(QPDFObjectHandle &ref)
    {
        const auto it = m_entries.find(ref.getObjGen());
        if (it == m_entries.end() || it->second.canonical == ref.getObjGen())
            return std::nullopt;
        return m_pdf.getObjectByObjGen(it->second.canonical);
    }

    QPDF &m_pdf;
    std::map<QPDFObjGen, Entry> m_entries;
    std::unordered_map<std::string, QPDFObjGen> m_byKey;
};

// Each repeated page is followed by its copies: page objects of their own, sharing the
// page's content and resources. Our writer makes one flat page tree.
bool repeatPages(QPDF &pdf, const QList<PageRepeat> &repeats)
{
    if (repeats.isEmpty())
        return true;
    QPDFObjectHandle tree = pdf.getRoot().getKey("/Pages");
    QPDFObjectHandle kids = tree.getKey("/Kids");
    if (!kids.isArray())
        return false;
    QHash<int, int> copiesOf;
    for (const PageRepeat &r : repeats)
        copiesOf[r.page] = r.copies;
    std::vector<QPDFObjectHandle> pages;
    const int n = kids.getArrayNItems();
    for (int i = 0; i < n; ++i) {
        QPDFObjectHandle page = kids.getArrayItem(i);
        if (!page.isDictionary() || !page.getKey("/Type").isNameAndEquals("/Page"))
            return false; // not the flat tree we write
        pages.push_back(page);
        for (int c = 1; c < copiesOf.value(i, 1); ++c)
            pages.push_back(pdf.makeIndirectObject(page.shallowCopy()));
    }
    kids.setArrayFromVector(pages);
    tree.replaceKey("/Count", QPDFObjectHandle::newInteger(qint64(pages.size())));
    return true;
}

} // namespace

QByteArray compactPdf(const QByteArray &pdf)
{
    return finishPdf(pdf).value_or(pdf);
}

namespace {

// Collects the writer's output in one array, without a copy of it on the side.
class ToByteArray final : public Pipeline
{
public:
    explicit ToByteArray(QByteArray &out) : Pipeline("output", nullptr), m_out(out) {}
    void write(unsigned char const *data, size_t len) override
    {
        m_out.append(reinterpret_cast<const char *>(data), qsizetype(len));
    }
    void finish() override {}

private:
    QByteArray &m_out;
};

// Reads the document with `read`, then finishes it.
template <typename Read>
std::optional<QByteArray> finish(Read read, const QList<PageRepeat> &repeats)
{
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        read(doc);
        if (doc.anyWarnings() || !doc.getRoot().getKey("/Pages").isDictionary())
            return std::nullopt; // damaged, or not what our writer makes: leave it alone
        mendTextMaps(doc);
        Merger(doc).run();
        if (!repeatPages(doc, repeats) || doc.anyWarnings())
            return std::nullopt;

        QByteArray out;
        ToByteArray sink(out);
        QPDFWriter writer(doc);
        writer.setOutputPipeline(&sink);
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.setCompressStreams(true);
        // Qt's streams are compressed already: they are copied as they are.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setDeterministicID(true);
        writer.write();
        if (doc.anyWarnings())
            return std::nullopt;
        return out;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace

std::optional<QByteArray> finishPdf(const QByteArray &pdf, const QList<PageRepeat> &repeats)
{
    if (pdf.isEmpty())
        return std::nullopt;
    return finish(
        [&](QPDF &doc) { doc.processMemoryFile("pages", pdf.constData(), size_t(pdf.size())); },
        repeats);
}

} // namespace quillory
