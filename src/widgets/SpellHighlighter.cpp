// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "widgets/SpellHighlighter.h"

#include "seams/PlatformParts.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMenu>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <map>

namespace quillory {

namespace {
// The most suggestions that suggestions() returns, and so the most the context menu lists.
constexpr int kMaxSuggestions = 7;

// A word: letters and marks, with apostrophes inside ("don't").
const QRegularExpression &wordPattern()
{
    // Compiled once and shared by all callers. Letter runs joined by a straight or a curly
    // apostrophe make one word, so a leading or trailing apostrophe is never part of it.
    static const QRegularExpression re(
        QStringLiteral("[\\p{L}\\p{M}]+(?:['\\x{2019}][\\p{L}\\p{M}]+)*"),
        QRegularExpression::UseUnicodePropertiesOption);
    return re;
}
} // namespace

// One loaded dictionary, shared by every edit that checks in its language.
class SpellDictionary
{
public:
    explicit SpellDictionary(std::unique_ptr<SpellingDictionary> words) : m_words(std::move(words))
    {
    }

    // Each answer is stored in m_known, so a word that is checked again on a rehighlight costs
    // only a hash lookup instead of a dictionary call.
    bool spell(const QString &word)
    {
        const auto it = m_known.constFind(word);
        if (it != m_known.cend())
            return *it;
        const bool ok = m_words->spell(word);
        m_known.insert(word, ok);
        return ok;
    }

    QStringList suggest(const QString &word) { return m_words->suggest(word); }

    void add(const QString &word)
    {
        m_words->add(word);
        // The cached answer is dropped, so the word's earlier "misspelled" result is not served
        // again after it is added.
        m_known.remove(word);
    }

private:
    std::unique_ptr<SpellingDictionary> m_words;
    QHash<QString, bool> m_known;
};

namespace {

std::shared_ptr<SpellDictionary> loadDictionary(const QString &base)
{
    // Loading a dictionary takes a quarter of a second; each is loaded once, on first
    // use, and kept, so that a Help window opened again opens at once.
    static std::map<QString, std::shared_ptr<SpellDictionary>> loaded;
    // operator[] inserts an empty pointer for a base not seen before, and the block below fills it
    // in.
    std::shared_ptr<SpellDictionary> &dictionary = loaded[base];
    if (!dictionary) {
        // Without the platform's parts there is no checking, as without a dictionary.
        const PlatformParts *parts = platformParts();
        // The map entry stays empty in this case, so a later call for the same base tries to load
        // it again.
        if (!parts)
            return nullptr;
        dictionary = std::make_shared<SpellDictionary>(parts->spellingDictionary(base));
    }
    return dictionary;
}

} // namespace

QStringList SpellHighlighter::standardFolders()
{
    QStringList folders;
    // $DICPATH folders come first and in their own order, so they win the search in dictionaryFor.
    // Empty entries, as from "a::b", are skipped.
    for (const QString &path : qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts))
        folders.append(path);
    for (const QString &data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        folders.append(data + QStringLiteral("/hunspell"));
        folders.append(data + QStringLiteral("/myspell"));
        folders.append(data + QStringLiteral("/myspell/dicts"));
    }
    folders.append(QStringLiteral("/usr/share/hunspell"));
    folders.append(QStringLiteral("/usr/share/myspell"));
    folders.append(QStringLiteral("/usr/share/myspell/dicts"));
    // removeDuplicates keeps the first occurrence, so the order of precedence survives.
    folders.removeDuplicates();
    return folders;
}

QString SpellHighlighter::dictionaryFor(const QLocale &locale, const QStringList &folders)
{
    // No language chosen: the program's own texts are English.
    const QLocale chosen =
        locale.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : locale;
    const QString name = chosen.name();                // "en_US"
    const QString language = name.section(u'_', 0, 0); // "en"
    // A base counts only when both of its files exist. A lone .dic or .aff is passed over.
    const auto complete = [](const QString &base) {
        return QFileInfo::exists(base + QStringLiteral(".aff")) &&
               QFileInfo::exists(base + QStringLiteral(".dic"));
    };
    // The exact language and country first, then the language alone, then any country
    // of the language.
    for (const QString &wanted : {name, language}) {
        // Example: for de_AT and the folders /a and /b, the order tried is /a/de_AT, /b/de_AT,
        // /a/de, /b/de, and only then the de_*.dic files of each folder.
        for (const QString &folder : folders) {
            QString base = folder + u'/' + wanted;
            if (complete(base))
                return base;
        }
    }
    for (const QString &folder : folders) {
        const QStringList found =
            QDir(folder).entryList({language + QStringLiteral("_*.dic")}, QDir::Files, QDir::Name);
        for (const QString &file : found) {
            // chopped(4) drops ".dic", giving the base that complete() expects.
            QString base = folder + u'/' + file.chopped(4);
            if (complete(base))
                return base;
        }
    }
    return {};
}

SpellHighlighter::SpellHighlighter(QTextEdit *edit, const QLocale &locale)
    : QSyntaxHighlighter(edit->document()), m_edit(edit)
{
    const QString base = dictionaryFor(locale, standardFolders());
    if (!base.isEmpty())
        m_dictionary = loadDictionary(base);
    // With a custom policy the edit emits customContextMenuRequested instead of showing its own
    // menu.
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        QMenu *menu = contextMenuAt(pos);
        // contextMenuAt gives the menu to its caller, so the menu deletes itself once it is
        // closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_edit->viewport()->mapToGlobal(pos));
    });
    // Underlines text that the document already held before this highlighter was attached.
    if (m_dictionary)
        rehighlight();
}

