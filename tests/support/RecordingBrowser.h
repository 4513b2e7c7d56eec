#pragma once

#include "platform/Browser.h"

#include <QList>
#include <QUrl>

// Keeps the addresses the program asked to open, and opens nothing.
class RecordingBrowser final : public quillory::Browser
{
public:
    void open(const QUrl &address) override { opened.append(address); }

    QList<QUrl> opened;
};
