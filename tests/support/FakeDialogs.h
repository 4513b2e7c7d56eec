// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#pragma once

#include "seams/Dialogs.h"

#include <QList>
#include <QStringList>

// Answers every dialog at once and remembers what was asked.
class FakeDialogs final : public quillory::Dialogs
{
public:
    void message(QWidget *, const QString &text) override { messages.append(text); }
    bool confirm(QWidget *, const QString &text) override
    {
        confirmations.append(text);
        return confirmAnswers.isEmpty() ? true : confirmAnswers.takeFirst();
    }
    QString openFile(QWidget *, const QString &title, const QString &folder) override
    {
        openFileTitles.append(title);
        openFileFolders.append(folder);
        return nextFile;
    }
    QString saveFile(QWidget *, const QString &title, const QString &path) override
    {
        saveFileTitles.append(title);
        saveFilePaths.append(path);
        return nextSaveFile;
    }
    void beep() override { ++beeps; }
    quillory::DialogButton ask(QWidget *, const QString &title, const QString &message,
                               const QString &explanation, const QString &alternate) override
    {
        questions.append({title, message, explanation, alternate});
        return askAnswers.isEmpty() ? quillory::DialogButton::Cancel : askAnswers.takeFirst();
    }

    QStringList messages;
    QStringList confirmations;
    QList<bool> confirmAnswers; // taken one per confirmation; OK when empty
    QString nextFile;           // the open-file dialog's answer; empty means Cancel
    QStringList openFileTitles;
    QStringList openFileFolders;
    QString nextSaveFile; // the save-file dialog's answer; empty means Cancel
    QStringList saveFileTitles;
    QStringList saveFilePaths; // where each save-file dialog started
    int beeps = 0;

    struct Question
    {
        QString title, message, explanation, alternate;
    };
    QList<Question> questions;
    QList<quillory::DialogButton> askAnswers; // taken one per question; Cancel when empty
};
