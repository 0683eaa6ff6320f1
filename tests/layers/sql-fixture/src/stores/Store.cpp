// A store may hold any statement.
QString sql() { return QStringLiteral("SELECT Name FROM Scores WHERE ID = ?"); }
