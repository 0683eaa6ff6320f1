#pragma once

#include <QString>

class Database;
struct sqlite3;

// The counts of one table's rows run from now on, by the catalogue's connection and by any
// connection opened on the file after it (a reader that counts aside, on a thread of its
// own): how many, and how many of them on the catalogue's own connection. Rows found and
// sorted whole count too: that read counts them as well. And every statement that reads
// the table at all (a page of rows, a chunk of their ids, a count): what a list read row
// by row costs. One at a time.
class TableCounts
{
public:
    TableCounts(const Database &db, const QString &table);
    ~TableCounts();
    TableCounts(const TableCounts &) = delete;
    TableCounts &operator=(const TableCounts &) = delete;

    int runs() const;
    int runsOnTheCatalogsConnection() const;
    // The statements run that read the table, counts or not.
    int reads() const;
    // Whether a count ran on another thread than the windows'.
    static bool ranOnAnotherThread();

private:
    sqlite3 *m_db;
    int m_first;
    int m_firstShared = 0;
    int m_firstRead = 0;
};
