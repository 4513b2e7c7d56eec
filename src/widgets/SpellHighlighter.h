// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include <QLocale>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <memory>

class QMenu;
class QTextEdit;

namespace quillory {

class SpellDictionary;

// Automatic spell-checking for a text edit: misspelled words get the platform's
// spell-check underline as the user types, and the context menu of a misspelled word
// offers the dictionary's suggestions above the usual editing items. The dictionary is
// the one of the user's language; where there is none, nothing is underlined.
class SpellHighlighter final : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit SpellHighlighter(QTextEdit *edit, const QLocale &locale = QLocale());
    ~SpellHighlighter() override;

    bool hasDictionary() const { return m_dictionary != nullptr; }
    // False for a correct word, and for every word when there is no dictionary.
    bool isMisspelled(const QString &word) const;
    QStringList suggestions(const QString &word) const;
    // Words to take as correct, such as the program's own names.
    void addWords(const QStringList &words);

    // The context menu for a point of the edit's viewport: suggestions for a misspelled
    // word there, then the standard items. The caller owns the menu.
    QMenu *contextMenuAt(const QPoint &pos);

    // The .aff/.dic pair for a locale in the usual dictionary folders (and $DICPATH),
    // without the suffix; empty when there is none.
    static QString dictionaryFor(const QLocale &locale, const QStringList &folders);
    static QStringList standardFolders();
    // Whether a word of a blank-separated chunk of text is checked at all.
    static bool isCheckedWord(const QString &chunk, const QString &word);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextEdit *m_edit;
    std::shared_ptr<SpellDictionary> m_dictionary;
};

} // namespace quillory
