// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "CardPdfReader.h"

#include "printing/PdfObjects.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace cardpdf {

using quillory::RecordedCall;
using quillory::pdf::Document;
using quillory::pdf::Object;

namespace {

// The object a "/Key N 0 R" in an object's text names; 0 when there is none.
uint32_t refAfter(const Document &doc, const Object &o, const QByteArray &key)
{
    // Reference positions are offsets into the whole document; subtracting the start of the
    // object's value makes them offsets into this text, e.g. in "/Type /Page /Contents 7 0 R" the
    // text before "7", once trimmed, ends with "/Contents", so the target of that reference is
    // returned and the first such match wins.
    const QByteArray text = doc.text(o.value).toByteArray();
    for (uint32_t r = o.firstRef; r < o.firstRef + o.refCount; ++r) {
        const qsizetype at = qsizetype(doc.refs[r].at - o.value.begin);
        if (text.left(at).trimmed().endsWith(key))
            return doc.refs[r].target;
    }
    return 0;
}

// Walks the pages listed in the page tree, runs each page's content stream and the forms it draws,
// and appends every shown text and every stroked rectangle to the output as a Mark, with y
// measured from the top of the page.
class Interpreter
{
public:
    Interpreter(const Document &doc, Pages &out) : m_doc(doc), m_out(out) {}

    bool run()
    {
        const Object &catalog = m_doc.objects[size_t(m_doc.root)];
        // A negative index in the catalog means it names no page tree.
        if (catalog.pages < 0)
            return fail(QStringLiteral("no page tree"));
        const Object &tree = m_doc.objects[size_t(catalog.pages)];
        const QString treeText = QString::fromLatin1(m_doc.text(tree.value).toByteArray());
        // The page size is read once from the page tree, and only a box starting at 0 0 is
        // accepted; every page is taken to share it.
        static const QRegularExpression box(
            QStringLiteral(R"(/MediaBox\s*\[\s*0 0 ([\d.]+) ([\d.]+)\s*\])"));
        const auto m = box.match(treeText);
        if (!m.hasMatch())
            return fail(QStringLiteral("no media box on the page tree"));
        m_out.width = m.captured(1).toDouble();
        m_out.height = m.captured(2).toDouble();
        // Fonts and forms are looked up only in the page tree's resources, for pages and forms
        // alike.
        m_fonts = resources(tree, "/Font");
        m_forms = resources(tree, "/XObject");
        for (uint32_t r = tree.firstRef; r < tree.firstRef + tree.refCount; ++r) {
            const auto &ref = m_doc.refs[r];
            // Only references inside the /Kids array are pages, and pages are numbered in the
            // order the array lists them.
            if (ref.at < tree.kidsValue.begin || ref.at >= tree.kidsValue.end)
                continue;
            const Object &page = m_doc.objects[ref.target];
            const uint32_t contents = refAfter(m_doc, page, "/Contents");
            // A page without contents or with unreadable contents ends the whole read; a reason
            // already recorded deeper down is kept, otherwise the page number is given.
            if (contents == 0 || !content(contents, 0))
                return fail(m_out.error.isEmpty() ? QStringLiteral("page %1 unread").arg(m_page)
                                                  : m_out.error);
            ++m_page;
        }
        // The page count is set only when every page was read.
        m_out.pageCount = m_page;
        return true;
    }

private:
    bool fail(const QString &why)
    {
        // Returning false lets every caller end with "return fail(...)" and leaves the reason in
        // the output.
        m_out.error = why;
        return false;
    }

    // A resource dictionary's names and the objects they stand for.
    QHash<QByteArray, uint32_t> resources(const Object &o, const char *kind) const
    {
        // Takes the first occurrence of the kind and the first ">>" after it, and maps each
        // reference between them to the name after the last slash before it, e.g. "/Font << /F1 5
        // 0 R >>" gives "F1" to 5; with no ">>" the end is -1 and nothing is added.
        QHash<QByteArray, uint32_t> out;
        const QByteArray text = m_doc.text(o.value).toByteArray();
        const qsizetype at = text.indexOf(kind);
        if (at < 0)
            return out;
        const qsizetype end = text.indexOf(">>", at);
        for (uint32_t r = o.firstRef; r < o.firstRef + o.refCount; ++r) {
            const qsizetype refAt = qsizetype(m_doc.refs[r].at - o.value.begin);
            if (refAt < at || refAt > end)
                continue;
            const QByteArray before = text.left(refAt).trimmed();
            out.insert(before.mid(before.lastIndexOf('/') + 1), m_doc.refs[r].target);
        }
        return out;
    }

