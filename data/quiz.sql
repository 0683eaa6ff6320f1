-- The quiz file: the questions and the all-time top ten.
CREATE TABLE Quiz (
    ID       INTEGER PRIMARY KEY AUTOINCREMENT,
    Question TEXT,
    Answer1  TEXT,
    Answer2  TEXT,
    Answer3  TEXT,
    Answer4  TEXT,
    Winner   INTEGER,
    Used     INTEGER NOT NULL DEFAULT 0
);

-- The game opens the question table through this index by name and seeks on it.
CREATE INDEX "ID" ON Quiz (ID);

CREATE TABLE Scores (
    ID      INTEGER PRIMARY KEY AUTOINCREMENT,
    Name    TEXT,
    Score   INTEGER,
    Correct INTEGER,
    Award   TEXT,
    Date    TEXT
);
