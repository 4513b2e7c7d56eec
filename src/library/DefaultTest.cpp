// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quillory developers
#include "library/DefaultTest.h"

namespace quillory {

// The list is built on the first call only, as a function-local static whose initialization C++
// makes thread-safe. Every caller gets a reference to that one list, valid until the program ends
// and read-only through the reference.
const QAPairs &DefaultTest()
{
    // Twenty-five pairs, each a question followed by its answer, the same count as kGameRows.
    static const QAPairs pairs = {
        {QStringLiteral("Who invented the telephone?"), QStringLiteral("Alexander Graham Bell")},
        {QStringLiteral("Who invented the phonograph?"), QStringLiteral("Thomas Edison")},
        {QStringLiteral("Who invented the printing press?"), QStringLiteral("Johannes Gutenberg")},
        {QStringLiteral("Who invented dynamite?"), QStringLiteral("Alfred Nobel")},
        {QStringLiteral("Who invented the World Wide Web?"), QStringLiteral("Tim Berners-Lee")},
        {QStringLiteral("Who invented the cotton gin?"), QStringLiteral("Eli Whitney")},
        {QStringLiteral("Who invented the mercury thermometer?"),
         QStringLiteral("Daniel Fahrenheit")},
        {QStringLiteral("Who invented the radio?"), QStringLiteral("Guglielmo Marconi")},
        {QStringLiteral("Who invented the airplane?"), QStringLiteral("The Wright Brothers")},
        {QStringLiteral("Who invented the jet engine?"), QStringLiteral("Frank Whittle")},
        {QStringLiteral("Who invented the polio vaccine?"), QStringLiteral("Jonas Salk")},
        {QStringLiteral("Who invented the telegraph code?"), QStringLiteral("Samuel Morse")},
        {QStringLiteral("Who invented the lightning rod?"), QStringLiteral("Benjamin Franklin")},
        {QStringLiteral("Who invented the sewing machine?"), QStringLiteral("Elias Howe")},
        {QStringLiteral("Who invented the safety elevator?"), QStringLiteral("Elisha Otis")},
        {QStringLiteral("Who invented the revolver?"), QStringLiteral("Samuel Colt")},
        {QStringLiteral("Who invented the mechanical reaper?"), QStringLiteral("Cyrus McCormick")},
        {QStringLiteral("Who invented the diesel engine?"), QStringLiteral("Rudolf Diesel")},
        {QStringLiteral("Who invented the ballpoint pen"), QStringLiteral("Laszlo Biro")},
        {QStringLiteral("Who invented electronic television?"), QStringLiteral("Philo Farnsworth")},
        {QStringLiteral("Who invented writing for the blind?"), QStringLiteral("Louis Braille")},
        {QStringLiteral("Who invented the stethoscope?"), QStringLiteral("Rene Laennec")},
        {QStringLiteral("Who invented the electric battery?"), QStringLiteral("Alessandro Volta")},
        {QStringLiteral("Who invented the dishwasher?"), QStringLiteral("Josephine Cochrane")},
        {QStringLiteral("Who patented vulcanized rubber?"), QStringLiteral("Charles Goodyear")},
    };
    return pairs;
}

bool isDefaultTestName(const QString &name)
{
    // The comparison ignores case, so a name that differs from kDefaultTestName only in capitals
    // counts as the default; spaces are compared as they stand, so a trailing space makes a
    // different name.
    return name.compare(kDefaultTestName, Qt::CaseInsensitive) == 0;
}

} // namespace quillory
