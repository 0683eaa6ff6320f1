#pragma once

#include <QStringList>

// The tables the statements run on this thread read while one stands: the engine names each
// table a statement reads as it prepares it (a join, a sub-query and a count of rows
// included), and each statement run adds them here. A list read whole follows the tables its
// rows were read from, with no second list of them kept by hand beside the query. One may
// stand inside another: what the inner one sees, the outer one sees too.
class TablesRead
{
public:
    TablesRead();
    ~TablesRead();
    TablesRead(const TablesRead &) = delete;
    TablesRead &operator=(const TablesRead &) = delete;

    // The tables read so far, each once, named as the catalogue names them.
    const QStringList &tables() const { return m_tables; }

    // Called by the connection for each statement it runs: the tables it reads.
    static void add(const QStringList &tables);

private:
    TablesRead *m_outer;
    QStringList m_tables;
};
