#pragma once

#include <QString>

class Database;
struct sqlite3;

// The counts of one table's rows run from now on, by the catalogue's connection and by any
// connection opened on the file after it (a reader that counts aside, on a thread of its
// own): how many, and how many of them on the catalogue's own connection. Rows found and
// sorted whole count too: that read counts them as well. One at a time.
class TableCounts
{
public:
    TableCounts(const Database &db, const QString &table);
    ~TableCounts();
    TableCounts(const TableCounts &) = delete;
    TableCounts &operator=(const TableCounts &) = delete;

    int runs() const;
    int runsOnTheCatalogsConnection() const;
    // Whether a count ran on another thread than the windows'.
    static bool ranOnAnotherThread();

private:
    sqlite3 *m_db;
    int m_first;
    int m_firstShared = 0;
};