SpellHighlighter::~SpellHighlighter() = default;

bool SpellHighlighter::isMisspelled(const QString &word) const
{
    // The method is const, yet it can still fill the dictionary's cache, because only the pointer
    // is const, not the dictionary.
    return m_dictionary && !m_dictionary->spell(word);
}

QStringList SpellHighlighter::suggestions(const QString &word) const
{
    if (!m_dictionary)
        return {};
    // mid(0, 7) keeps the first seven suggestions and leaves a shorter list as it is.
    return m_dictionary->suggest(word).mid(0, kMaxSuggestions);
}

void SpellHighlighter::addWords(const QStringList &words)
{
    if (!m_dictionary)
        return;
    for (const QString &word : words)
        m_dictionary->add(word);
    // The whole document is checked again, so words just added lose their underlines.
    rehighlight();
}

bool SpellHighlighter::isCheckedWord(const QString &chunk, const QString &word)
{
    // As spell checkers do: no abbreviations in capitals ("UTF"), and nothing in paths,
    // addresses, numbers or file names ("~/.config", "UTF-8", ".txt", "notes.txt").
    if (word.size() > 1 && word == word.toUpper())
        return false;
    // The pattern matches a slash, a backslash, '@', a digit or '_' anywhere in the chunk, or a
    // leading dot after any quotes or parentheses, or a dot between word characters. So "UTF-8",
    // ".txt" and "notes.txt" all match, and every word in such a chunk goes unchecked.
    static const QRegularExpression technical(QStringLiteral("[/\\\\@0-9_]|^[\"'(]*\\.|\\w\\.\\w"));
    return !technical.match(chunk).hasMatch();
}

void SpellHighlighter::highlightBlock(const QString &text)
{
    if (!m_dictionary)
        return;
    QTextCharFormat misspelled;
    misspelled.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelled.setUnderlineColor(Qt::red);
    // Splitting on blanks first lets isCheckedWord judge a whole chunk, such as a path, before its
    // words are looked at.
    static const QRegularExpression chunks(QStringLiteral("\\S+"));
    for (const QRegularExpressionMatch &chunk : chunks.globalMatch(text)) {
        // Word positions are relative to the chunk. In "Helo wrld", the chunk "wrld" starts at 5
        // and its word at 0, so the call is setFormat(5, 4).
        for (const QRegularExpressionMatch &m : wordPattern().globalMatch(chunk.captured())) {
            if (isCheckedWord(chunk.captured(), m.captured()) && isMisspelled(m.captured()))
                setFormat(int(chunk.capturedStart() + m.capturedStart()), int(m.capturedLength()),
                          misspelled);
        }
    }
}

QMenu *SpellHighlighter::contextMenuAt(const QPoint &pos)
{
    // The standard menu is built first, and the suggestions are inserted above its first action.
    QMenu *menu = m_edit->createStandardContextMenu(pos);
    if (!m_dictionary)
        return menu;
    // The word under the pointer, cut as the underlining cuts words.
    const QTextCursor at = m_edit->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const int offset = at.positionInBlock();
    static const QRegularExpression chunks(QStringLiteral("\\S+"));
    QRegularExpressionMatch m;
    QString chunk;
    qsizetype chunkStart = 0;
    for (const QRegularExpressionMatch &c : chunks.globalMatch(block.text())) {
        // The ends are inclusive, so a click just after a word's last letter still picks that
        // word.
        if (offset < c.capturedStart() || offset > c.capturedEnd())
            continue;
        for (const QRegularExpressionMatch &w : wordPattern().globalMatch(c.captured())) {
            if (offset >= c.capturedStart() + w.capturedStart() &&
                offset <= c.capturedStart() + w.capturedEnd()) {
                m = w;
                chunk = c.captured();
                chunkStart = c.capturedStart();
            }
        }
    }
    if (m.hasMatch() && isCheckedWord(chunk, m.captured()) && isMisspelled(m.captured())) {
        // The word's document positions are fixed now, when the menu opens, and each replace
        // action uses them later.
        const int start = block.position() + int(chunkStart + m.capturedStart());
        const int end = block.position() + int(chunkStart + m.capturedEnd());
        // On an empty menu this is null, and inserting before null appends.
        QAction *first = menu->actions().value(0);
        const QStringList words = suggestions(m.captured());
        if (words.isEmpty()) {
            // A disabled placeholder shows that the word was checked and that the dictionary had
            // nothing to offer.
            QAction *none = new QAction(tr("(no suggestions)"), menu);
            none->setEnabled(false);
            menu->insertAction(first, none);
        }
        for (const QString &word : words) {
            QAction *replace = new QAction(word, menu);
            replace->setObjectName(QStringLiteral("Suggestion"));
            // m_edit is the context, so the connection ends with the edit. Everything the lambda
            // needs is captured by value.
            connect(replace, &QAction::triggered, m_edit, [edit = m_edit, start, end, word] {
                QTextCursor c(edit->document());
                c.setPosition(start);
                // Selects the misspelled word so that insertText replaces it.
                c.setPosition(end, QTextCursor::KeepAnchor);
                c.insertText(word);
            });
            menu->insertAction(first, replace);
        }
        menu->insertSeparator(first);
    }
    return menu;
}

} // namespace quillory
