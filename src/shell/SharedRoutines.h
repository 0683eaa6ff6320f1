#pragma once

#include "platform/text/PlainText.h"

#include <QString>
#include <QVariant>

// Small text routines used by the windows of nearly every part of the program.

// The trimmed text with every single quote doubled, for display or comparison of a value
// meant for a quoted SQL literal. Values reach SQL as bound parameters, never through this.
QString QuoteForSql(const QString &text);

// The trimmed text with every ampersand doubled, so a caption shows it literally.
QString DoubleAmpersands(const QString &text);

// The trimmed text with each doubled ampersand made single. A lone ampersand and the
// character after it are left as they are (a raw title may reach here).
QString UndoubleAmpersands(const QString &text);

// A line of a notes list: a blank, the date added as it is shown, a colon and two blanks,
// the title, isolated (BidiText::isolated) so that a right-to-left title stays after its
// date. A missing date or title adds nothing.
QString NotesListLine(const QVariant &dateAdded, const QVariant &title);
