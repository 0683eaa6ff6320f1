#pragma once

// What the tests of rows and records that another program writes meanwhile share: the
// program started on a catalogue, its look for other writers, what the tables hold and
// what a window's box shows.

#include "common/ProgramFixture.h"
#include "common/TestTimers.h"

#include "mainwindow/frmMain.h"
#include "platform/db/DateText.h"
#include "shell/AppState.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace OtherWriters {

// Every row of the table as stored, each value quoted as SQL writes it: equal only when
// nothing in it changed, type and bytes.
inline QString tableImage(const QString &table)
{
    const Database &db = App().CatalogDatabase;
    QStringList quoted;
    for (const QVariantList &column :
         db.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}).value().rows)
        quoted << QStringLiteral("quote(%1)").arg(column.value(0).toString());
    return db
        .scalar(QStringLiteral("SELECT group_concat(rowid || ':' || %1, ' / ') FROM (SELECT rowid, * FROM %2 "
                               "ORDER BY rowid)")
                    .arg(quoted.join(QStringLiteral(" || '|' || ")), table))
        ->toString();
}

// What a line or a box of several lines shows.
inline QString shownText(const QWidget *field)
{
    const QVariant text = field->property("text");
    return text.isValid() ? text.toString() : field->property("plainText").toString();
}

// The program started on the catalogue, in front, on a fixed day.
inline bool started(ProgramFixture &p, const QString &catalog)
{
    p.useCatalog(catalog);
    if (!p.start())
        return false;
    p.messages.clear();
    DateText::setToday(QDate(2026, 12, 12));
    return p.showActive();
}

// The program's look for other writers comes now.
inline void othersLookedFor(ProgramFixture &p)
{
    QVERIFY(fireTimer(p.main()->findChild<QTimer *>(QStringLiteral("otherWriters"))));
    QCoreApplication::processEvents();
}

} // namespace OtherWriters