    std::optional<QByteArray> streamOf(uint32_t number) const
    {
        const Object &o = m_doc.objects[number];
        if (!o.isStream)
            return std::nullopt;
        // Unfiltered data is returned as it stands; any named filter is inflated, with a cap of 1
        // << 24, that is 16,777,216 bytes.
        if (o.filterValue.empty())
            return m_doc.text(o.data).toByteArray();
        return quillory::pdf::inflate(m_doc.text(o.data), 1 << 24);
    }

    QString baseFont(uint32_t number) const
    {
        // Gives an empty name when the object has no /BaseFont.
        static const QRegularExpression base(QStringLiteral(R"(/BaseFont\s*/([A-Za-z0-9+-]+))"));
        return base
            .match(QString::fromLatin1(m_doc.text(m_doc.objects[number].value).toByteArray()))
            .captured(1);
    }

    bool content(uint32_t number, int depth)
    {
        const std::optional<QByteArray> data = streamOf(number);
        // Depth counts nested forms: a page runs at 0, so forms may nest two deep and a third
        // level fails.
        if (!data || depth > 2)
            return fail(QStringLiteral("content %1 unreadable").arg(number));
        const QByteArray &s = *data;
        QList<QByteArray> operands;
        qsizetype p = 0;
        // num(1) is the last operand and num(n) the nth from the end, so in "/F1 9 Tf" num(1) is
        // 9.
        const auto num = [&](int i) { return operands[operands.size() - i].toDouble(); };
        while (p < s.size()) {
            const char c = s[p];
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++p;
            } else if (c == '[' || c == ']') {
                // An array's elements are kept apart; the array stands as "[" among the
                // operands.
                if (c == '[') {
                    m_array.clear();
                    m_arrayAt = operands.size();
                } else if (m_arrayAt >= 0) {
                    m_array = operands.mid(m_arrayAt);
                    operands.resize(m_arrayAt);
                    operands.append("[");
                    m_arrayAt = -1;
                }
                ++p;
            } else if (c == '(') {
                QByteArray text;
                for (++p; p < s.size() && s[p] != ')'; ++p) {
                    // A backslash makes the next byte literal, so "\(" gives "(", while "\101"
                    // gives the three characters "101".
                    if (s[p] == '\\' && p + 1 < s.size())
                        ++p;
                    text.append(s[p]);
                }
                ++p;
                // Strings are stored with a leading "(" so that apply can tell them apart from
                // numbers and names.
                operands.append("(" + text);
            } else if (c == '/') {
                qsizetype e = p + 1;
                while (e < s.size() && QChar::fromLatin1(s[e]).isLetterOrNumber())
                    ++e;
                operands.append(s.mid(p, e - p));
                p = e;
            } else if (c == '-' || c == '.' || (c >= '0' && c <= '9')) {
                qsizetype e = p + 1;
                while (e < s.size() && (s[e] == '.' || (s[e] >= '0' && s[e] <= '9')))
                    ++e;
                operands.append(s.mid(p, e - p));
                p = e;
            } else {
                // Anything else must be an operator made of letters, "*" or a quote; apply then
                // receives the operands gathered since the last operator, and these are cleared.
                qsizetype e = p;
                while (e < s.size() &&
                       (QChar::fromLatin1(s[e]).isLetter() || s[e] == '*' || s[e] == '\''))
                    ++e;
                if (e == p)
                    return fail(QStringLiteral("unexpected '%1'").arg(QChar::fromLatin1(c)));
                const QByteArray op = s.mid(p, e - p);
                p = e;
                if (!apply(op, operands, num, depth))
                    return false;
                operands.clear();
            }
        }
        return true;
    }

