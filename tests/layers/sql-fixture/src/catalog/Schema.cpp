// SQL that creates the Quiz table, its Question column compared without regard to case.
const char *const kTable = "CREATE TABLE Quiz (ID INTEGER, Question TEXT COLLATE NOCASE)";