    template <typename Num>
    bool apply(const QByteArray &op, const QList<QByteArray> &args, Num num, int depth)
    {
        // Each operator is accepted only with its exact operand count, and any other operator or
        // count fails the read.
        const auto need = [&](int n) { return args.size() == n; };
        if (op == "BT" && need(0)) {
            // A text object starts at 0,0 and needs a move before anything is shown.
            m_tx = m_ty = m_lx = m_ly = 0;
            m_placed = false;
        } else if (op == "ET" && need(0)) {
        } else if (op == "Tf" && need(2)) {
            // mid(1) removes the leading slash from the font's resource name.
            const uint32_t font = m_fonts.value(args[0].mid(1));
            if (font == 0)
                return fail(QStringLiteral("no font %1").arg(QString::fromLatin1(args[0])));
            m_font = baseFont(font);
            m_size = num(1);
        } else if (op == "Td" && need(2)) {
            // Td moves relative to the start of the current line, e.g. two "0 -12 Td" take it to y
            // = -24.
            m_lx += num(2);
            m_ly += num(1);
            m_tx = m_lx;
            m_ty = m_ly;
            m_placed = true;
        } else if (op == "Tm" && need(6)) {
            // Only the identity scale is accepted; the last two numbers set the line start and the
            // text position.
            if (num(6) != 1 || num(5) != 0 || num(4) != 0 || num(3) != 1)
                return fail(QStringLiteral("a scaled or turned text"));
            m_lx = m_tx = num(2);
            m_ly = m_ty = num(1);
            m_placed = true;
        } else if (op == "TL" && need(1)) {
            m_leading = num(1);
        } else if (op == "T*" && need(0)) {
            nextLine();
        } else if (op == "'" && need(1) && args[0].startsWith('(')) {
            nextLine();
            show(args[0].mid(1));
        } else if (op == "Tj" && need(1) && args[0].startsWith('(')) {
            if (!show(args[0].mid(1)))
                return false;
        } else if (op == "TJ" && need(1) && args[0] == "[") {
            // Moves before one string: the only form a page of ours holds.
            if (m_array.isEmpty() || !m_array.last().startsWith('('))
                return fail(QStringLiteral("a TJ not ending in its text"));
            // Array numbers are thousandths of the text size taken away from x, so -500 at size 10
            // moves the text 5 to the right; a string anywhere but last fails.
            for (qsizetype i = 0; i + 1 < m_array.size(); ++i) {
                if (m_array[i].startsWith('('))
                    return fail(QStringLiteral("a TJ of several texts"));
                m_tx -= m_array[i].toDouble() / 1000 * m_size;
            }
            if (!show(m_array.last().mid(1)))
                return false;
        } else if (op == "re" && need(4)) {
            Mark m;
            m.box = true;
            m.x = num(4);
            m.width = num(2);
            m.height = num(1);
            // PDF's y is measured from the bottom; the mark's y is the top edge from the page's
            // top, e.g. a page height of 842 with "50 700 100 40 re" gives 842 - 700 - 40 = 102.
            m.y = m_out.height - num(3) - m.height;
            m.page = m_page;
            m.pen = m_pen;
            // Rectangles wait in m_path until "S", so a path that is never stroked never reaches
            // the output.
            m_path.append(m);
        } else if (op == "S" && need(0)) {
            m_out.marks.append(m_path);
            m_path.clear();
        } else if (op == "w" && need(1)) {
            m_pen.width = num(1);
        } else if (op == "j" && need(1)) {
            m_pen.join = quillory::LineJoin(args[0].toInt());
        } else if (op == "J" && need(1)) {
            m_pen.cap = quillory::LineCap(args[0].toInt());
        } else if (op == "Do" && need(1)) {
            // A form draws in a state of its own.
            const uint32_t form = m_forms.value(args[0].mid(1));
            // Font, size and pen are saved and put back after the form, but the text position is
            // not.
            const QString font = m_font;
            const double size = m_size;
            const quillory::Pen pen = m_pen;
            if (form == 0 || !content(form, depth + 1))
                return fail(QStringLiteral("form %1 unread").arg(QString::fromLatin1(args[0])));
            m_font = font;
            m_size = size;
            m_pen = pen;
        } else {
            return fail(QStringLiteral("operator %1 with %2 operands not expected")
                            .arg(QString::fromLatin1(op))
                            .arg(args.size()));
        }
        return true;
    }

    void nextLine()
    {
        // T* and the quote operator both move down by the leading from the line start and allow
        // one more text to be shown.
        m_ly -= m_leading;
        m_tx = m_lx;
        m_ty = m_ly;
        m_placed = true;
    }

    bool show(const QByteArray &text)
    {
        // Each text needs a placement since the last one shown, because m_placed is cleared after
        // each show, so two Tj in a row with no move between them fail.
        if (!m_placed)
            return fail(QStringLiteral("a text after a text without a move"));
        Mark m;
        m.text = QString::fromLatin1(text);
        m.x = m_tx;
        // The y is measured down from the page's top, like the rectangles.
        m.y = m_out.height - m_ty;
        m.size = m_size;
        m.font = m_font;
        m.page = m_page;
        m_out.marks.append(m);
        m_placed = false;
        return true;
    }

    const Document &m_doc;
    Pages &m_out;
    // Elements of the last closed array, which TJ reads.
    QList<QByteArray> m_array;
    // Where the open array's elements begin among the operands, or -1 when no array is open.
    qsizetype m_arrayAt = -1;
    double m_leading = 0;
    QHash<QByteArray, uint32_t> m_fonts, m_forms;
    QList<Mark> m_path;
    QString m_font;
    double m_size = 0;
    quillory::Pen m_pen; // a page starts with PDF's
    // m_lx and m_ly hold the start of the current line, and m_tx and m_ty the place where the next
    // text goes.
    double m_tx = 0, m_ty = 0, m_lx = 0, m_ly = 0;
    bool m_placed = false;
    // The number of the page being read, starting at 0; after the last page it is the page count.
    int m_page = 0;
};

} // namespace

Pages read(const QByteArray &pdf)
{
    Pages out;
    // A parse failure is reported only through the error text; otherwise the interpreter's result
    // stays in out, where an empty error means success.
    const std::optional<Document> doc = Document::parse(pdf);
    if (!doc) {
        out.error = QStringLiteral("not a readable PDF");
        return out;
    }
    Interpreter(*doc, out).run();
    return out;
}

QList<Mark> marksOf(const quillory::Recording &rec)
{
    QList<Mark> out;
    // Only rectangles and texts become marks; calls of every other kind are skipped.
    for (const RecordedCall &c : rec.calls) {
        Mark m;
        m.page = c.page;
        m.x = c.x;
        m.y = c.y;
        if (c.kind == RecordedCall::Kind::DrawRect) {
            m.box = true;
            m.width = c.width;
            m.height = c.height;
            m.pen = c.pen;
        } else if (c.kind == RecordedCall::Kind::DrawText) {
            m.text = c.text;
            m.size = c.size;
            m.font = c.font;
        } else {
            continue;
        }
        out.append(m);
    }
    return out;
}

quillory::Recording toRecording(const Pages &pages)
{
    // Builds a recording from marks in page order: ended is set, and coordinates are rounded to
    // the nearest integer, halves away from zero, so 2.5 gives 3.
    quillory::Recording rec;
    rec.ended = true;
    int page = 0;
    for (const Mark &m : pages.marks) {
        // One NextPage call is added for each page passed over, labelled with the page being left,
        // so a mark on page 2 after page 0 adds calls for pages 0 and 1; pages after the last mark
        // get no call.
        for (; page < m.page; ++page) {
            RecordedCall next;
            next.kind = RecordedCall::Kind::NextPage;
            next.page = page;
            rec.calls.append(next);
        }
        RecordedCall c;
        c.page = m.page;
        c.x = int(std::lround(m.x));
        c.y = int(std::lround(m.y));
        if (m.box) {
            c.kind = RecordedCall::Kind::DrawRect;
            c.width = int(std::lround(m.width));
            c.height = int(std::lround(m.height));
            c.pen = m.pen;
        } else {
            c.kind = RecordedCall::Kind::DrawText;
            c.text = m.text;
            c.font = m.font;
            c.size = m.size;
        }
        rec.calls.append(c);
    }
    return rec;
}

QString describe(const Mark &m)
{
    // A one-line text of a mark: a box gives its place, size, pen width, join and cap as numbers,
    // and a text gives its place, size and font.
    if (m.box)
        return QStringLiteral("page %1 box@%2,%3 %4x%5 pen %6 j%7 J%8")
            .arg(m.page)
            .arg(m.x)
            .arg(m.y)
            .arg(m.width)
            .arg(m.height)
            .arg(m.pen.width)
            .arg(int(m.pen.join))
            .arg(int(m.pen.cap));
    return QStringLiteral("page %1 %2@%3,%4 %5 %6")
        .arg(m.page)
        .arg(m.text)
        .arg(m.x)
        .arg(m.y)
        .arg(m.size)
        .arg(m.font);
}

} // namespace cardpdf
